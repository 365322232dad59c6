#include "backend/startup/BackendManager.h"

#include "backend/auth/Auth.h"
#include "backend/crash_keys/CrashReportKeys.h"
#include "backend/functions/CloudFunctions.h"
#include "backend/remote_config/RemoteConfig.h"
#include "backend/shared_sign_in/SharedSignIn.h"
#include "backend/startup/Tracking.h"
#include "data/android/AndroidExitReasonReporter.h"
#include "engine/tasks/Wait.h"
#include "engine/time/Time.h"
#include "framework/environment/AppUtil.h"
#include "framework/environment/EnvironmentHelper.h"
#include "framework/tasks/ComponentExtensions.h"
#include "framework/tasks/TaskExtensions.h"
#include "shell/alerts/Alert.h"
#include "shell/consent/PrivacyManager.h"
#include "shell/consent/TermsAgreement.h"
#include "shell/network/CheckNetworkHandler.h"

namespace {

/// How long a wait for readiness may take, online, before it says so.
constexpr double kLongWaitSeconds = 15;

/// Static, so that it is read without an instance and outlives one.
struct StartupState {
  bool isCheckingDependencies = true;
  bool backendReady = false;
  BackendManager::InitState currentState = BackendManager::InitState::HasNotStarted;
  double startTimeOfCurrentState = 0;
};

StartupState& S() {
  static StartupState state;
  return state;
}

double Now() {
  return Time::Now(TimeBase::Real);
}

bool IsOffline() {
  return !CheckNetworkHandler::IsConnectedOnDemand();
}

/// The step's own failure reaches the sequence unchanged.
template <class T>
Task<T> Timed(Task<T> step, const QString& label) {
  return TaskExtensions::MeasureTime(std::move(step), label);
}

}  // namespace

const ULogPrefixer& BackendManager::Log() {
  static const ULogPrefixer log = ULogPrefixer::Get<BackendManager>();
  return log;
}

bool BackendManager::IsReady(bool forceCreation) {
  if (IsShuttingDown() || !Application::IsPlaying()) return false;
  if (forceCreation) EnsureCreated();
  return S().backendReady;
}

Task<> BackendManager::WaitForReadyAsync(CancellationToken cancelToken, bool forceCreation) {
  const CancellationToken exitToken = Application::ExitToken();
  double startWaitTime = Now();
  bool waitedLongTime = false;
  while (!cancelToken.IsCancelled() && Application::IsPlaying() && !exitToken.IsCancelled() &&
         !IsReady(forceCreation)) {
    co_await Wait::NextFrame();
    if (IsOffline()) startWaitTime = Now();
    if (Now() - startWaitTime > kLongWaitSeconds && PrivacyManager::IsTrackingAllowed()) {
      Log().LogWarning("waiting unusually long duration: " + EnumName(CurrentState()));
      startWaitTime = Now();
      waitedLongTime = true;
    }
  }
  cancelToken.ThrowIfCancelled();
  exitToken.ThrowIfCancelled();
  if (waitedLongTime) Log().LogWarning("backend is now ready after waiting an unusually long time");
}

BackendManager::InitState BackendManager::CurrentState() {
  return S().currentState;
}

double BackendManager::TimeSpentInCurrentState() {
  return Now() - S().startTimeOfCurrentState;
}

bool BackendManager::IsCheckingDependencies() {
  return S().isCheckingDependencies;
}

bool BackendManager::IsAppCreated() {
  return !S().isCheckingDependencies && BackendSdk::Get().DefaultApp();
}

void BackendManager::SetCurrentState(InitState state) {
  if (state == S().currentState) return;
  Log().LogVerbose(Format("Spent {0:.2f}s in state {1}", TimeSpentInCurrentState(), S().currentState));
  S().currentState = state;
  S().startTimeOfCurrentState = Now();
  CrashReportKeys::Set(CrashReportKeys::Key::BackendState, EnumName(state));
}

void BackendManager::OnCreate() {
  Singleton::OnCreate();
  if (!WasInitialized()) return;
  FrameworkHooks::Get().isBackendCreated = [] { return IsCreated(); };
  Log().LogLongQueued("checking the backend SDK's dependencies");
  S().isCheckingDependencies = true;
  SetCurrentState(InitState::CheckingDependencies);
  BackendSdk::Get().CheckAndFixDependenciesAsync().OnFinished(
      this, [this](const Task<BackendSdk::DependencyStatus>& check) { OnDependenciesChecked(check); });
}

void BackendManager::OnDependenciesChecked(const Task<BackendSdk::DependencyStatus>& check) {
  if (check.Succeeded() && check.Result() == BackendSdk::DependencyStatus::Available) {
    Console::Log("backend dependencies found; starting up");
    S().isCheckingDependencies = false;
    return InitializeBackendFireAndForget();
  }
  Console::Error(check.Succeeded()
                     ? Format("could not resolve all backend dependencies: {0}", static_cast<int>(check.Result()))
                     : "could not resolve all backend dependencies: " + MessageOf(check.Failure()));
  Alert("Error S4", "Failed to initialize. Please try again.", true)
      .SetPositiveButton("Okay", Owner::App(), AppUtil::ExitGameDueToError)
      .Show();
}

void BackendManager::InitializeBackendFireAndForget() {
  InitializeBackend().OnFinished(Owner::App(), [](const Task<>& sequence) {
    if (sequence.IsCancelled()) return Log().LogWarning("task was canceled");
    if (sequence.Failed()) Log().Log(sequence.Failure(), "InitializeBackendFireAndForget");
  });
}

Task<> BackendManager::InitializeBackend() {
  const ScopedToken lifetime = ComponentExtensions::DestroyedOrExitedCancellationToken(this);
  const CancellationToken token = lifetime.Token();
  BackendApp* const app = BackendSdk::Get().DefaultApp();
  if (!app) Console::Error("the backend has no default app");

  Console::Log("initializing tracking");
  SetCurrentState(InitState::InitTracking);
  co_await Timed(Tracking::InitializeAsync(), "init tracking");
  token.ThrowIfCancelled();

  Console::Log("initializing Cloud Functions");
  SetCurrentState(InitState::InitCloudFunctions);
  co_await Timed(CloudFunctions::InitializeAsync(app), "init cloud functions");
  token.ThrowIfCancelled();

  if (EnvironmentHelper::IsSharedSignInEnabled()) {
    Console::Log("initializing Shared Sign In");
    SetCurrentState(InitState::InitSharedSignIn);
    SharedSignIn::Initialize();
  }

  // A fetch made before sign-in may hold values targeted at no user or at the previous one.
  const bool needForcedRefresh =
      RemoteConfig::IsCreated() && RemoteConfig::Instance()->IsServerRemoteConfigInitialized();

  SetCurrentState(InitState::InitAuth);
  Console::Log("initializing Auth");
  co_await Timed(Auth::InitializeAsync(app), "init auth");
  token.ThrowIfCancelled();

  Console::Log("initializing Remote Config");
  SetCurrentState(InitState::InitRemoteConfig);
  RemoteConfig* const remoteConfig = co_await Timed(RemoteConfig::WaitForReadyAsync(), "init remote config");
  token.ThrowIfCancelled();
  if (needForcedRefresh) {
    Log().LogWarning("Forcing refresh of Remote Config due to possibly stale user-targeted parameters");
    co_await Timed(remoteConfig->UpdateConfigsAsync(), "forced refresh of remote config");
    token.ThrowIfCancelled();
  }

  Console::Log("Remote Config initialized");
  if (!TermsAgreement::AreTermsAgreed()) Console::Log("waiting for Terms Agreement");
  co_await Timed(TermsAgreement::WaitForTermsAgreementAsync(), "wait for terms agreement");
  token.ThrowIfCancelled();

  co_await Wait::NextFrame();
  token.ThrowIfCancelled();

  SetCurrentState(InitState::Ready);
  S().backendReady = true;
  Log().Log(Format("backend is ready after {0:.2f}s", Now()));
  AndroidExitReasonReporter::CheckAndReportUnusualExits();
}

#include "moc_BackendManager.cpp"
