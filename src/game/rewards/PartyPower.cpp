/*
 * Runs the party power popup after a game and tells its listeners when they may go on.
 * AnimatePartyPower writes the earlier value, starts the popup and swaps in the new value shortly
 * after, while AnimateNoPartyPower writes the current value straight away. From there the popup's
 * clips drive the rest by calling back for the burst, the hand-back, the visibility and the
 * delayed hiding. Both entry points store the reward config, which the delayed text change reads
 * later.
 */
#include "game/rewards/PartyPower.h"

#include <limits>

#include "data/models/LevelCompletedResult.h"
#include "engine/core/Console.h"
#include "engine/motion/Tweens.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneObject.h"
#include "framework/logging/ULog.h"
#include "framework/waits/WaitForSecondsUnscaled.h"
#include "shell/sound/SoundEffects.h"

namespace {

/// From the value before the game to the one after it.
constexpr double kCountDownDelaySeconds = 0.5;
/// From the end of the animation to the popup's going.
constexpr double kHideDelaySeconds = 3;

}  // namespace

QString PartyPower::PowerText(qint64 partyPower, int maxPartyPower) {
  return Format("{0}/{1}", partyPower, maxPartyPower);
}

void PartyPower::AnimatePartyPower(const std::shared_ptr<LevelCompletedResult>& completedResult) {
  Console::Log("PartyPower: AnimatePartyPower()");
  if (!completedResult) return;
  _userRewardConfig = completedResult->RewardConfig();
  // A missing config counts as a maximum of 0 and so takes the early hand-back below.
  const int maximum = _userRewardConfig ? _userRewardConfig->MaxPartyPower() : 0;
  if (!completedResult->EarnedLoyaltyPoints() || maximum <= 0) return OnPartyPowerAnimationDone.Raise();

  // One unit more than now, as it stood before the game; the largest value, which has no unit more, as it is.
  const int power = _userRewardConfig->PartyPower();
  // With 4 of 5 left, the meter opens at "5/5" and drops to "4/5". With 5 of 5 the cap keeps it at
  // "5/5" throughout. The sum is made in 64 bits so that it cannot overflow.
  const qint64 before = power == std::numeric_limits<int>::max() ? power : std::min<qint64>(qint64{power} + 1, maximum);
  // Written before the animator starts, so that the popup does not open with the text of an
  // earlier game.
  SetText(PowerText(before, maximum));
  if (!CanPlayPopup()) {
    Console::Error("PartyPower: the popup has no running animator; handing back without it");
    return OnPartyPowerAnimationDone.Raise();
  }
  PartyPowerAnimator->SetBool(Show, true);
  PartyPowerAnimator->SetTrigger(Show);
  // Without a sound player the meter goes on in silence.
  SoundEffects::PlayIfPresent(&SoundEffects::partyPowerPanelAppear);
  // Only the number changes on this timer; the burst comes when the clip calls DeductPartyPower.
  StartRoutine(UpdatePartyPower_Delay());
}

void PartyPower::AnimateNoPartyPower(const std::shared_ptr<LevelCompletedResult>& completedResult) {
  ULog::Log("PartyPower: AnimateNoPartyPower()");
  if (!completedResult) return;
  _userRewardConfig = completedResult->RewardConfig();
  if (!_userRewardConfig) return;
  SetText(PowerText(_userRewardConfig->PartyPower(), _userRewardConfig->MaxPartyPower()));
  ULog::Log("PartyPower: AnimateNoPartyPower() => Set Party Power to " + Text());
  SoundEffects::PlayIfPresent(&SoundEffects::partyPowerPanelAppear);
  ULog::Log("PartyPower: AnimateNoPartyPower() => Show Party Power()");
  if (!CanPlayPopup()) {
    Console::Error("PartyPower: the popup has no running animator; handing back without it");
    return OnPartyPowerAnimationDone.Raise();
  }
  PartyPowerAnimator->SetBool(ShowNone, true);
  PartyPowerAnimator->SetTrigger(ShowNone);
}

Routine PartyPower::UpdatePartyPower_Delay() {
  co_await WaitForSecondsUnscaled(kCountDownDelaySeconds);
  UpdatePartyPower();
}

void PartyPower::UpdatePartyPower() {
  if (!_userRewardConfig) return;
  ULog::LogFormat("PartyPower: UpdatePartyPower() => from {2} to {0}/{1}", _userRewardConfig->PartyPower(),
                  _userRewardConfig->MaxPartyPower(), Text());
  // Takes the value from the config instead of subtracting from the label, so the meter ends on
  // the real allowance even where the opening value was capped.
  SetText(PowerText(_userRewardConfig->PartyPower(), _userRewardConfig->MaxPartyPower()));
}

// Purely an effect: no number changes here, and the sound plays even when the burst or the icon is
// not set.
void PartyPower::DeductPartyPower() {
  ULog::Log("PartyPower: DeductPartyPower()");
  if (Explosion && Icon) {
    QQuickItem* burst = Resources::Instantiate(Explosion, Icon);
    // An item without such a property yields an invalid variant, and the default of one second
    // applies. A burst that gives 2.5 is removed after 2.5 seconds.
    const QVariant lifetime = burst ? burst->property("lifetime") : QVariant();
    Tweens::After(burst, lifetime.isValid() ? lifetime.toDouble() : kDefaultExplosionSeconds, [burst] {
      SceneObject::Destroy(burst);
    }).Unscaled();
  }
  SoundEffects::PlayIfPresent(&SoundEffects::partyPowerExplosion);
}

// Raises the same event as the early exits of AnimatePartyPower, so a listener needs only one
// handler for a popup that played and one that could not.
void PartyPower::ShowPoints() {
  OnPartyPowerAnimationDone.Raise();
}

void PartyPower::PartyPowerPopupAnimationDone() {
  ULog::Log("PartyPower: PartyPower popup animation is done.");
  OnPartyPowerPopupAnimationDone.Raise();
}

void PartyPower::PartyPowerAnimationDone() {
  ULog::Log("PartyPower: PartyPower animation is done.");
  StartRoutine(CheckGameStatus());
}

// Reads no game status, whatever its name says; it waits three seconds and hides the popup.
Routine PartyPower::CheckGameStatus() {
  Console::Log("PartyPower: CheckGameStatus()");
  co_await WaitForSecondsUnscaled(kHideDelaySeconds);
  HidePanel();
}

void PartyPower::HidePanel() {
  ULog::Log("PartyPower: HidePanel()");
  if (!PartyPowerAnimator) return;
  // Both values are lowered because either request may have opened the popup; one left true would
  // keep it up.
  PartyPowerAnimator->SetBool(Show, false);
  PartyPowerAnimator->SetBool(ShowNone, false);
}

void PartyPower::SetIsVisible() {
  // Set before the event is raised, so that listeners asking IsVisible already get true.
  _isVisible = true;
  OnPartyPowerPopupShown.Raise();
}

void PartyPower::SetIsHidden() {
  _isVisible = false;
}

void PartyPower::SetText(const QString& text) {
  if (PartyPowerText) PartyPowerText->setProperty("text", text);
}

// Used for the log lines alone; without a label it is empty.
QString PartyPower::Text() const {
  return PartyPowerText ? PartyPowerText->property("text").toString() : QString();
}

bool PartyPower::CanPlayPopup() const {
  return PartyPowerAnimator && PartyPowerAnimator->IsActiveAndEnabled();
}

#include "moc_PartyPower.cpp"
