/*
 * Decides when the next game's reward appears in a small panel and when it leaves again. Game
 * start, the end of the points animation, a set-up fetch and config updates lead to
 * OnUserRewardConfigUpdated, which filters the config, writes the label and calls ShowPanel. A
 * separate routine, CheckToHide, takes the panel away, and at most one run of it is kept going.
 * The flags for a completed level, a loaded game and a pending reset tie these paths together.
 * Most subscriptions last from enable to disable, while the scene-load one outlives a disable so
 * that it can switch the item on again.
 */
#include "game/rewards/LevelRewardQuote.h"

#include "backend/auth/IProxyUser.h"
#include "data/config/Constants.h"
#include "data/user_data/UserDataManager.h"
#include "engine/Application.h"
#include "engine/core/Console.h"
#include "engine/scene/Scenes.h"
#include "engine/tasks/Wait.h"
#include "engine/views/UIMessages.h"
#include "framework/logging/ULog.h"
#include "framework/scenes/SceneChecker.h"
#include "framework/tasks/TaskExtensions.h"
#include "framework/waits/WaitForSecondsUnscaled.h"
#include "game/lifecycle/PlatformGameManager.h"
#include "game/rewards/PointsAnimation.h"

namespace {

constexpr double kVisibleScale = 0.05;
/// How often the first check of a run looks whether a game has loaded.
constexpr double kGameLoadedPollSeconds = 1;

// Checks IsCreated before touching the instance; without a manager the answer is false, so no
// quote is held back on its account.
bool IsReportInFlight() {
  return UserDataManager::IsCreated() && UserDataManager::Instance()->IsFetchingLevelComplete();
}

// Null when there is no manager, which OnUserRewardConfigUpdated takes as nothing to show.
std::shared_ptr<UserRewardConfig> CachedConfig() {
  return UserDataManager::IsCreated() ? UserDataManager::Instance()->GetUserRewardConfigCachedValue() : nullptr;
}

bool IsInAGame() {
  const PlatformGameState state = PlatformGameManager::GameStatus();
  return state == PlatformGameState::PrePlay || state == PlatformGameState::Playing ||
         state == PlatformGameState::Pause;
}

}  // namespace

void LevelRewardQuote::ShowPanel() {
  ULog::Log("LevelRewardQuote: ShowPanel()");
  if (!IsAllowed()) return Console::Log("LevelRewardQuote: quote not allowed in this scene, do not show");
  SceneObject::SetActive(Item(), true);
  if (_animator) _animator->SetInteger(Appear, 1);
}

// Only the animator value changes. The item stays active, because deactivating it would run
// OnDisable and drop the event subscriptions that bring the next quote.
void LevelRewardQuote::HidePanel() {
  ULog::Log("LevelRewardQuote: HidePanel");
  if (_animator) _animator->SetInteger(Appear, 0);
}

// The scale has to be looked at as well, since HidePanel leaves the item active while it slides
// out.
bool LevelRewardQuote::IsVisible() const {
  return SceneObject::IsActiveInHierarchy(_container) && _container->scale() > kVisibleScale;
}

// Starts the countdown afresh once the panel has fully appeared, so time spent sliding in does not
// shorten the time it can be read.
void LevelRewardQuote::OnAppearAnimationDone() {
  ULog::Log("LevelRewardQuote: OnAppearAnimationDone()");
  RestartHideCheck();
}

void LevelRewardQuote::GameLoaded() {
  _levelCompleted = false;
  // Never lowered again; it releases the poll in the first run of CheckToHide.
  _gameLoaded = true;
}

void LevelRewardQuote::GameStart() {
  ULog::Log("LevelRewardQuote: GameStart");
  _levelCompleted = false;
  // The cached config may predate the game being reported, so the quote is left to a later config
  // update or to ShowAfterPoints.
  if (IsReportInFlight()) return;
  OnUserRewardConfigUpdated(CachedConfig());
  RestartHideCheck();
}

// The mark blocks quotes, unless IgnoreLevelComplete is set, until a game loads or starts, the
// state is reset, or ShowAfterPoints finds a new game under way.
void LevelRewardQuote::LevelComplete(const std::shared_ptr<LevelCompletedResult>& /*result*/) {
  _levelCompleted = true;
}

void LevelRewardQuote::PointAnimationDone() {
  TaskExtensions::FireAndForget(ShowAfterPoints(), [](const std::exception_ptr& error) {
    ULog::Log(error, "LevelRewardQuote:PointAnimationDone");
  });
}

Task<> LevelRewardQuote::ShowAfterPoints() {
  ULog::Log("LevelRewardQuote: PointAnimationDone()");
  if (!ShowOnPointsEarned) co_return;
  ULog::Log("LevelRewardQuote: Show on points is enabled => Show Panel ()");
  // OnUserRewardConfigUpdated refuses quotes during a report when ShowOnPointsEarned is set, so
  // the report must end first. The wait also ends when the scene stops being allowed, hence the
  // second check after it.
  co_await Wait::While([this] { return Application::IsPlaying() && IsReportInFlight() && IsAllowed(); });
  if (!IsAllowed()) co_return;
  // If the next game has begun during the wait, the mark belongs to the previous one and would
  // wrongly suppress this quote.
  if (_levelCompleted && IsInAGame()) _levelCompleted = false;
  OnUserRewardConfigUpdated(CachedConfig());
}

void LevelRewardQuote::OnUserRewardConfigUpdated(const std::shared_ptr<UserRewardConfig>& config) {
  if (!config) return ULog::Log("LevelRewardQuote: OnUserRewardConfigUpdated() => NULL");
  // Comes before the reward check, so that a signed-out player with no reward is not logged as an
  // error.
  if (!Auth::User().IsAuthenticated()) {
    if (config->NextReward() >= 1) Console::Log("not showing quote because user is not authenticated");
    return;
  }
  if (config->NextReward() <= 0) {
    return Console::Error("LevelRewardQuote: OnUserRewardConfigUpdated() => config.NextReward <= 0");
  }
  // This delay holds even with IgnoreLevelComplete, because it is tested first; ShowAfterPoints
  // calls in again when the report is over.
  if (IsReportInFlight() && ShowOnPointsEarned) {
    return Console::Log("not showing quote because it will be shown at end of points animation");
  }
  if (!IgnoreLevelComplete && (_levelCompleted || IsReportInFlight())) {
    return Console::Log("not showing quote because level is complete");
  }
  if (!IsAllowed()) return Console::Log("not showing quote because it is not allowed in the active scene(s)");

  const QString quote = QString::number(config->NextReward());
  Console::Log(Format("Current: {0}, New: {1}", Quote(), quote));
  // Must be read before SetQuote, which overwrites the label it compares with. With "250" on the
  // label, a reward of 250 is not shown again; after a reset the label reads "0 000", which no
  // formatted number equals, so 250 does show.
  const bool isSame = quote == Quote();
  SetQuote(quote);
  // A deferred reset would write over the quote.
  _waitingToReset = false;
  ULog::LogFormat("LevelRewardQuote: OnUserRewardConfigUpdated() => NOT NULL - isSame: {0}, levelCompleted: {1}",
                  isSame, _levelCompleted);
  if (isSame) return Console::Log("not showing quote because it is same as the last quote");
  ShowPanel();
}

Routine LevelRewardQuote::CheckToHide() {
  ULog::Log("LevelRewardQuote: CheckToHide() - Wait 3 seconds...");
  co_await WaitForSecondsUnscaled(kHideCheckSeconds);
  ULog::Log("LevelRewardQuote: CheckToHide() - Done waiting!");
  while (true) {
    // The first run hides the panel whatever the game status, once a game has loaded. If that
    // happens 7.5 seconds after the start, the two waits end at 6, the polls at 6 and 7 fail, and
    // the panel goes at 8. The flag is raised before the waits, so a restart during them takes the
    // status check below instead.
    if (!_firstLoad) {
      ULog::Log("LevelRewardQuote: CheckToHide() - FirstLoad true");
      _firstLoad = true;
      co_await WaitForSecondsUnscaled(kHideCheckSeconds);
      while (!_gameLoaded) co_await WaitForSecondsUnscaled(kGameLoadedPollSeconds);
      ULog::Log("LevelRewardQuote: CheckToHide() - FirstLoad done waiting...");
      HidePanel();
      co_return;
    }
    // Later runs look every three seconds and leave the panel up for as long as the status is
    // anything but Playing.
    if (PlatformGameManager::GameStatus() == PlatformGameState::Playing) {
      ULog::Log("LevelRewardQuote: CheckToHide() - Hide - User is playing");
      HidePanel();
      co_return;
    }
    // Game time: while the game is paused the check stands still.
    co_await Wait::Seconds(kHideCheckSeconds, TimeBase::Scaled);
  }
}

void LevelRewardQuote::RestartHideCheck() {
  // Without the stop, an older countdown would go on and hide a panel that has only just appeared.
  _checkToHideCor.Stop();
  _checkToHideCor = StartRoutine(CheckToHide());
}

bool LevelRewardQuote::IsAllowed() const {
  return restrictToScenes.isEmpty() || std::ranges::any_of(restrictToScenes, SceneChecker::SceneLoaded);
}

void LevelRewardQuote::OnCreate() {
  Singleton::OnCreate();
  // Kept out of _subscriptions on purpose of lifetime: after a game unload has deactivated the
  // item, this handler is what can activate it again. ShowOnSceneLoad is read here once, so
  // switching it on later adds no subscription.
  if (WasInitialized() && ShowOnSceneLoad) Scenes::Loaded.Subscribe(this, &LevelRewardQuote::OnSceneLoaded);
}

void LevelRewardQuote::OnEnable() {
  ResetState();
}

void LevelRewardQuote::OnDisable() {
  UnsubscribeEvents();
}

void LevelRewardQuote::OnDestroy() {
  Singleton::OnDestroy();
  UnsubscribeEvents();
  // The scene-load subscription ends with the component.
}

void LevelRewardQuote::ResetState() {
  _levelCompleted = false;
  if (ShowOnSceneLoad && !IsReportInFlight()) {
    // The placeholder also makes the next quote differ from the label, so an unchanged reward is
    // shown again after a reset.
    SetQuote(kResetText);
    TaskExtensions::FireAndForget(
        SetupUI(), [](const std::exception_ptr& error) { ULog::Log(error, "LevelRewardQuote:SetupUI"); });
  }
  // Runs even when the label is left alone; the flag in SubscribeEvents makes a repeated reset
  // harmless.
  SubscribeEvents();
}

Task<> LevelRewardQuote::SetupUI() {
  ULog::Log("LevelRewardQuote: SetupUI()");
  if (!Application::IsPlaying() || UserDataManager::IsShuttingDown()) co_return;
  OnUserRewardConfigUpdated(co_await UserDataManager::Instance()->GetUserRewardConfig(false));
}

void LevelRewardQuote::SubscribeEvents() {
  if (std::exchange(_subscribedEvents, true)) return;
  UIMessages::Received.Subscribe(_subscriptions, this, &LevelRewardQuote::OnUIMessage);
  UserDataManager::UserRewardConfigUpdated.Subscribe(_subscriptions, this,
                                                     &LevelRewardQuote::OnUserRewardConfigUpdated);
  PlatformGameManager::OnGameLoaded.Subscribe(_subscriptions, this, &LevelRewardQuote::GameLoaded);
  PointsAnimation::OnPointAnimationDone.Subscribe(_subscriptions, this, &LevelRewardQuote::PointAnimationDone);
  UserDataManager::OnLevelFetchReward.Subscribe(_subscriptions, this, &LevelRewardQuote::LevelComplete);
  PlatformGameManager::OnGameStart.Subscribe(_subscriptions, this, &LevelRewardQuote::GameStart);
}

void LevelRewardQuote::UnsubscribeEvents() {
  if (!std::exchange(_subscribedEvents, false)) return;
  _subscriptions.Renew();
}

void LevelRewardQuote::OnSceneLoaded(const QString& sceneName) {
  if (!ShowOnSceneLoad || !SceneChecker::IsInGameScene() || !SceneChecker::GameScenes().contains(sceneName)) return;
  // Read before the activation, which would make it true in every case. An item that was inactive
  // has already been reset by being enabled, and one whose Appear is 1 is showing a quote that
  // should stay.
  const bool wasActive = SceneObject::IsActiveSelf(Item());
  // Activating an inactive object resets it through its enable hook.
  SceneObject::SetActive(Item(), true);
  if (!wasActive || !ShowOnSceneLoad || (_animator && _animator->GetInteger(Appear) == 1)) return;
  // The panel may still be sliding out, so the reset waits rather than change the number in view.
  if (SceneObject::IsActiveInHierarchy(Item())) {
    Console::Log("LevelRewardQuote: OnSceneLoaded() - waiting to reset state");
    StartRoutine(ResetWhenHidden());
  } else {
    Console::Log("LevelRewardQuote: OnSceneLoaded() - resetting state");
    ResetState();
  }
}

Routine LevelRewardQuote::ResetWhenHidden() {
  _waitingToReset = true;
  co_await Wait::While([this] { return IsVisible(); });
  // OnUserRewardConfigUpdated lowers the flag when it writes a quote, which cancels this reset.
  if (!_waitingToReset) co_return;
  ResetState();
  _waitingToReset = false;
}

void LevelRewardQuote::OnUIMessage(const QString& message) {
  // Deactivation ends this subscription too, through OnDisable.
  if (message == Constants::Events::ON_GAME_UNLOADED) return SceneObject::SetActive(Item(), false);
  if (message == Constants::Events::ON_DASHBOARD_UNLOADED && !_firstLoad) {
    SceneObject::SetActive(Item(), true);
    ShowPanel();
  }
}

void LevelRewardQuote::SetQuote(const QString& text) {
  if (_quoteAmount) _quoteAmount->setProperty("text", text);
}

QString LevelRewardQuote::Quote() const {
  return _quoteAmount ? _quoteAmount->property("text").toString() : QString();
}

#include "moc_LevelRewardQuote.cpp"
