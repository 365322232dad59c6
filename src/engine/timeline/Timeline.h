// Plays tracks of clips on the engine's time. Its tracks are declared inside it.
#pragma once

#include "engine/scene/Component.h"
#include "engine/timeline/TimelineTrack.h"

/// A clip that is shorter than a frame is still entered and left. Disabling the timeline stops it.
class Timeline : public Component {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(bool playOnEnable MEMBER _playOnEnable)
  Q_PROPERTY(bool unscaledTime MEMBER _unscaledTime)
  Q_PROPERTY(QQmlListProperty<TimelineTrack> tracks READ Tracks)
  Q_CLASSINFO("DefaultProperty", "tracks")

 public:
  /// From the start, or from where it was paused. Clips are entered in the next update.
  Q_INVOKABLE void Play();
  Q_INVOKABLE void Pause();
  Q_INVOKABLE void Stop();
  bool IsPlaying() const { return _isPlaying; }

 signals:
  /// It has played to its end.
  void finished();

 protected:
  void OnEnable() override;
  void OnUpdate() override;
  void OnDisable() override { Stop(); }

 private:
  struct Cue;
  struct Run;

  QQmlListProperty<TimelineTrack> Tracks() { return {this, &_tracks}; }

  QList<TimelineTrack*> _tracks;
  bool _playOnEnable = false;
  bool _unscaledTime = false;
  bool _isPlaying = false;
  /// Shared, because a behaviour may stop the run that is calling it.
  std::shared_ptr<Run> _run;
};
