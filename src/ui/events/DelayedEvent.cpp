/*
 * A trigger, by hand or on enabling, starts a routine that waits on the chosen clock, then
 * signals. `_pending` turns further triggers away during the wait unless concurrent ones are
 * allowed.
 */
#include "ui/events/DelayedEvent.h"

#include "engine/core/Console.h"
#include "engine/scene/SceneObject.h"
#include "engine/tasks/Wait.h"
#include "framework/waits/WaitForSecondsUnscaled.h"

void DelayedEvent::OnEnable() {
  if (startOnEnable) Trigger();
}

void DelayedEvent::Trigger() {
  if (!allowConcurrentPendingEvents && _pending) return;
  if (!SceneObject::IsActiveInHierarchy(Item())) {
    Console::Error(Name() + " cannot trigger event because it is inactive", this);
    return;
  }
  StartRoutine(Delay());
}

Routine DelayedEvent::Delay() {
  _pending = true;
  if (useUnscaledTime) {
    co_await WaitForSecondsUnscaled(delaySeconds);
  } else {
    co_await Wait::Seconds(delaySeconds);
  }
  // Cleared before the signal, so a handler can trigger the next wait.
  _pending = false;
  emit onDelayComplete();
}

#include "moc_DelayedEvent.cpp"
