/*
 * Turns a cheat request into reported games or into a reward display with chosen values. The
 * invokable entry points start a coroutine and do not await it; the coroutine passes the real work
 * to `Finish`, which logs a failure, shows an alert and emits `finishedReward`. The static
 * overloads do that work on a token from their caller and let errors out, so a caller outside this
 * component has to handle them. Both kinds of level complete end by waiting for the reward
 * display, with a time limit.
 */
#include "devtools/cheats/ZorvoSdkCheats.h"

#include "backend/auth/Auth.h"
#include "backend/auth/IProxyUser.h"
#include "backend/functions/CloudFunctions.h"
#include "data/models/LevelCompletedResult.h"
#include "data/user_data/UserDataManager.h"
#include "engine/Application.h"
#include "engine/core/Errors.h"
#include "engine/core/Lifetime.h"
#include "engine/tasks/Tasks.h"
#include "framework/environment/EnvironmentHelper.h"
#include "framework/logging/ULog.h"
#include "framework/tasks/ComponentExtensions.h"
#include "framework/tasks/TaskExtensions.h"
#include "game/rewards/PointsAnimation.h"
#include "shell/alerts/Alert.h"

namespace {

constexpr auto kProductionRefusal = "no cheating in prod builds";
constexpr auto kWorkerRefusal = "not enabled for prod builds";

/// The server's own answer for this player, with the game's result put in as the values ask.
Json FakeAnswer(Json answer, const ZorvoSdkCheats::FakeLevel& level) {
  // The multiplier is applied before rounding, and halves round away from zero: 3 points at 1.5
  // make 4.5 and are awarded as 5.
  const int awarded = static_cast<int>(std::lround(level.fakePointsAwarded * level.multiplier));
  answer["pointsAwarded"] = awarded;
  answer["celebrationLevel"] = level.celebrationLevel;
  answer["streakPointsAwarded"] = level.currentStreakPoints;
  answer["hasEarnedPeriodMax"] = false;
  answer["multiplier"] = level.multiplier;
  // The award is added to the total that the server sent, and a missing total counts as 0: 120
  // with an award of 5 becomes 125.
  answer["zorvoPoints"] = answer.value("zorvoPoints", 0) + awarded;
  return answer;
}

}  // namespace

void ZorvoSdkCheats::RewardUserWithLevelComplete(int howMany) {
  if (!EnvironmentHelper::IsStaging()) return ULog::LogError(kProductionRefusal);
  // Checked before the task starts, so that a bad count throws to the caller and does not end up
  // in a task that nobody awaits.
  if (howMany < 1) throw ArgumentOutOfRangeError("howMany is <= 0");
  TaskExtensions::FireAndForget(RewardLevelCompletes(howMany));
}

Task<> ZorvoSdkCheats::RewardLevelCompletes(int howMany) {
  // This stands before `Finish`, so an error from here shows no alert and emits no
  // `finishedReward`.
  ThrowIfNotPlaying();
  ULog::Log(Format("Cheating level complete ({0} times)...", howMany));
  co_await Finish(RewardUserWithLevelComplete(GetCancellationToken(), howMany));
}

void ZorvoSdkCheats::RewardUserWithFakeLevelComplete(float multiplier) {
  TaskExtensions::FireAndForget(RewardFakeLevelComplete(multiplier));
}

Task<> ZorvoSdkCheats::RewardFakeLevelComplete(float multiplier) {
  ThrowIfNotPlaying();
  ULog::Log("Cheating fake level complete...");
  // Kept in a local for the whole wait, as the work below runs on the token that it hands out.
  const ScopedToken token = ComponentExtensions::DestroyedOrExitedCancellationToken(this);
  // A multiplier below 1 is raised to 1: 0.5 plays as 1, while 2 stays 2. Members not named here
  // keep their defaults, so one point is awarded before multiplying.
  const FakeLevel level{.celebrationLevel = GetCelebrationLevel(),
                        .streakTierLevel = GetFakeTierLevel(),
                        .multiplier = std::max(multiplier, 1.0F)};
  co_await Finish(RewardUserWithFakeLevelComplete(token.Token(), level));
}

void ZorvoSdkCheats::RewardUserWithFakeLevelCompleteCashoutProgressCanCashOut(float cashoutProgress) {
  TaskExtensions::FireAndForget(
      RunRewardLogic(FakeLevelCompleteWithPortionCashoutProgress(0, cashoutProgress, false, false)));
}

void ZorvoSdkCheats::RewardUserWithFakeLevelCompleteCashoutProgressCannotCashOut(float cashoutProgress) {
  TaskExtensions::FireAndForget(
      RunRewardLogic(FakeLevelCompleteWithPortionCashoutProgress(0, cashoutProgress, false, false)));
}

void ZorvoSdkCheats::RewardUserWithFakeLevelCompleteCashoutAlreadyFull() {
  TaskExtensions::FireAndForget(RunRewardLogic(FakeLevelCompleteWithPortionCashoutProgress(1, 1, false, false)));
}

Task<> ZorvoSdkCheats::RunRewardLogic(Task<> task) {
  ULog::Log("Cheating fake level complete...");
  co_await Finish(std::move(task));
}

Task<> ZorvoSdkCheats::Finish(Task<> task) {
  // `Settled` keeps a failure from being thrown here, so the signal below is emitted after a
  // success and after an error.
  const Task<> done = co_await task.Settled();
  if (done.Failed()) {
    ULog::Log(done.Failure(), "ZorvoSdkCheats");
    Alert::SomethingWentWrong().Show();
  }
  emit finishedReward();
}

Task<> ZorvoSdkCheats::RewardUserWithLevelComplete(CancellationToken cancellationToken, int howMany) {
  if (EnvironmentHelper::IsProduction()) {
    ULog::LogError(kWorkerRefusal);
    co_return;
  }
  // The games run one after another, and the next is reported once the wait for the previous
  // display is over. An error ends the loop: if the second of three games throws, the third is not
  // reported.
  for (int game = 0; game < howMany; ++game) {
    cancellationToken.ThrowIfCancelled();
    co_await Tasks::UnlessCancelled(UserDataManager::Instance()->ReportLevel({}), cancellationToken);
    co_await WaitForPointsAnimationToFinishAsync(cancellationToken);
  }
}

Task<> ZorvoSdkCheats::RewardUserWithFakeLevelComplete(CancellationToken cancellationToken, FakeLevel level) {
  if (EnvironmentHelper::IsProduction()) {
    ULog::LogError(kWorkerRefusal);
    co_return;
  }
  // The fake result is laid over a real answer, so this cheat needs the server too and fails when
  // the call does.
  const CallableResult current = co_await Tasks::UnlessCancelled(
      CloudFunctions::CallHttpsFunctionAsync(UserDataManager::UserRewardConfigFunc), cancellationToken);
  ULog::Log(
      Format("Fake level complete: celebration {0}, streak tier {1}, {2} points x {3}, quest {4} to {5} of {6}, "
             "{7} streak points",
             level.celebrationLevel, level.streakTierLevel, level.fakePointsAwarded, level.multiplier,
             level.oldQuestProgress, level.newQuestProgress, level.questMaxProgress, level.currentStreakPoints));
  const auto result =
      LevelCompletedResult::From(Auth::User().Snapshot(), CallableResult{FakeAnswer(current.Data, level)});
  // Looked up after the await, since the display may have come or gone while the server was
  // answering.
  if (PointsAnimation::IsCreated()) PointsAnimation::Instance()->Present(result);
  co_await WaitForPointsAnimationToFinishAsync(cancellationToken);
}

Task<> ZorvoSdkCheats::WaitForPointsAnimationToFinishAsync(CancellationToken exit) {
  if (!PointsAnimation::IsCreated()) co_return;
  // The subscription ends with this frame, on either way out.
  const Lifetime subscription;
  const TaskSource<> finished;
  PointsAnimation::OnPointAnimationDone.Subscribe(subscription, [finished] {
    // The event may come again before the subscription ends, and this check keeps the result from
    // being set twice.
    if (!finished.GetTask().IsFinished()) finished.SetResult();
  });
  // Dividing by a double turns the 20000 milliseconds into 20 seconds and would keep a fraction if
  // the constant had one.
  constexpr double kTimeoutSeconds = kANIMATION_TIMEOUT_MILLISECONDS / 1000.0;
  co_await Tasks::WhenAny(finished.GetTask(), Tasks::Delay(kTimeoutSeconds, exit));
  // A cancelled `exit` can end the delay just as the time limit does. This check tells them apart:
  // cancellation throws, while a time-out counts as a normal end.
  exit.ThrowIfCancelled();
}

Task<> ZorvoSdkCheats::FakeLevelCompleteWithPortionCashoutProgress(float, float, bool, bool) {
  return Tasks::Failed(std::make_exception_ptr(NotImplementedError("The cash-out progress cheats are not made")));
}

void ZorvoSdkCheats::ThrowIfNotPlaying() {
  if (!Application::IsPlaying()) throw InvalidOperationError("Can't cheat in edit mode dummy");
}

CancellationToken ZorvoSdkCheats::GetCancellationToken() {
  return Application::ExitToken();
}

#include "moc_ZorvoSdkCheats.cpp"
