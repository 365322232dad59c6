/*
 * Waits for the backend, asks a cloud function about this version, and leaves the answer in the
 * static shouldBlockUser, which OnUpdate turns into an alert. The flag links the two halves: the
 * call may end when no component is alive, and the next one to update picks it up.
 */
#include "shell/consent/UpgradeCheck.h"

#include "backend/functions/CloudFunctions.h"
#include "backend/startup/BackendManager.h"
#include "data/config/GameConfig.h"
#include "engine/Application.h"
#include "engine/tasks/Wait.h"
#include "framework/environment/AppUtil.h"
#include "framework/logging/ULog.h"
#include "framework/server/DictionaryExtensions.h"
#include "framework/tasks/TaskExtensions.h"
#include "platform/UrlOpener.h"
#include "shell/alerts/Alert.h"

namespace {

constexpr auto kAnswerKey = "requiresUpgrade";

bool RequiresUpgrade(const Json& resultData) {
  DictionaryExtensions::LogIfMissingKeys(resultData, "UpgradeCheck::CheckForUpgradeAsync: resultData", {kAnswerKey});
  // The call above is for the log; this check is what stops, and the const operator[] below needs
  // the key to exist.
  if (!resultData.is_object() || !resultData.contains(kAnswerKey)) {
    throw KeyNotFoundError(QString("the answer lacks ") + kAnswerKey);
  }
  const Json& answer = resultData[kAnswerKey];
  // Nothing is converted: 1 or "true" throws, which CheckForUpgradeAsync catches as a failed
  // check.
  if (!answer.is_boolean()) throw InvalidCastError(QString(kAnswerKey) + " is not a truth value");
  return answer.get<bool>();
}

}  // namespace

void UpgradeCheck::OnCreate() {
  Console::Log("UpgradeCheck: Awake()", this);
}

void UpgradeCheck::OnStart() {
  StartRoutine(CheckOnceBackendIsReady());
}

Routine UpgradeCheck::CheckOnceBackendIsReady() {
  Console::Log("UpgradeCheck: Start()", this);
  AppVersion = Application::Version();
  co_await Wait::Until([] { return BackendManager::IsReady(true); });
  CheckForUpgradeFireAndForget();
}

void UpgradeCheck::CheckForUpgradeFireAndForget() {
  TaskExtensions::FireAndForget(CheckForUpgradeAsync(AppVersion));
}

// The version is copied into the coroutine, which may outlive the component whose AppVersion it
// was given.
Task<> UpgradeCheck::CheckForUpgradeAsync(QString appVersion) {
  ULog::Log("UpgradeCheck.CheckForUpgrade()");
  const auto request = std::make_shared<Json>(Json{{"appVersion", appVersion}});
  const auto call = co_await CloudFunctions::CallHttpsFunctionAsync(UpgradeCheckFunc, request).Settled();
  if (call.IsCancelled()) {
    ULog::LogWarning("Upgrade check was cancelled.");
    co_return;
  }
  try {
    const bool requiresUpgrade = RequiresUpgrade(call.Result().Data);
    ULog::Log(QString("App Requires upgrade? ") + (requiresUpgrade ? "True" : "False"));
    // Written only after a readable answer; a cancelled or failed call leaves the earlier value.
    shouldBlockUser = requiresUpgrade;
  } catch (...) {
    // The player is let in: an outage of the check must not lock everybody out.
    ULog::LogError("Failed to perform upgrade check. " + MessageOf(std::current_exception()));
  }
}

void UpgradeCheck::OnUpdate() {
  if (!shouldBlockUser) return;
  ULog::LogFormat("Application version running {0}. Requires upgrade!", AppVersion);
  BlockUser();
  // Cleared because the flag is static: a later component would otherwise show the alert again for
  // the same answer.
  shouldBlockUser = false;
  SetEnabled(false);
}

void UpgradeCheck::BlockUser() {
  ULog::LogWarning("UpgradeCheck.BlockUser() - forcing user to upgrade");
  Alert("Upgrade Required", "Your build is out of date. Please upgrade to the latest version before continuing.", true)
      .SetPositiveButton("OK", Owner::App(), ShowAppListing)
      .Show();
}

void UpgradeCheck::ShowAppListing() {
  UrlOpener::Get().OpenUrl(QUrl(GameConfig::RateURL()));
  AppUtil::ExitGame();
}

#include "moc_UpgradeCheck.cpp"
