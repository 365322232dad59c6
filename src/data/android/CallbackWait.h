// Waits for a callback of the Android side, but no longer than a time-out.
#pragma once

#include "engine/tasks/Tasks.h"

namespace CallbackWait {

/// True when `callback` ended within `seconds` of real time; false when the time ran out or `token` was cancelled
/// first. The callback may still come later.
template <class T>
Task<bool> EndsWithin(Task<T> callback, double seconds, CancellationToken token) {
  if (callback.IsFinished()) co_return true;
  const CancellationSource deadline = CancellationSource::Linked({token});
  co_await Tasks::WhenAny(callback, Tasks::Delay(seconds, deadline.Token()));
  deadline.Cancel();
  co_return callback.IsFinished();
}

}  // namespace CallbackWait
