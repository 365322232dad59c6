// Creation, start-up, the staging label and the hand-over from the loading screen.
#include "shell/dashboard/DashboardManager.h"

#include "backend/remote_config/RemoteConfig.h"
#include "data/config/Constants.h"
#include "data/config/GameConfig.h"
#include "devtools/test_loops/TestLoops.h"
#include "engine/core/Console.h"
#include "engine/core/WeakListProperty.h"
#include "engine/scene/Scenes.h"
#include "engine/tasks/Wait.h"
#include "engine/time/Time.h"
#include "engine/views/UIMessages.h"
#include "framework/environment/EnvironmentHelper.h"
#include "framework/helpers/DisplayLevelManager.h"
#include "framework/logging/ULog.h"
#include "framework/scenes/SceneChecker.h"
#include "messaging/notifications/GameNotifications.h"
#include "shell/consent/UpgradeCheck.h"
#include "shell/crosspromotion/CrossPromotionCheck.h"
#include "shell/rating/RateHandler.h"

namespace {

bool IsRemoteConfigReady() {
  return RemoteConfig::IsCreated() && RemoteConfig::Instance()->IsReady();
}

/// `Text.Fit`.
constexpr int kTextFit = 3;

}  // namespace

QQmlListProperty<QQuickItem> DashboardManager::CashOutUnavailableButtonsList() {
  return WeakListProperty(this, CashOutUnavailableButtons);
}
QQmlListProperty<QQuickItem> DashboardManager::CashOutButtonsList() {
  return WeakListProperty(this, CashOutButtons);
}
QQmlListProperty<QQuickItem> DashboardManager::CashOutNotEnoughPointsList() {
  return WeakListProperty(this, CashOutNotEnoughPoints);
}
QQmlListProperty<QQuickItem> DashboardManager::CashOutProcessingList() {
  return WeakListProperty(this, CashOutProcessing);
}
QQmlListProperty<QQuickItem> DashboardManager::CashOutCompleteList() {
  return WeakListProperty(this, CashOutComplete);
}
QQmlListProperty<QQuickItem> DashboardManager::CashOutPendingReviewList() {
  return WeakListProperty(this, CashOutPendingReview);
}
QQmlListProperty<QQuickItem> DashboardManager::CashOutTimersList() {
  return WeakListProperty(this, CashOutTimers);
}
QQmlListProperty<QQuickItem> DashboardManager::CashOutResetTimeList() {
  return WeakListProperty(this, CashOutResetTime);
}

void DashboardManager::OnCreate() {
  Console::Log("DashboardManager: Awake() start");
  SingleInstance::OnCreate();
  _userDataManager = UserDataManager::Instance();
  _multiplierTimerText = {MultiplierTimer};
  _playButtonTimerText = {TimerText};
  RateHandler::EnsureCreated();
  // The feed starts its downloads on its own.
  CrossPromotionCheck::EnsureCreated();
  DisplayLevelManager::SetAnalyticsKeys();
  Console::Log("DashboardManager: Awake() end");
}

void DashboardManager::OnStart() {
  StartRoutine(StartUp());
}

Routine DashboardManager::StartUp() {
  ULog::Log("DashboardManager: Initializing for [" + GameConfig::GameName() + "]");
  FirstLoad = true;
  if (VersionText) VersionText->setProperty("text", "V" + Application::Version());
  ULog::Log("DashboardManager: Wait for Remote Config to be ready...");
  co_await Wait::Until(IsRemoteConfigReady);

  ULog::Log("DashboardManager: Fetch latest remote configs...");
  RemoteConfig::Instance()->UpdateConfigs();
  ConfigureStagingLabel();
  // It checks by itself, and goes with this dashboard.
  SceneObject::AddComponent<UpgradeCheck>(Item());
  Console::Log("DashboardHandler: Play again notification");
  GameNotifications::Schedule(NotificationId::ComePlayAgain, Time::LocalNow().addDays(3));
  FirstSetupUI();
}

void DashboardManager::OnDisable() {
  UnsubscribeEvents();
}

void DashboardManager::OnDestroy() {
  // Alerts and the user data manager outlive this dashboard: a recovery that it leaves open is closed here, so that
  // no alert offers what a dashboard that is gone would have done, and no fetch waits for it for ever. Silenced
  // first, or the fetch that ends here would resume this dashboard's own setup.
  Owner::Silence(this);
  for (const auto& [id, alert] : std::exchange(_ownAlerts, {})) alert.Dismiss();
  for (const ConfigSource& tcs : std::exchange(_openRecoveries, {})) tcs.SetResult(nullptr);
  SingleInstance::OnDestroy();
}

void DashboardManager::ConfigureStagingLabel() {
  const bool isTestScenario = TestLoops::IsTestScenario();
  if (!EnvironmentHelper::IsStaging() && !EnvironmentHelper::IsEmulated() && !isTestScenario) {
    return SceneObject::SetActive(StagingLabel, false);
  }
  if (!StagingLabel || StagingLabel->metaObject()->indexOfProperty("text") < 0) return;

  SceneObject::SetActive(StagingLabel, true);
  const QString environment = EnumName(EnvironmentHelper::Environment());
  StagingLabel->setProperty(
      "text", isTestScenario ? Format("{0}\nSCENARIO {1}", environment, TestLoops::ScenarioNum()) : environment);
  StagingLabel->setEnabled(false);
  StagingLabel->setProperty("fontSizeMode", kTextFit);
  if (EnvironmentHelper::IsEmulated()) StagingLabel->setProperty("color", QColor(Qt::blue));
}

void DashboardManager::ShowLoadingScreen(bool show) {
  ULog::Log(Format("DashboardManager: Toggled loading screen to {0}", show));
  if (show || !FirstLoad) return;
  Console::Log("Hide Loading");
  FirstLoad = false;
  // Its "Log out" would sign out a player whose dashboard works.
  WithdrawFirstLoadOffer();
  StartRoutine(HideLoadingScreen());
}

Routine DashboardManager::HideLoadingScreen() {
  for (;;) {
    ULog::Log("DashboardManager: Hide loading screen");
    UIMessages::Send(Constants::Events::ON_HIDE_LOADING_SCREEN);
    co_await Wait::Seconds(kLoadingScreenCheckSeconds);

    // After a press of play the loading screen is wanted for the game.
    if (!SceneChecker::SceneLoaded(SceneChecker::kLoading) || HasClickedPlay) {
      ULog::Log("DashboardManager: Loading screen has successfully unloaded!");
      co_return;
    }
    if (_numLoadingRetries < kMaxLoadingScreenRetries) {
      ULog::LogError("DashboardManager: Loading screen is still active - retrying...");
      ++_numLoadingRetries;
      continue;
    }
    ULog::Log("DashboardManager: Loading screen force unload");
    _numLoadingRetries = 0;
    Scenes::Unload(SceneChecker::kLoading);
    co_return;
  }
}

#include "moc_DashboardManager.cpp"
