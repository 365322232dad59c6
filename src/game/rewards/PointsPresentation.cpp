// The points panel's presentation, from the end of the party power meter to the slide-out of the bar.
#include <algorithm>

#include "backend/auth/Auth.h"
#include "backend/auth/IProxyUser.h"
#include "data/models/LevelCompletedResult.h"
#include "data/models/StreakConfig.h"
#include "engine/core/Console.h"
#include "engine/core/Errors.h"
#include "engine/motion/Animator.h"
#include "engine/scene/Find.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/Time.h"
#include "framework/logging/ULog.h"
#include "framework/scenes/SceneChecker.h"
#include "framework/waits/WaitForSecondsUnscaled.h"
#include "framework/waits/WaitWhileAnimating.h"
#include "game/lifecycle/PlatformGameManager.h"
#include "game/rewards/CashOutProgressDisplay.h"
#include "game/rewards/PointsAnimation.h"
#include "game/rewards/RewardAnimation.h"
#include "shell/sound/SoundEffects.h"
#include "shell/sound/SoundEffectsChannel.h"

namespace {

// The popup is triggered after this wait, so it should match the length of the bar's slide.
constexpr double kSlideInSeconds = 2;
// Counted from the end of the count; HidePoints may then wait longer if another result has begun.
constexpr double kBarStaysAfterCountSeconds = 3;
constexpr double kDeductAnimationTime = 0.6;
constexpr double kDeductSettleSeconds = 0.5;

// The levels are tested before the current one is asked for; a missing config, a missing streak or
// an empty list gives a bonus of 0.
float StreakBonusOf(const UserRewardConfig* config) {
  const auto& streak = config ? config->StreakConfig() : nullptr;
  if (!streak || streak->Levels().empty()) return 0;
  return static_cast<float>(streak->CurrentLevel().RewardPercentage().ToDouble());
}

}  // namespace

void PointsAnimation::PartyPowerAnimationDone() {
  StartRoutine(ShowPoints());
}

// The bar is activated first because OnUpdate advances a normal count only while it is active in
// the hierarchy. The wait runs on unscaled time, so a paused game clock does not hold up the
// popup.
Routine PointsAnimation::ShowPoints() {
  Console::Log("PointsAnimation: ShowPoints()");
  SceneObject::SetActive(_totalPointsUI, true);
  if (_offScreen) {
    _waitingForAnimations = true;
    if (_totalPointsAnim) _totalPointsAnim->SetBool(kSlide, true);
    co_await WaitForSecondsUnscaled(kSlideInSeconds);
  }
  PlayPanelAnimation();
}

void PointsAnimation::PlayPanelAnimation() {
  _waitingForAnimations = true;
  ULog::LogFormat("PointsAnimation: PlayPanelAnimation()");
  // Only the popup's clip starts the coins; without it the balance would never count.
  if (!_ownAnimator || !_ownAnimator->IsActiveAndEnabled()) return FinishWithoutFlight("the popup cannot play");
  // HandleMultiplier has set _hasMultiplier for this result, so the clip with the slot machine
  // plays just for a multiplier other than 1.
  _ownAnimator->SetTrigger(_hasMultiplier ? kAppearMultiplierTrigger : kAppearDefaultTrigger);
  if (SoundEffects* player = SoundEffects::Instance()) PlayThroughChannel(player->gameRewardPanelAppear, true);
}

void PointsAnimation::PlayExplosionAnimation() {
  StartRoutine(ExplosionRoutine());
}

// Creates the tier's coin flight, waits for the first coins to land and then starts the count.
// Each way out without a flight goes through FinishWithoutFlight, since otherwise the busy flag
// would stay set and later results would wait.
Routine PointsAnimation::ExplosionRoutine() {
  try {
    if (!_currRewardTierExplosion) {
      ULog::LogFormat("PointsAnimation: PlayExplosionAnimation() -- null, skipping explosion");
      FinishWithoutFlight("no coin flight for this tier");
      co_return;
    }
    ULog::LogFormat("PointsAnimation: PlayExplosionAnimation()");
    QQuickItem* flightItem = Resources::Instantiate(_currRewardTierExplosion, _particleSpawnPoint);
    _flight = Find::On<RewardAnimation>(flightItem);
    if (!_flight) {
      // The item is already attached to the spawn point and would stay there if it were not
      // destroyed.
      SceneObject::Destroy(flightItem);
      FinishWithoutFlight("the tier's template holds no coin flight");
      co_return;
    }
    const int streakPoints = _currentResult ? _currentResult->StreakPointsAwarded() : 0;
    _flight->Setup(streakPoints, StreakBonusOf(_currentConfig.get()));
    // Taken before SetDesiredNumber starts the clock, so the count lasts as long as this flight
    // asks for.
    _animationTime = _flight->IncrementSpeed();
    PlayThroughChannel(_flight->ExplosionSound(), false);
    _waitingForAnimations = true;

    // The flight can be destroyed during the wait. This pointer then turns null, and the test
    // after the wait skips its sound.
    const QPointer<RewardAnimation> flight = _flight;
    try {
      co_await flight->WaitUntilZorvoPointsStartImpactingCor();
    } catch (const CancelledError&) {  // NOLINT(bugprone-empty-catch): the flight went before its coins arrived;
      // the balance is counted all the same.
    }
    if (flight && !flight->IncrementSound().isEmpty()) PlayThroughChannel(flight->IncrementSound(), false);
    // Reached after a cancelled wait too. The busy flag stays set here; RewardAnimationFinished
    // clears it when the flight ends.
    SetDesiredNumber();
    if (_currRewardTierConfetti) {
      Resources::Instantiate(_currRewardTierConfetti, _canvas);
      if (SoundEffects* player = SoundEffects::Instance()) PlayThroughChannel(player->confettiExplosion, true);
    }
  } catch (...) {
    ULog::Log(std::current_exception(), "PointsAnimation:PlayExplosionAnimation");
    FinishWithoutFlight("the coin flight failed");
  }
}

void PointsAnimation::FinishWithoutFlight(const QString& reason) {
  // Without coins nothing would end the presentation: count at once and let the next result in.
  ULog::LogWarning("PointsAnimation: presenting without coins, " + reason);
  SetDesiredNumber();
  // SetDesiredNumber has just stamped the current time, so this must follow it. Moved back by a
  // full duration, the count is over at the next update: at second 10 with 0.6 seconds, it starts
  // at 9.4. _pointsChanging still keeps the panel busy until then.
  _startTimeOfPointsChanging = Time::Now(TimeBase::Unscaled) - _animationTime;
  _waitingForAnimations = false;
}

// Fixes both ends of the count, from the number shown to _newBalance, along with the matching ends
// of the cash-out progress. UpdateNumber does the moving.
void PointsAnimation::SetDesiredNumber() {
  const double difference = _newBalance - _currentNumber;
  if (difference == 0) Console::Error("PointsAnimation: earned points is 0!");
  Console::Log(Format("PointsAnimation: New balance is {0} (Earned {1} total points)", _newBalance,
                      static_cast<qint64>(difference)));
  if (difference == 0) return;
  // In deduct mode _deduct itself drives OnUpdate, so the tier's word, the shine and
  // _pointsChanging belong to earning alone.
  if (!_deduct) {
    if (_currRewardTierText) Resources::Instantiate(_currRewardTierText, _textUI);
    _pointsChanging = true;
    _startTimeOfPointsChanging = Time::Now(TimeBase::Unscaled);
    if (_pointEffectsAnim) _pointEffectsAnim->SetBool(kShine, true);
  }
  _initialNumber = _currentNumber;
  _desiredNumber = _newBalance;
  if (_cashOutProgress) {
    // Both fractions are taken once here, so UpdateNumber can blend between them without asking
    // again in each frame.
    _initialCashoutProgressFraction =
        _cashOutProgress->GetCashoutProgressFraction01(static_cast<int>(std::floor(_currentNumber)));
    _desiredCashoutProgressFraction = _cashOutProgress->GetCashoutProgressFraction01(_newBalance);
    _cashOutProgress->SetProgress(static_cast<float>(_initialCashoutProgressFraction));
  }
  // Lets Shrink run once for this count.
  _canShrink = true;
}

void PointsAnimation::OnUpdate() {
  // A deduction is advanced even when the bar is inactive; an earning count waits until it is
  // active.
  if ((SceneObject::IsActiveInHierarchy(_totalPointsUI) && _pointsChanging) || _deduct) UpdateNumber();
}

void PointsAnimation::UpdateNumber() {
  // The end is noticed one update after the last number was shown. The exact comparison works
  // because the last step assigns _desiredNumber itself and does not rely on a computed value.
  if (_currentNumber == _desiredNumber) {
    UpdateCanCashOutAnimationState(false);
    if (!_deduct) {
      StartRoutine(Shrink());
    } else if (!_deductComplete) {
      // _deduct is still set, so OnUpdate keeps coming back here; this flag lets PointsDeducted
      // start just once.
      _deductComplete = true;
      StartRoutine(PointsDeducted());
    }
    return;
  }
  const double now = Time::Now(TimeBase::Unscaled);
  if (now > _startTimeOfPointsChanging + _animationTime) {
    _currentNumber = _desiredNumber;
  } else {
    // Counting from 1,200 to 1,250 in 0.6 seconds, 0.3 seconds give t = 0.5 and 1,225. A duration
    // of 0 keeps t at 0 instead of dividing by it, and the next update takes the branch above.
    const double t = _animationTime > 0 ? std::clamp((now - _startTimeOfPointsChanging) / _animationTime, 0.0, 1.0) : 0;
    const double low = std::min(_initialNumber, _desiredNumber);
    const double high = std::max(_initialNumber, _desiredNumber);
    _currentNumber = low + (high - low) * t;
  }
  SetNumPoints(_currentNumber);
  const double span = _desiredNumber - _initialNumber;
  // The share of the way covered moves the progress bar in step with the number: halfway,
  // fractions of 0.4 and 0.6 give 0.5. A span of 0 is not divided by.
  const double f = span != 0 ? std::clamp((_currentNumber - _initialNumber) / span, 0.0, 1.0) : 0;
  if (_cashOutProgress) {
    _cashOutProgress->SetProgress(static_cast<float>(
        _initialCashoutProgressFraction + f * (_desiredCashoutProgressFraction - _initialCashoutProgressFraction)));
  }
}

Routine PointsAnimation::Shrink() {
  Console::Log("PointsAnimation: Hide bar");
  if (!_canShrink) co_return;
  _canShrink = false;
  // Cleared before the wait, so the next result need not sit out the seconds in which the bar
  // stays.
  _pointsChanging = false;
  if (_pointEffectsAnim) _pointEffectsAnim->SetBool(kShine, false);
  co_await WaitForSecondsUnscaled(kBarStaysAfterCountSeconds);
  if (PlatformGameManager::GameStatus() == PlatformGameState::Playing) HidePoints();
}

void PointsAnimation::RewardAnimationFinished() {
  _waitingForAnimations = false;
  // The count may still be running when the flight ends; the scheduled slide-out waits for it.
  if (!SceneChecker::IsInGameScene()) HidePoints();
}

void PointsAnimation::UpdateCanCashOutAnimationState(bool instantAnimation) {
  if (_cashOutProgress) _cashOutProgress->RefreshProgress(_currentConfig);
  // Read before it is set, so the first call reports no cash-out even if the player is able to.
  // The second sets the bool without a trigger, and a third sends the bounce; an instant call
  // sends its own trigger instead.
  const bool wasSetUp = _initialSetupFinished;
  _initialSetupFinished = true;
  const bool able = _cashOutProgress && _cashOutProgress->IsAbleToCashOut(_currentConfig);
  const bool canNow = able && wasSetUp;
  Console::Log(Format("PointsAnimation: able to cash out {0}; initial setup {1}; can now cash out {2}", able, !wasSetUp,
                      canNow));
  if (_canCashOutAnim) {
    if (canNow) {
      _canCashOutAnim->SetBool(kCanCashOut, true);
      if (instantAnimation) {
        _canCashOutAnim->SetTrigger(kCanCashOutInstant);
      } else if (_lastCanCashOut) {
        Console::Log("PointsAnimation: cash out ready animation has already played, so just trigger bounce");
        _canCashOutAnim->SetTrigger(kCanCashOutBounce);
        _canCashOutAnim->ResetTrigger(kCanCashOutInstant);
      }
    } else {
      _canCashOutAnim->SetBool(kCanCashOut, false);
      // Clears a trigger that has not been used yet, so it cannot fire once cashing out is
      // possible again.
      _canCashOutAnim->ResetTrigger(kCanCashOutInstant);
    }
  }
  _lastCanCashOut = canNow;
}

void PointsAnimation::HidePoints() {
  Console::Log("PointsAnimation: HidePoints()");
  if (_offScreen && SceneObject::IsActiveInHierarchy(_totalPointsUI)) StartRoutine(ScheduleHidePoints());
}

Routine PointsAnimation::ScheduleHidePoints() {
  Console::Log("PointsAnimation: hide points scheduled");
  // Wider than IsBusyPlayingAnimation: a deduction or a clip still playing on the popup's animator
  // also holds the bar.
  co_await Wait::While([this] {
    return _pointsChanging || _deduct || _waitingForAnimations || AnimatorExtensions::IsPlaying(_ownAnimator) ||
           !PanelHasVanished();
  });
  // Asked after the wait, so the balance just presented counts. A limited account that can cash
  // out keeps the bar for the extra delay, 3 seconds by default.
  if (Auth::User().IsLimitedAccount() && _cashOutProgress && _cashOutProgress->IsAbleToCashOut(_currentConfig)) {
    Console::Log("PointsAnimation: waiting to hide points because cash out is available on a limited account");
    co_await WaitForSecondsUnscaled(_extraDelayIfCanCashOutOnLimitedAccount);
  } else {
    Console::Log("PointsAnimation: hiding points");
  }
  if (_totalPointsAnim) _totalPointsAnim->SetBool(kSlide, false);
}

void PointsAnimation::PlayTickSound() {
  if (SoundEffects* player = SoundEffects::Instance()) PlayThroughChannel(player->tick, false);
}

void PointsAnimation::PlayApplyMultiplierSound() {
  if (SoundEffects* player = SoundEffects::Instance()) PlayThroughChannel(player->applyMultiplier, false);
}

// A missing channel or an empty clip means silence, so callers need not test for either.
void PointsAnimation::PlayThroughChannel(AudioClip clip, bool limited) {
  if (!_soundFxChannel || clip.isEmpty()) return;
  if (limited) {
    _soundFxChannel->PlayLimitSound(clip);
  } else {
    _soundFxChannel->PlaySound(clip);
  }
}

void PointsAnimation::TogglePointsShow(bool active) {
  SceneObject::SetActive(_pointsDisplay, active);
}

void PointsAnimation::OnPanelAnimationDone() {
  OnPointAnimationDone.Raise();
}

void PointsAnimation::GoToCashout() {
  CashoutButtonPressed.Raise();
}

void PointsAnimation::ToggleToDeduct() {
  Console::Log("PointsAnimation: ToggleToDeduct()");
  StartRoutine(ShowPoints());
  // Replaces the duration left by the last coin flight.
  _animationTime = kDeductAnimationTime;
  const int held = _userRewardConfig ? _userRewardConfig->ZorvoPoints() : 0;
  Console::Log("User's loyalty point count: " + QString::number(held));
  Console::Log("Points per game: " + QString::number(_pointsPerGame));
  _newBalance = held - _pointsPerGame;
  Console::Log("Newtotal: " + QString::number(_newBalance));
  // Must precede SetDesiredNumber, which would otherwise start an earning count with the tier's
  // word and the shine.
  _deduct = true;
  SetDesiredNumber();
}

Routine PointsAnimation::PointsDeducted() {
  Console::Log("PointsAnimation: Deduct is complete.");
  // Leaves the final number on show for half a second before listeners hear of it.
  co_await WaitForSecondsUnscaled(kDeductSettleSeconds);
  OnPointsDeducted.Raise();
}
