#include "backend/startup/Tracking.h"

#include "backend/crash_keys/CrashReportKeys.h"
#include "data/identifiers/UserTrackingManager.h"
#include "devtools/test_loops/TestLoops.h"
#include "engine/tasks/Tasks.h"
#include "framework/environment/EnvironmentHelper.h"
#include "framework/logging/ULogPrefixer.h"
#include "framework/tasks/TaskExtensions.h"
#include "platform/Analytics.h"
#include "platform/CrashReporter.h"
#include "platform/PushMessaging.h"
#include "shell/consent/TermsAgreement.h"

namespace Tracking {
namespace {

struct State {
  std::optional<QString> backendInstanceId;
  std::optional<QString> backendPseudoId;
  bool analyticsEnabled = false;
  bool isListeningForTokens = false;
};

State& S() {
  static State state;
  return state;
}

const ULogPrefixer& Log() {
  static const auto log = ULogPrefixer::Get("Tracking");
  return log;
}

void LogUnlessCancelled(const std::exception_ptr& error, const QString& source) {
  if (ErrorAs<CancelledError>(error)) return Log().LogWarningQueued(source + ": operation was canceled");
  Log().LogQueued(error, source, false, true);
}

void SetAnalyticsEnabled(bool tf) try {
  CrashReporter::Get().SetCollectionEnabled(tf);
  Analytics::Get().SetAnalyticsCollectionEnabled(tf);
  S().analyticsEnabled = tf;
  Log().LogQueued(tf ? "crash collection and analytics are now enabled"
                     : "crash collection and analytics are now disabled");
} catch (...) {
  LogUnlessCancelled(std::current_exception(), "SetAnalyticsEnabled");
}

void OnPushTokenReceived(const QString& token) {
  S().backendInstanceId = token;
  // The token is a credential of this installation: it is stored, never logged.
  Log().LogLongQueued("instance id set");
}

Task<> GetPushTokenAsync() try {
  if (S().backendInstanceId || EnvironmentHelper::IsIos()) co_return;
  Log().LogQueued("fetching push token");
  const QString token = co_await PushMessaging::Get().GetTokenAsync();
  Log().LogLongQueued("retrieved push token");
  S().backendInstanceId = token;
} catch (...) {
  if (TestLoops::IsTestScenario()) {
    Log().LogLongQueued("failed, but in test scenario - ignore failure");
    S().backendInstanceId = QString();
  } else {
    Log().LogQueued(std::current_exception(), "GetPushTokenAsync", false, true);
  }
}

Task<> GetBackendPseudoIdAsync() try {
  if (S().backendPseudoId) co_return;
  const CancellationToken exitToken = Application::ExitToken();
  Log().LogQueued("fetching pseudo id");
  const QString pseudoId = co_await Analytics::Get().GetAnalyticsInstanceIdAsync();
  exitToken.ThrowIfCancelled();
  if (pseudoId.isEmpty()) co_return Log().LogErrorQueued("pseudo id is null or empty");
  S().backendPseudoId = pseudoId;
  Log().LogQueued("pseudo id is " + pseudoId);
} catch (...) {
  LogUnlessCancelled(std::current_exception(), "GetBackendPseudoIdAsync");
}

void ListenForTokens() {
  if (std::exchange(S().isListeningForTokens, true)) return;
  PushMessaging::Get().TokenReceived.Subscribe(Owner::App(), OnPushTokenReceived);
  PushMessaging::Get().SetTokenRegistrationOnInitEnabled(true);
}

}  // namespace

Task<> InitializeAsync() {
  Log().LogQueued("initializing");
  CrashReporter::Get().SetReportUncaughtExceptionsAsFatal(true);
  CrashReportKeys::Initialize();
  if (!TermsAgreement::AreTermsAgreed()) SetAnalyticsEnabled(false);

  co_await TaskExtensions::MeasureTime(UserTrackingManager::Instance()->WaitForReadyAsync(),
                                       "wait for user tracking ready");
  TermsAgreement::AgreedImmediate([] { TaskExtensions::FireAndForget(AllowInitializationAsync()); });
  Log().LogQueued("initialized");
}

Task<> AllowInitializationAsync() try {
  Log().LogQueued("terms are agreed; allow initialization");
  SetAnalyticsEnabled(true);
  ListenForTokens();
  const Task<> token = TaskExtensions::MeasureTime(GetPushTokenAsync(), "fetch push token");
  const Task<> pseudoId = TaskExtensions::MeasureTime(GetBackendPseudoIdAsync(), "fetch pseudo id");
  co_await TaskExtensions::MeasureTime(Tasks::WhenAll(std::vector{token, pseudoId}), "fetch tracking ids");
} catch (const CancelledError&) {
  Console::Warning("Tracking: initialization was canceled");
} catch (...) {
  Log().Log(std::current_exception(), "TrackingInitializeAsync", false, true);
}

std::optional<QString> BackendInstanceId() {
  return S().backendInstanceId;
}

std::optional<QString> BackendPseudoId() {
  return S().backendPseudoId;
}

bool AnalyticsEnabled() {
  return S().analyticsEnabled;
}

}  // namespace Tracking
