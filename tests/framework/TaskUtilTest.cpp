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
  EXPECT_THAT(seconds, ElementsAre(0, 1, 3, 7));
  EXPECT_EQ(ErrorAs<AggregateError>(task.Failure())->Members().size(), 4);
}

TEST(TaskUtil, ACancellationIsNeitherASuccessNorAFailure) {
  Driver app;
  const auto cancelled = [] { return EndedWith<void>(CancelledError()); };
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

}  // namespace
