#include "accounts/settings/DebuggerHandler.h"

#include "ads/mediator/AdMediator.h"
#include "ads/quality/AdQualityMediator.h"
#include "backend/auth/IProxyUser.h"
#include "backend/shared_sign_in/SharedSignIn.h"
#include "data/config/GameConfig.h"
#include "engine/scene/SceneObject.h"
#include "framework/environment/EnvironmentHelper.h"
#include "framework/helpers/DisplayLevelManager.h"
#include "framework/logging/ULog.h"
#include "framework/tasks/TaskExtensions.h"
#include "platform/AdMediation.h"
#include "platform/AdQuality.h"
#include "shell/alerts/Alert.h"

bool DebuggerHandler::IsQaBuild() {
  return Application::Build().isDebug || EnvironmentHelper::IsStaging();
}

bool DebuggerHandler::IsLevelChangerAvailable() {
  return GameConfig::HasLevels() && IsQaBuild();
}

bool DebuggerHandler::ShouldShowDebuggerContainer() {
  return IsMediationDebuggerAvailable() || IsAdQualityDebuggerAvailable() || IsSignOutButtonAvailable() ||
         IsLevelChangerAvailable();
}

void DebuggerHandler::OnEnable() {
  SceneObject::SetActive(devSettingsContainer, ShouldShowDebuggerContainer());
  SceneObject::SetActive(mediationDebuggerContainer, IsMediationDebuggerAvailable());
  SceneObject::SetActive(adQualityDebuggerContainer, IsAdQualityDebuggerAvailable());
  SceneObject::SetActive(levelChangerContainer, IsLevelChangerAvailable());
  SceneObject::SetActive(signOutButtonContainer, IsSignOutButtonAvailable());
}

void DebuggerHandler::ShowError(const QString& message) {
  Alert("Error", message, true).SetPositiveButton(Alert::kDEFAULT_OKAY_BUTTON).Show();
}

void DebuggerHandler::OpenMediationDebugger() {
  if (!IsMediationDebuggerAvailable()) return ShowError("The mediation debugger is not available in this build.");
  if (!AdMediator::IsReady()) return ShowError("Ad Mediator hasn't initialized");
  AdMediation::Get().ShowMediationDebugger();
}

void DebuggerHandler::OpenAdQualityDebugger() {
  if (!IsAdQualityDebuggerAvailable()) return ShowError("The ad quality debugger is not available in this build.");
  if (AdQualityMediator::State() != AdQualityMediator::InitializationState::Initialized) {
    return ShowError("The ad quality SDK has not initialized yet.");
  }
  AdQuality::Get().ShowIntegrationDashboard();
}

void DebuggerHandler::SignOutOfEverything() {
  TaskExtensions::FireAndForget(SignOutOfEverythingAsync());
}

Task<> DebuggerHandler::SignOutOfEverythingAsync() {
  ULog::LogWarning("Signing out of all accounts...");
  // Each sign-out goes on whether the other worked.
  if (const auto local = co_await Auth::User().SignOutAsync().Settled(); !local.Succeeded()) {
    ULog::LogError("failed to sign out local user");
  }
  if (const auto others = co_await SharedSignIn::SignOutOtherAccountsAsync(kSIGN_OUT_EVERYTHING_UID).Settled();
      !others.Succeeded()) {
    ULog::LogError("failed to sign out of other accounts");
  }
}

void DebuggerHandler::ChangeLevel(int levelDelta) {
  if (!IsLevelChangerAvailable()) return ULog::LogError("Level changer is not available in this build configuration.");
  DisplayLevelManager::SetCurrentLevel(DisplayLevelManager::CurrentLevel() + levelDelta);
  if (levelDisplayLabel) {
    levelDisplayLabel->setProperty("text", Format("Level: {0}", DisplayLevelManager::CurrentLevel()));
  }
}

#include "moc_DebuggerHandler.cpp"
