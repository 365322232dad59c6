// A span of a timeline. Each kind of clip makes the behaviour that plays it.
#pragma once

#include <QQmlEngine>

#include <memory>

class PlayableBehaviour {
 public:
  virtual ~PlayableBehaviour() = default;

  /// The timeline enters the clip, or resumes inside it.
  virtual void OnBehaviourPlay() {}
  /// The timeline leaves the clip, or pauses or stops inside it.
  virtual void OnBehaviourPause() {}
};

class TimelineClip : public QObject {
  Q_OBJECT
  QML_ANONYMOUS
  Q_PROPERTY(double start MEMBER Start)
  Q_PROPERTY(double duration MEMBER Duration)

 public:
  /// In seconds.
  double Start = 0;
  double Duration = 0;

  /// Called once for each run of the timeline.
  virtual std::unique_ptr<PlayableBehaviour> CreatePlayable() const = 0;
};
