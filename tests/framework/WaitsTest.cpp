/*
 * Runs the framework's wait objects under a driver that advances the frames, and checks when each
 * one ends and what it reports. Some tests query KeepWaiting by hand; others turn the wait into a
 * task with AsTaskAsync and time it through SecondsUntil. The expected durations are in real
 * seconds with a small tolerance, because a wait can notice its end only on a frame.
 */
#include "framework/assets/AsyncOperationExtensions.h"
#include "framework/waits/WaitForSecondsUnscaled.h"
#include "framework/waits/WaitForTask.h"
#include "framework/waits/WaitUntilWithTimeout.h"
#include "framework/waits/WaitWhileAnimating.h"
#include "framework/waits/YieldInstructionExtensions.h"
#include "support/Driver.h"
#include "support/Matchers.h"

using namespace testing;
using TimeScale = WaitUntilWithTimeout::TimeScale;
using YieldInstructionExtensions::AsTaskAsync;

namespace {

constexpr double kAFewFrames = 0.08;

double SecondsUntil(Driver& app, const Task<>& task) {
  // The real clock is read on both sides, so the result does not depend on the time scale that a
  // test has set.
  const double start = Time::Now(TimeBase::Real);
  app.Await(task);
  return Time::Now(TimeBase::Real) - start;
}

/// On the trigger "Go", its first layer plays for one second and its second for two.
Animator* TwoLayerAnimator(Driver& app) {
  // States without a layer belong to layer 0, so the mask 0b01 covers Rest and Slide but not Glow.
  // The transition concerns only that layer.
  return Find::On<Animator>(app.Instantiate(R"(Item {
    Animator {
      AnimatorState { name: "Rest" }
      AnimatorState { name: "Slide"; PauseAnimation { duration: 1000 } }
      AnimatorState { name: "Glow"; layer: 1; PauseAnimation { duration: 2000 } }
      AnimatorTransition { from: "Rest"; to: "Slide"; trigger: "Go" }
    }
  })"));
}

TEST(WaitForTask, EndsHoweverTheTaskEndsAndGivesAResultOnlyForSuccess) {
  Driver app;
  const TaskSource<int> succeeding;
  const TaskSource<int> failing;
  const TaskSource<int> cancelled;
  WaitForTask success(succeeding.GetTask());
  WaitForTask failure(failing.GetTask());
  WaitForTask cancellation(cancelled.GetTask());
  const std::array waits{AsTaskAsync(success), AsTaskAsync(failure), AsTaskAsync(cancellation)};
  app.Step(3);
  EXPECT_TRUE(std::ranges::none_of(waits, &Task<>::IsFinished));
  EXPECT_THAT([&] { success.Result(); }, Fails<InvalidOperationError>("task isn't completed"));

  succeeding.SetResult(7);
  failing.SetError(Error("down"));
  cancelled.SetCancelled();
  app.Step();
  // A failed or cancelled task also ends its wait normally. The outcome shows only through Result,
  // which treats cancellation like a task that is still running.
  EXPECT_TRUE(std::ranges::all_of(waits, &Task<>::Succeeded));
  EXPECT_EQ(success.Result(), 7);
  EXPECT_THROW(failure.Result(), AggregateError);
  EXPECT_THAT([&] { cancellation.Result(); }, Fails<InvalidOperationError>("task isn't completed"));
  EXPECT_THROW(success.Reset(), InvalidOperationError);
}

TEST(WaitForTask, AFailureSeenThroughSuccessIsNotUnhandled) {
  Driver app;
  {
    // The inner block lets go of the task before the check, so a failure that is reported only
    // when its last holder goes would be seen too.
    const TaskSource<> source;
    WaitForTask wait(source.GetTask());
    source.SetError(Error("down"));
    EXPECT_FALSE(wait.Success());
    EXPECT_NO_THROW(wait.Reset());
  }
  EXPECT_THAT(app.TakeUncaught(), IsEmpty());
}

TEST(WaitForSecondsUnscaled, CountsNeitherTheTimeScaleNorAPause) {
  Driver app;
  TimeEx::Install();
  EXPECT_THAT([] { WaitForSecondsUnscaled(-1); }, Fails<ArgumentOutOfRangeError>("seconds"));
  EXPECT_FALSE(WaitForSecondsUnscaled(0).KeepWaiting());

  Time::SetScale(0);
  // With a scale of 0 the scaled clock stands still. Half of the second passes before the pause,
  // the 60 seconds stepped during it do not count, and so 0.5 is left to measure.
  const auto wait = AsTaskAsync(WaitForSecondsUnscaled(1));
  app.Advance(0.5);
  Application::SetPaused(true);
  app.StepBy(60);
  Application::SetPaused(false);
  EXPECT_NEAR(SecondsUntil(app, wait), 0.5, kAFewFrames);
}

TEST(WaitUntilWithTimeout, TimesOutOnTheChosenClockFromItsFirstQuery) {
  Driver app;
  Time::SetScale(2);
  for (const auto& [clock, realSeconds] :
       {std::pair{TimeScale::ScaledTime, 0.5}, {TimeScale::UnscaledTime, 1}, {TimeScale::Realtime, 1}}) {
    std::vector<double> reported;
    const WaitUntilWithTimeout wait([] { return false; }, [&](double s) { reported.push_back(s); }, 1, clock);
    // Two seconds pass before the first query. A wait that counted from its construction would be
    // over already.
    app.Advance(2);
    // At a scale of 2, one scaled second takes 0.5 real ones. The callback still gets about 1, as
    // it is told the time on the chosen clock.
    EXPECT_NEAR(SecondsUntil(app, AsTaskAsync(wait)), realSeconds, kAFewFrames);
    EXPECT_THAT(reported, ElementsAre(DoubleNear(1, kAFewFrames)));
  }
}

TEST(WaitUntilWithTimeout, StaysTimedOutUntilItIsReset) {
  Driver app;
  MockFunction<bool()> isReady;
  // Three queries follow but just two calls are allowed, so the timed-out wait must answer the
  // second query without asking the condition. After Reset the condition is true and wins over the
  // timeout of 0, which means it is asked before the clock is looked at.
  EXPECT_CALL(isReady, Call).WillOnce(Return(false)).WillOnce(Return(true));
  WaitUntilWithTimeout wait(isReady.AsStdFunction(), {}, 0, TimeScale::Realtime);
  EXPECT_FALSE(wait.KeepWaiting());
  EXPECT_FALSE(wait.KeepWaiting());
  EXPECT_TRUE(wait.TimedOut());
  wait.Reset();
  EXPECT_FALSE(wait.KeepWaiting());
  EXPECT_FALSE(wait.TimedOut());
  EXPECT_THROW(WaitUntilWithTimeout({}, {}, 1, TimeScale::Realtime), ArgumentNullError);
}

TEST(WaitWhileAnimating, WaitsForATriggerJustSetAndOnlyForTheWatchedLayers) {
  Driver app;
  Animator* animator = TwoLayerAnimator(app);
  app.Step();
  animator->SetTrigger("Go");
  // Started before the other wait and running alongside it: Glow takes two seconds, one of which
  // passes while Slide is awaited. No frame comes between the trigger and the waits, so the
  // animator is still in Rest when they begin.
  const auto allLayers = AnimatorExtensions::WaitForAnimationAsync(animator);
  EXPECT_NEAR(SecondsUntil(app, AnimatorExtensions::WaitForAnimationAsync(animator, 0b01)), 1, kAFewFrames);
  EXPECT_NEAR(SecondsUntil(app, allLayers), 1, kAFewFrames);
}

TEST(WaitWhileAnimating, FinishesOnceWhenTheAnimatorIsHiddenOrGone) {
  Driver app;
  for (const bool destroys : {false, true}) {
    // Becomes null once the animator is destroyed, so in the second round the wait and IsPlaying
    // have to cope with an animator that is gone.
    const QPointer animator = TwoLayerAnimator(app);
    int finishCount = 0;
    WaitWhileAnimating wait(animator, WaitWhileAnimating::kAllLayers, false, [&] { ++finishCount; });
    EXPECT_TRUE(wait.KeepWaiting());
    destroys ? SceneObject::Destroy(animator->Item()) : SceneObject::SetActive(animator->Item(), false);
    app.Step();
    EXPECT_FALSE(wait.KeepWaiting());
    EXPECT_FALSE(wait.KeepWaiting());
    EXPECT_EQ(finishCount, 1);
    EXPECT_FALSE(AnimatorExtensions::IsPlaying(animator, 1));
  }
}

TEST(AsyncOperationExtensions, AnInstanceReleasedEarlyIsDestroyedWhenItArrives) {
  Driver app;
  const TaskSource<QPointer<QQuickItem>> instantiation;
  AsyncOperationExtensions::ReleaseInstantiatedAsset(std::nullopt);
  // The release comes while the task is still pending, so the destruction has to be carried out
  // later, when the result arrives. The call before it shows that having no task is accepted.
  AsyncOperationExtensions::ReleaseInstantiatedAsset(instantiation.GetTask());
  const QPointer instance = SceneObject::Create("Late");
  instantiation.SetResult(instance);
  app.Step(2);
  EXPECT_TRUE(instance.isNull());
}

}  // namespace
