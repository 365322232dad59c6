// Turns the app's pause and resume into signals for QML.
#pragma once

#include "engine/scene/Component.h"

class AppPausedEventSource : public Component {
  Q_OBJECT
  QML_ELEMENT
  /// Holds the resume back, for listeners such as particles that would otherwise see the time away as one long frame.
  Q_PROPERTY(int resumeDelayFrames MEMBER _resumeDelayFrames)

 public:
  Q_INVOKABLE void InvokePause();
  Q_INVOKABLE void InvokeResume();

 signals:
  void pauseStateChanged(bool isPaused);
  void paused();
  void resumed();

 protected:
  void OnApplicationPause(bool isPaused) override { isPaused ? InvokePause() : InvokeResume(); }

 private:
  /// Static, so that it outlives the component and can say that the resume was lost.
  static Routine ResumeAfter(int frames, QPointer<AppPausedEventSource> source);
  void InvokeEvents(bool isPaused);

  int _resumeDelayFrames = 0;
  bool _waitingForResume = false;
};
