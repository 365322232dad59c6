/*
 * Runs one coin flight from launch to self-destruction. `Setup` looks up the counters and starts
 * the streams that have both a target and something to show; a stream that will not run is marked
 * as finished at once. The streams' events then update the progress and the finished flags, and
 * `CheckForFinished` polls those flags each frame until both are set and the points counter is no
 * longer scaled. `SetFinished` is the one way out, reached from that poll or from the time-out.
 */
#include "game/rewards/RewardAnimation.h"

#include <QScopeGuard>

#include "engine/core/Console.h"
#include "engine/core/Numbers.h"
#include "engine/core/Text.h"
#include "engine/scene/SceneObject.h"
#include "engine/tasks/Wait.h"
#include "framework/waits/WaitForSecondsUnscaled.h"
#include "ui/targets/StreakCoinTarget.h"
#include "ui/targets/TargetList.h"

namespace {

/// Not a member routine, so that it ends, rather than stalls, when the flight is destroyed before its coins arrive.
Routine WaitUntilImpacting(QPointer<const RewardAnimation> flight, float (*progressOf)(const RewardAnimation&)) {
  co_await Wait::Until([flight, progressOf] { return !flight || progressOf(*flight) > 0; });
}

}  // namespace

void RewardAnimation::Setup(int totalStreakPointsAwarded, float streakBonusPercentageBonus) {
  ZorvoCoinTarget* pointsTarget = nullptr;
  _zorvoPointsFinishedHitting = !TargetList::GetTargetZorvoPointCoin(pointsTarget);
  _zorvoPointTarget = pointsTarget;
  StreakCoinTarget* streakTarget = nullptr;
  // The lookup stands before the points test so that it also runs when no streak points were
  // earned. The other way round, `streakTarget` would stay null then and the missing-target error
  // below would be logged for nothing.
  _streakPointsFinishedHitting = !TargetList::GetTargetStreakCoin(streakTarget) || totalStreakPointsAwarded <= 0;

  if (!_zorvoPointTarget) {
    Console::Error("Could not find target for zorvo point coin animation");
    // Without the points counter the flight has nothing to show: it ends in its next frame, streak or no streak,
    // so that the panel waiting for it can go on.
    _streakPointsFinishedHitting = true;
    for (const auto& stream : {_zorvoPointAnimation, _streakPointAnimation}) {
      if (stream) SceneObject::SetActive(stream->Item(), false);
    }
    return;
  }
  if (!streakTarget) {
    Console::Error("Could not find target for streak point coin animation");
    _streakPointsFinishedHitting = true;
  }

  if (!_zorvoPointAnimation) _zorvoPointsFinishedHitting = true;
  if (!_zorvoPointsFinishedHitting) {
    _zorvoPointAnimation->Setup(_zorvoPointTarget->Item());
    _zorvoPointTarget->Activate(true);
  }
  if (_streakPointAnimation && _streakPointsFinishedHitting) {
    SceneObject::SetActive(_streakPointAnimation->Item(), false);
  } else if (_streakPointAnimation) {
    _streakPointAnimation->Setup(streakTarget->Item());
    const int most = _streakPointAnimation->MaxParticles();
    // At least one coin flies and at most the stream's own maximum: with 40 particles a bonus of
    // 0.25 gives 10, 0.01 gives 1 and 1.5 gives 40. The inner `max` keeps the upper bound from
    // falling below the lower, which `std::clamp` does not allow.
    const double share =
        std::clamp(static_cast<double>(most) * streakBonusPercentageBonus, 1.0, std::max(1.0, double(most)));
    _streakPointAnimation->SetMaxParticles(static_cast<int>(RoundHalfEven(share)));
  } else {
    _streakPointsFinishedHitting = true;
  }
  StartRoutine(TimeoutCor());
  AnimationStarted.Raise();
}

Routine RewardAnimation::WaitUntilZorvoPointsStartImpactingCor() const {
  return WaitUntilImpacting(this, [](const RewardAnimation& flight) { return flight._zorvoPointProgress; });
}

Routine RewardAnimation::WaitUntilStreakPointsStartImpactingCor() const {
  return WaitUntilImpacting(this, [](const RewardAnimation& flight) { return flight._streakPointProgress; });
}

void RewardAnimation::OnZorvoPointProgress(float progress) {
  _zorvoPointProgress = progress;
  ZorvoPointAnimationProgress.Raise(progress);
  if (progress > 0 && _zorvoPointTarget) _zorvoPointTarget->Hit();
}

void RewardAnimation::OnStreakPointProgress(float progress) {
  _streakPointProgress = progress;
  StreakPointAnimationProgress.Raise(progress);
}

void RewardAnimation::CheckForFinished() {
  if (!_finished && _zorvoPointsFinishedHitting && _streakPointsFinishedHitting && IsPointsTargetSettled()) {
    SetFinished();
  }
}

void RewardAnimation::SetFinished() {
  if (_finished) return;
  _zorvoPointsFinishedHitting = true;
  _streakPointsFinishedHitting = true;
  if (_zorvoPointTarget) _zorvoPointTarget->Activate(false);
  // Raised only for a stream whose stored progress is short of 1, which includes a streak stream
  // that never ran, so the fields must be read before they are set to 1 below.
  if (_zorvoPointProgress < 1) ZorvoPointAnimationProgress.Raise(1);
  if (_streakPointProgress < 1) StreakPointAnimationProgress.Raise(1);
  // Set before `AnimationFinished` is raised, so its listeners already read `Finished` as true.
  _finished = true;
  _zorvoPointProgress = 1;
  _streakPointProgress = 1;
  // Gone at the end of this frame, even when a listener fails.
  const auto destroy = qScopeGuard([this] { SceneObject::Destroy(Item()); });
  AnimationFinished.Raise();
}

Routine RewardAnimation::TimeoutCor() {
  co_await WaitForSecondsUnscaled(std::max(0.0F, _timeoutInSeconds));
  if (_finished) co_return;
  Console::Error("RewardAnimation: timed out! maybe animation got stuck");
  // Logged before the fields are overwritten below, or the message would not show where the flight
  // got stuck.
  Console::Error(Format("State: {0}/{1}, {2}/{3}, {4}", _zorvoPointProgress, _streakPointProgress,
                        _zorvoPointsFinishedHitting, _streakPointsFinishedHitting, IsPointsTargetSettled()));
  _zorvoPointsFinishedHitting = true;
  _streakPointsFinishedHitting = true;
  _zorvoPointProgress = 1;
  _streakPointProgress = 1;
  SetFinished();
}

#include "moc_RewardAnimation.cpp"
