// Where sounds come out.
#pragma once

#include <QUrl>

#include <memory>

/// The address of a WAV file; empty for no clip.
using AudioClip = QUrl;

inline QString ClipName(const AudioClip& clip) {
  return clip.fileName().section('.', 0, 0);
}

class Speaker {
 public:
  /// One sounding clip. Destroying it silences it.
  class Voice {
   public:
    virtual ~Voice() = default;
    virtual void SetVolume(double volume) = 0;
    virtual bool IsPlaying() const = 0;
  };

  virtual ~Speaker() = default;

  /// Null when nothing can be heard on this machine.
  virtual std::unique_ptr<Voice> Play(const AudioClip& clip, double volume, bool loop) = 0;
};
