// The points panel's state and the set-up of each presentation; the presentation itself is PointsPresentation.cpp.
#include "game/rewards/PointsAnimation.h"

#include <cmath>

#include "backend/auth/Auth.h"
#include "backend/auth/IProxyUser.h"
#include "data/models/LevelCompletedResult.h"
#include "data/models/StreakConfig.h"
#include "data/user_data/UserDataManager.h"
#include "engine/Application.h"
#include "engine/core/Console.h"
#include "engine/core/Random.h"
#include "engine/core/Text.h"
#include "engine/scene/Find.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"
#include "engine/tasks/Wait.h"
#include "framework/helpers/Formatting.h"
#include "framework/logging/ULog.h"
#include "framework/scenes/SceneChecker.h"
#include "framework/tasks/ComponentExtensions.h"
#include "framework/tasks/TaskExtensions.h"
#include "game/lifecycle/PlatformGameManager.h"
#include "game/rewards/CashOutProgressDisplay.h"
#include "game/rewards/PartyPower.h"
#include "game/rewards/RewardAnimation.h"
#include "ui/extensions/SceneObjectExtensions.h"

namespace {

// ChooseRewardTier clamps to this count and looks the tier up with at() in arrays of three, so a
// larger count without more entries would throw there.
constexpr int kTierCount = 3;

void SetText(QQuickItem* label, const QString& text) {
  if (label) label->setProperty("text", text);
}

bool IsGameScene(const QString& scene) {
  return SceneChecker::GameScenes().contains(scene);
}

}  // namespace

// OnLevelComplete, OnUserIdentityChanged and SetUpUIForUser hold back on this. The flag covers the
// meter, the slide-in and the coin flight, the panel's scale covers the popup, and _pointsChanging
// covers the count, which can outlast the flight. Outside play it is false, so nobody is held
// then.
bool PointsAnimation::IsBusyPlayingAnimation() const {
  if (!Application::IsPlaying()) return false;
  return _waitingForAnimations || !PanelHasVanished() || _pointsChanging;
}

// A panel that is not set counts as vanished, since a wait on it would otherwise have no end.
bool PointsAnimation::PanelHasVanished() const {
  if (!_popupPanel) return true;
  return _popupPanel->scale() <= kVanishedScale;
}

void PointsAnimation::OnStart() {
  SetText(_numPoints, "?");
  FindSceneReferences();
  if (!_canvas) _canvas = Find::Named(kCanvasName);
  Subscribe();
  SetUpUIForUser(!_offScreen);
  if (!_numPointsHintPath.isEmpty())
    Console::Error("HintPath is still in use; see if the points animation for this app can be reworked", this);
}

void PointsAnimation::OnDisable() {
  // A presentation cut short by disabling must not leave this set, because the next result would
  // wait on it.
  _waitingForAnimations = false;
}

void PointsAnimation::OnDestroy() {
  // The base hook too: it marks the shut-down, so that nothing makes an empty panel in this one's place.
  Singleton::OnDestroy();
}

void PointsAnimation::Subscribe() {
  // HidePoints schedules the slide-out and does not perform it, so a game event in the middle of a
  // presentation does not cut that short.
  for (auto* event :
       {&PlatformGameManager::OnGameStart, &PlatformGameManager::OnGamePlaying, &PlatformGameManager::OnGameLeave}) {
    event->Subscribe(this, &PointsAnimation::HidePoints);
  }
  UserDataManager::OnLevelComplete.Subscribe(this, &PointsAnimation::OnLevelComplete);
  UserDataManager::UserRewardConfigUpdated.Subscribe(this, &PointsAnimation::OnUserRewardConfigUpdated);
  Auth::IdentityChanged().Subscribe(Owner(this), [this](Auth::IProxyUser&) { OnUserIdentityChanged(); });
  RewardAnimation::AnimationFinished.Subscribe(this, &PointsAnimation::RewardAnimationFinished);
  PartyPower::OnPartyPowerAnimationDone.Subscribe(this, &PointsAnimation::PartyPowerAnimationDone);
  Scenes::Loaded.Subscribe(this, &PointsAnimation::OnSceneLoaded);
  // The event brings later updates; a config that is cached already is taken here. A null one
  // leaves both configs empty for the next update to fill.
  OnUserRewardConfigUpdated(UserDataManager::Instance()->GetUserRewardConfigCachedValue());
}

void PointsAnimation::FindSceneReferences() {
  // A QPointer turns null when its item is destroyed, so a label that went with its scene is
  // searched for again, while a living one is kept.
  if (_numPoints) return;
  Console::Error(
      "Lost NumPoints reference. Consider reworking PointsAnimation for this app so it all stays in a DDOL overlay",
      this);
  _numPoints = SceneObjectExtensions::FindSceneObjectByTag(kNumPointsTag, _numPointsHintPath);
}

void PointsAnimation::OnUserRewardConfigUpdated(const std::shared_ptr<UserRewardConfig>& config) {
  if (IsShuttingDown()) return;
  // Only a level result or an identity change moves them once they are filled.
  if (!_currentConfig) _currentConfig = config;
  if (!_previousConfig) _previousConfig = config;
}

Task<> PointsAnimation::OnUserIdentityChanged() {
  if (!_initialSetupFinished) co_return;
  // A presentation under way still reads the configs, for the streak bonus and for the cash-out
  // state at the end of its count, so they are dropped after it and not before.
  co_await Wait::While([this] { return IsBusyPlayingAnimation(); });
  _currentConfig.reset();
  _previousConfig.reset();
  // Also the balance it shows: should the new player's fetch fail, the last one's must not stand in for it.
  _userRewardConfig.reset();
  // With true, a player who can cash out already gets the instant trigger.
  SetUpUIForUser(true);
}

void PointsAnimation::OnSceneLoaded(const QString& scene) {
  if (!IsGameScene(scene)) return;
  FindSceneReferences();
  // The label may have just been found in this scene, and SetUpUIForUser may first have to wait
  // for a presentation, so the last number goes in at once.
  SetNumPoints(_currentNumber);
  SetUpUIForUser(!_offScreen);
}

// Shows the cached balance first, or "?" without one, then asks for a config at most five seconds
// old and shows that. The component can go away during a wait, which is why the token is tested
// afterwards.
Task<> PointsAnimation::SetUpUIForUser(bool skipFancyCashOutReadyAnimation) {
  Console::Log("PointsAnimation: SetupUI()");
  const ScopedToken scope = ComponentExtensions::DestroyedOrExitedCancellationToken(this);
  const CancellationToken token = scope.Token();
  if (_waitingForAnimations) Console::Log("PointsAnimation: SetupUI => animation is currently playing, waiting");
  co_await Wait::While([this] { return IsBusyPlayingAnimation(); });
  if (token.IsCancelled()) co_return;
  try {
    UserDataManager* data = UserDataManager::Instance();
    if (const auto cached = data->GetUserRewardConfigCachedValue()) {
      SetNumPoints(cached->ZorvoPoints());
    } else {
      SetText(_numPoints, "?");
    }
    auto answer = co_await data->GetUserRewardConfigCached(kMAX_CACHED_URC_AGE_SECONDS, false);
    if (token.IsCancelled()) co_return;
    // A null answer, like an exception, leaves the last fetched config in place, and the panel
    // goes on with its balance.
    if (answer) _userRewardConfig = std::move(answer);
  } catch (...) {
    ULog::Log(std::current_exception(), "PointsAnimation:SetupUI");
  }
  // A result may have arrived during the fetch. Its own count then brings the number up to date
  // and, at its end, the cash-out state.
  if (_waitingForAnimations) co_return;
  GetCurrentPoints();
  SetText(_pointsEarned, QString::number(_pointsPerGame));
  UpdateCanCashOutAnimationState(skipFancyCashOutReadyAnimation);
}

// The flag protects _currentNumber: SetUpAnimation stores the old balance there for the count to
// start from, and a refresh in between would replace it. Without a config the number becomes 0.
void PointsAnimation::GetCurrentPoints() {
  if (_waitingForAnimations || !_totalPointsUI) return;
  _currentNumber = _userRewardConfig ? _userRewardConfig->ZorvoPoints() : 0;
  ULog::LogFormat("PointsAnimation: GetCurrentPoints() => Setting the number points to {0}",
                  static_cast<qint64>(_currentNumber));
  SetNumPoints(_currentNumber);
}

// Writes into the held config, so the value lasts until SetUpUIForUser fetches another. While a
// presentation is waiting for its animations the value is stored but the label stays as it is.
void PointsAnimation::OverridePoints(int newPointsValue) {
  if (_userRewardConfig) _userRewardConfig->SetZorvoPoints(newPointsValue);
  GetCurrentPoints();
}

void PointsAnimation::SetNumPoints(double value) {
  // The fraction is cut off, not rounded: 1,249.9 shows as 1,249, so a rising count does not show
  // its target early.
  SetText(_numPoints, Formatting::FormatZorvoPoints(static_cast<int>(std::trunc(value))));
}

void PointsAnimation::Present(std::shared_ptr<LevelCompletedResult> result) {
  TaskExtensions::FireAndForget(OnLevelComplete(std::move(result)));
}

Task<> PointsAnimation::OnLevelComplete(std::shared_ptr<LevelCompletedResult> completedResult) {
  if (!Application::IsPlaying() || IsShuttingDown() || !completedResult) co_return;
  if (IsBusyPlayingAnimation()) {
    Console::Warning("PointsAnimation: OnLevelComplete => animation is currently playing, waiting");
    co_await Wait::While([this] { return IsBusyPlayingAnimation(); });
    // The wait can last a whole presentation, so the shut-down is tested again.
    if (IsShuttingDown()) co_return;
  }
  Console::Log("PointsAnimation OnLevelComplete");
  const auto& resultConfig = completedResult->RewardConfig();
  const bool isSameKindOfAccount =
      _currentConfig && resultConfig && _currentConfig->IsLimitedAccount() == resultConfig->IsLimitedAccount();
  // Has to come before _currentConfig is replaced. When the account changes between limited and
  // full, or either config is missing, there is no previous one, so streaks of different accounts
  // are not compared.
  _previousConfig = isSameKindOfAccount ? _currentConfig : nullptr;
  // Set before SetUpAnimation, which hands this result to the party power meter; the coin flight
  // later reads its streak points.
  _currentResult = completedResult;
  _currentConfig = resultConfig;
  SetUpAnimation(*completedResult);
  // Started directly, because HidePoints does nothing until ShowPoints has activated the bar. The
  // routine itself waits for the presentation to end.
  if (!SceneChecker::IsInGameScene()) StartRoutine(ScheduleHidePoints());
}

void PointsAnimation::SetUpAnimation(const LevelCompletedResult& completedResult) {
  Console::Log("PointsAnimation: SetUpAnimation()");
  if (!Item()) return;
  const auto& config = completedResult.RewardConfig();
  const int newBalance = config ? config->ZorvoPoints() : 0;
  try {
    // A new balance of 1,250 with 50 awarded gives 1,200; the count later runs from there to the
    // 1,250 that HandleMultiplier stores.
    const int oldBalance = newBalance - completedResult.PointsAwarded();
    // The count starts from what the panel shows, so that every number on the way is the server's.
    _currentNumber = oldBalance;
    SetNumPoints(oldBalance);
    ULog::LogFormat("PointsAnimation: Old balance: [{0}], New balance: [{1}]", Formatting::Grouped(oldBalance),
                    Formatting::Grouped(newBalance));

    const auto& streak = config ? config->StreakConfig() : nullptr;
    const qint64 newStreakBalance = streak ? streak->Points() : 0;
    const auto& previousStreak = _previousConfig ? _previousConfig->StreakConfig() : nullptr;
    if (previousStreak && completedResult.StreakPointsAwarded() > 0) {
      ULog::Log(Format("PointsAnimation: Old streak balance: [{0}], New balance: [{1}], Earned: [{2}]",
                       Formatting::Grouped(previousStreak->Points()), Formatting::Grouped(newStreakBalance),
                       Formatting::Grouped(completedResult.StreakPointsAwarded())));
    } else {
      ULog::Log(Format("PointsAnimation: New streak balance: [{0}]", Formatting::Grouped(newStreakBalance)));
    }
    // With nothing earned the balance is already right, and since the busy flag is not yet set,
    // the next result need not wait.
    if (completedResult.PointsAwarded() == 0) return;

    // A multiplier of 0 or less would divide by nothing; such a game earned its points plainly.
    _multiplier = config && config->Multiplier() > 0 ? config->Multiplier() : 1;
    Console::Log("Multiplier: " + QString::number(_multiplier));
    HandleMultiplier(completedResult.PointsAwarded(), completedResult);
    ChooseRewardTier(completedResult.CelebrationLevel());
    // During the meter neither the popup nor the count is running, so this flag alone makes a
    // second result wait.
    _waitingForAnimations = true;
    PartyPower::Instance()->AnimatePartyPower(_currentResult);
  } catch (const std::exception& error) {
    ULog::LogErrorFormat("PointsAnimation: SetupAnimation() => [Failed] - Reason: {0}", QString(error.what()));
    // The meter may have failed after the flag was set; left standing, it would block later
    // results.
    _waitingForAnimations = false;
    // Whatever failed, the player sees where the game left the balance.
    _currentNumber = newBalance;
    SetNumPoints(newBalance);
  }
}

// Fills the popup's texts and stores what later steps need: _hasMultiplier picks the popup's
// trigger, and _newBalance is where the count ends.
void PointsAnimation::HandleMultiplier(int pointsAwarded, const LevelCompletedResult& completedResult) {
  _hasMultiplier = _multiplier != 1;
  SetText(_postMultiplierPointsEarned, Formatting::FormatZorvoPoints(pointsAwarded));
  // In single precision, as the multiplier is kept: 140 at 1.4 is 100, not 101.
  const float unrounded = static_cast<float>(pointsAwarded) / _multiplier;
  // Rounded up, so 100 points at 1.5 give 66.67 and show as 67 before the multiplier.
  const int pre = static_cast<int>(std::ceil(unrounded));
  Console::Log("Points Earned: " + QString::number(unrounded));
  Console::Log("Points Earned Rounded: " + QString::number(pre));
  SetText(_preMultiplierPointsEarned, Formatting::FormatZorvoPoints(pre));
  const auto& config = completedResult.RewardConfig();
  const QString multiplier = _hasMultiplier && config ? config->FormattedMultiplier() : "1";
  SetText(_multiplierText, multiplier + "x");
  _newBalance = config ? config->ZorvoPoints() : 0;
  for (QQuickItem* reel : SceneObject::ChildrenOf(_pointsEarnedSlots)) {
    // The other reels get random numbers between a quarter of the points and the points
    // themselves: for 100, the bounds are 25 and 100.
    const int shown = reel->objectName() == kPointsEarnedReel ? pre : Random::Range(pre / 4, pre);
    SetText(reel, Formatting::FormatZorvoPoints(shown));
  }
  ULog::LogLong(Format("PointsAnimation: Earned {0} points with {1}x for a total of {2} points",
                       Formatting::Grouped(pre), multiplier, Formatting::Grouped(pointsAwarded)));
  ULog::LogLong(Format("PointsAnimation: Earned {0} streak points", completedResult.StreakPointsAwarded()));
}

// Levels outside the range take the nearest tier: 0 becomes 1 and 5 becomes 3. The arrays must
// stay in tier order, as tier 1 reads index 0.
void PointsAnimation::ChooseRewardTier(int celebrationLevel) {
  const int tier = std::clamp(celebrationLevel, 1, kTierCount);
  const std::array explosions{_rewardTier1Explosion, _rewardTier2Explosion, _rewardTier3Explosion};
  const std::array texts{_rewardTier1Text, _rewardTier2Text, _rewardTier3Text};
  _currRewardTierExplosion = explosions.at(tier - 1);
  _currRewardTierText = texts.at(tier - 1);
  // Null for the lower tiers, which ExplosionRoutine takes as no confetti; this also clears the
  // choice of an earlier result.
  _currRewardTierConfetti = tier == kTierCount ? _tier3Confetti : nullptr;
}

#include "moc_PointsAnimation.cpp"
