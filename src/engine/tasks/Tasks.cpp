/*
 * Builds a delay from one `TaskSource` that the scheduled deadline and the token's cancellation
 * both try to finish; the first wins.
 */
#include "engine/tasks/Tasks.h"

#include "engine/time/Scheduler.h"
#include "engine/time/Time.h"

Task<> Tasks::Delay(double seconds, CancellationToken token) {
  token.ThrowIfCancelled();
  if (seconds <= 0) co_return;
  const TaskSource<> over;
  const auto deadline = Scheduler::When(Time::After(seconds, TimeBase::Real), [over] { over.SetResult(); });
  const auto cancellation = token.OnCancelled([over] { over.SetCancelled(); });
  co_await over.GetTask();
}
