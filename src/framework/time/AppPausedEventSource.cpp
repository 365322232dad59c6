/*
 * Sends a pause out at once, but can hold a resume back for some frames in a routine.
 * `_waitingForResume` links the two: a delayed resume sets it, and a pause clears it, which makes
 * the waiting routine give up. Listeners get the general signal before the specific one.
 */
#include "framework/time/AppPausedEventSource.h"

#include "engine/core/Console.h"
#include "engine/tasks/Wait.h"
#include "framework/threading/RoutineHost.h"

void AppPausedEventSource::InvokePause() {
  _waitingForResume = false;
  InvokeEvents(true);
}

void AppPausedEventSource::InvokeResume() {
  if (_resumeDelayFrames == 0) return InvokeEvents(false);
  _waitingForResume = true;
  RoutineHost::Start(ResumeAfter(_resumeDelayFrames, this));
}

Routine AppPausedEventSource::ResumeAfter(int frames, QPointer<AppPausedEventSource> source) {
  const auto isWanted = [&] { return IsLive(source) && source->_waitingForResume; };
  // Checked again after each frame, as the component may be destroyed or paused during the wait.
  for (; frames > 0 && isWanted(); --frames) co_await Wait::EndOfFrame();
  if (!isWanted()) co_return Console::Error("delayed resume cancelled");
  source->_waitingForResume = false;
  source->InvokeEvents(false);
}

void AppPausedEventSource::InvokeEvents(bool isPaused) {
  emit pauseStateChanged(isPaused);
  isPaused ? emit paused() : emit resumed();
  Console::Log((isPaused ? "pausing " : "resuming ") + Name(), Item());
}

#include "moc_AppPausedEventSource.cpp"
