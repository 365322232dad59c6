/*
 * Checks retries, time limits, measuring and fire-and-forget on tasks whose end is either fixed
 * beforehand or set by the test through a TaskSource. The driver moves the clock, so a test can
 * compare the second at which each attempt starts. Outcomes that need no wait are read without
 * stepping the app.
 */
#include "framework/tasks/TaskExtensions.h"
#include "framework/tasks/TaskUtil.h"
#include "support/Driver.h"
#include "support/Matchers.h"

using namespace testing;

namespace {

template <class T>
Task<T> EndedWith(auto error) {
  const TaskSource<T> source;
  source.SetError(error);
  return source.GetTask();
}

TEST(TaskUtil, RetriesBackOffAndThenFailWithEveryError) {
  Driver app;
  std::vector<int> seconds;
  const auto attempt = [&] {
    seconds.push_back(qRound(Time::Now(TimeBase::Real)));
    return EndedWith<int>(Error("down"));
  };
  const auto task = TaskUtil::CreateRetryableTask(attempt, "fetch", 4, {});
  EXPECT_THROW(app.Await(task), AggregateError);
  // The waits double, 1, 2 and 4 seconds, so the attempts start at 0, 1, 3 and 7. Four attempts
  // have three waits between them, and each leaves its error in the aggregate.
  EXPECT_THAT(seconds, ElementsAre(0, 1, 3, 7));
  EXPECT_EQ(ErrorAs<AggregateError>(task.Failure())->Members().size(), 4);
}

TEST(TaskUtil, ACancellationIsNeitherASuccessNorAFailure) {
  Driver app;
  const auto cancelled = [] { return EndedWith<void>(CancelledError()); };
  // The task is already cancelled when the call returns: a cancelled attempt is neither retried
  // nor turned into an AggregateError.
  EXPECT_TRUE(TaskUtil::CreateRetryableTask(cancelled, "send", 3, {}).IsCancelled());
  TaskExtensions::SetDebugTiming(true);
  EXPECT_TRUE(TaskExtensions::MeasureTime(cancelled(), "send").IsCancelled());
  EXPECT_THAT(app.ConsoleLines(), Contains(HasText("[PERF] send: 0 ms")));
}

TEST(TaskUtil, ATimeLimitFailsOnlyASlowTask) {
  Driver app;
  EXPECT_NO_THROW(app.Await(TaskUtil::WithTimeout(Tasks::Delay(1), {}, 1.5)));
  EXPECT_THAT([&] { app.Await(TaskUtil::WithTimeout(Tasks::Delay(2), {}, 1.5)); }, Fails<TimeoutError>("1500 ms."));
}

/// Notes the second at which it is tried, and succeeds at the fourth try.
Task<int> SucceedAtTheFourthTry(std::vector<int>* seconds) {
  seconds->push_back(qRound(Time::Now(TimeBase::Real)));
  // In a coroutine this error lands in the returned task instead of being thrown at the caller.
  if (seconds->size() < 4) throw Error("down");
  co_return 7;
}

TEST(TaskUtil, LinearRetriesReportEachFailureAndStopAtTheFirstSuccess) {
  Driver app;
  std::vector<int> seconds;
  std::vector<int> failed;
  const auto attempt = [&] { return SucceedAtTheFourthTry(&seconds); };
  const TaskUtil::RetryOptions options{.onAttemptFailed = [&](int index, const auto&) { failed.push_back(index); },
                                       .onRetriesExhausted = [](const auto&) { ADD_FAILURE(); },
                                       .backoffType = TaskUtil::BackoffType::Linear};
  EXPECT_EQ(app.Await(TaskUtil::CreateRetryableTask(attempt, "fetch", 5, {}, options)), 7);
  // Linear waits grow by one second, 1, 2 and 3, so the fourth attempt starts at 6. The failure
  // callback counts from zero, while the console counts attempts from one.
  EXPECT_THAT(seconds, ElementsAre(0, 1, 3, 6));
  EXPECT_THAT(failed, ElementsAre(0, 1, 2));
  EXPECT_THAT(app.ConsoleLines(),
              ElementsAre("retrying fetch: 2 of 5", "retrying fetch: 3 of 5", "retrying fetch: 4 of 5"));
}

TEST(TaskUtil, ThereIsAlwaysOneAttemptButNeverTheSameTaskTwice) {
  Driver app;
  // The factory hands out one task that has already failed. Zero attempts count as one and end in
  // the usual AggregateError. With three, the second attempt gets the same task back and the
  // factory is blamed, which does not count as exhausted retries. The negative base leaves no
  // wait, so the results are there without a step.
  const auto cached = [task = EndedWith<int>(Error("down"))] { return task; };
  int exhaustedCount = 0;
  const TaskUtil::RetryOptions options{.backoffBaseSeconds = -1,
                                       .onRetriesExhausted = [&](const auto&) { ++exhaustedCount; }};
  EXPECT_THROW(TaskUtil::CreateRetryableTask(cached, "fetch", 0, {}, options).Result(), AggregateError);

  const auto repeated = TaskUtil::CreateRetryableTask(cached, "fetch", 3, {}, options);
  ASSERT_THAT([&] { repeated.Result(); }, Fails<Error>("factory threw an exception"));
  EXPECT_THAT(MessageOf(ErrorAs<Error>(repeated.Failure())->Inner()), HasText("the same task instance"));
  EXPECT_EQ(exhaustedCount, 1);
}

TEST(TaskUtil, TheTokenEndsABackOffAndAnAttemptWithoutResultButNoOtherWait) {
  Driver app;
  const CancellationSource source;
  const auto token = source.Token();
  const TaskSource<int> slow;
  // Cancelling ends the wait before a second attempt (a) and an attempt that yields no value (b).
  // An attempt that yields a value (c) and a task already under a limit are still awaited.
  const auto backingOff = TaskUtil::CreateRetryableTask([] { return EndedWith<int>(Error("down")); }, "a", 2, token);
  const auto withoutResult = TaskUtil::CreateRetryableTask([] { return Tasks::Delay(9); }, "b", 2, token);
  const auto withResult = TaskUtil::CreateRetryableTask([&] { return slow.GetTask(); }, "c", 2, token);
  const auto limited = TaskUtil::WithTimeout(slow.GetTask(), token, 9);
  source.Cancel();
  EXPECT_TRUE(backingOff.IsCancelled());
  EXPECT_TRUE(withoutResult.IsCancelled());
  // A token cancelled beforehand wins over a task that is still running. Once the task has ended,
  // as in the last check, its result wins.
  EXPECT_TRUE(TaskUtil::WithTimeout(slow.GetTask(), token, 9).IsCancelled());

  slow.SetResult(7);
  EXPECT_EQ(withResult.Result(), 7);
  EXPECT_EQ(limited.Result(), 7);
  EXPECT_EQ(TaskUtil::WithTimeout(slow.GetTask(), token, 9).Result(), 7);
}

TEST(TaskUtil, OnlyAnElapsedLimitIsAnnouncedAndALateFailureIsIgnored) {
  Driver app;
  std::vector<double> elapsedLimits;
  const TaskSource<> slow;
  // Only the limit of 1 elapses within the 2 seconds: zero sets no limit, and 60 is still pending
  // at the exit, which must not announce it. The late error comes after its limit has passed and
  // is dropped.
  for (const double limit : {0.0, 1.0, 60.0}) {
    const auto note = [&elapsedLimits, limit] { elapsedLimits.push_back(limit); };
    TaskExtensions::FireAndForget(
        TaskUtil::WithTimeout(limit == 1 ? slow.GetTask() : Tasks::Delay(99), {}, limit, note));
  }
  app.Advance(2);
  slow.SetError(Error("late"));
  app.Quit();
  EXPECT_THAT(elapsedLimits, ElementsAre(1));
}

TEST(TaskExtensions, FireAndForgetReportsFailuresAndCancellationsUntilTheExit) {
  Driver app;
  QStringList kinds;
  // Five tasks give two notes: the failure arrives inside an AggregateError, the cancellation as
  // itself. The first task has no handler, the short delay succeeds, and the long one is cancelled
  // by the exit, which is not reported.
  const auto note = [&](const std::exception_ptr& error) { kinds << KindOf(error); };
  TaskExtensions::FireAndForget(EndedWith<int>(Error("dropped")));
  TaskExtensions::FireAndForget(EndedWith<int>(Error("down")), note);
  TaskExtensions::FireAndForget(EndedWith<void>(CancelledError()), note);
  TaskExtensions::FireAndForget(Tasks::Delay(1), note);
  TaskExtensions::FireAndForget(Tasks::Delay(60, Application::ExitToken()), note);
  app.Advance(2);
  app.Quit();
  EXPECT_THAT(kinds, ElementsAre("AggregateError", "CancelledError"));
}

TEST(TaskExtensions, WorkThatNobodyAwaitsLogsItsFailureUnderItsSourceAndItsCancellationAsAWarning) {
  Driver app;
  TaskExtensions::FireAndForget(EndedWith<int>(Error("the server is down")), "Panel:Refresh");
  TaskExtensions::FireAndForget(EndedWith<void>(CancelledError()), "Panel:Setup");
  TaskExtensions::FireAndForget(Tasks::Delay(1), "Panel:Wait");
  app.Advance(2);
  EXPECT_THAT(app.ConsoleLines(Console::Level::Error),
              ElementsAre(AllOf(HasText("Panel:Refresh"), HasText("the server is down"))));
  EXPECT_THAT(app.ConsoleLines(Console::Level::Warning), Contains(HasText("Panel:Setup: cancelled")));
  EXPECT_THAT(app.ConsoleLines(), Not(Contains(HasText("Panel:Wait"))));
  EXPECT_THAT(app.TakeUncaught(), IsEmpty());
}

TEST(TaskExtensions, MeasuringKeepsTheOutcomeAndIsSilentWhileTimingIsOff) {
  Driver app;
  const TaskSource<int> source;
  // With timing off the very same task comes back, not a wrapper around it.
  EXPECT_TRUE(TaskExtensions::MeasureTime(source.GetTask(), "quiet") == source.GetTask());
  TaskExtensions::SetDebugTiming(true);
  const auto measured = TaskExtensions::MeasureTime(source.GetTask(), "fetch");
  app.StepBy(0.25);
  source.SetError(TimeoutError("slow"));
  // Equal exception pointers mean that the error is passed on as the same object.
  EXPECT_TRUE(measured.Failure() == source.GetTask().Failure());
  EXPECT_THAT(app.ConsoleLines(), ElementsAre("[PERF] fetch: 250 ms (start 0.00s, end 0.25s)"));
}

}  // namespace
