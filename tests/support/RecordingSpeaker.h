// A speaker that notes what would have been heard. Each clip sounds for one second.
#pragma once

#include <QFile>
#include <QQmlFile>

#include "engine/audio/Speaker.h"
#include "engine/time/Time.h"

class RecordingSpeaker final : public Speaker {
 public:
  /// The names of the clips that started at an audible volume.
  QStringList heard;
  /// Clips that are no file.
  QStringList missing;
  int voiceCount = 0;

  std::unique_ptr<Voice> Play(const AudioClip& clip, double volume, bool loop) override {
    if (clip.scheme() == "qrc" && !QFile::exists(QQmlFile::urlToLocalFileOrQrc(clip))) missing << clip.toString();
    if (volume > 0) heard << ClipName(clip);
    return std::make_unique<CountedVoice>(voiceCount, loop);
  }

 private:
  class CountedVoice final : public Voice {
   public:
    CountedVoice(int& count, bool loop) : _count(++count), _loop(loop) {}
    ~CountedVoice() override { --_count; }
    Q_DISABLE_COPY_MOVE(CountedVoice)

    void SetVolume(double) override {}
    bool IsPlaying() const override { return _loop || !_isOver(); }

   private:
    int& _count;
    bool _loop;
    std::function<bool()> _isOver = Time::After(1, TimeBase::Real);
  };
};
