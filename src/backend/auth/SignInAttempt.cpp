// Every change of the signed-in account runs through one attempt behind the sign-in lock, with a way back to the
// previous account and one identity update at the end. Also the shared sign-in entry points.
#include "backend/auth/AuthState.h"
#include "backend/crash_keys/CrashReportKeys.h"
#include "backend/shared_sign_in/SharedSignIn.h"
#include "backend/startup/BackendUtil.h"
#include "data/identifiers/UserTrackingManager.h"
#include "framework/environment/AppUtil.h"
#include "framework/environment/EnvironmentHelper.h"
#include "framework/logging/ULog.h"
#include "framework/tasks/TaskExtensions.h"
#include "framework/tasks/TaskUtil.h"
#include "framework/threading/ThreadDetect.h"

namespace {

constexpr int kFallbackAttempts = 5;
constexpr double kFallbackBackoffSeconds = 0.5;

/// Sets a flag for as long as it lives, and then puts the earlier value back.
class FlagRestorer {
 public:
  FlagRestorer(bool& flag, bool value) : _flag(flag), _earlier(std::exchange(flag, value)) {}
  ~FlagRestorer() { _flag = _earlier; }
  Q_DISABLE_COPY_MOVE(FlagRestorer)

 private:
  bool& _flag;
  bool _earlier;
};

bool IsStandard(const Auth::UserSnapshot& user) {
  return user.IsAuthenticated && !user.IsLimitedAccount;
}

}  // namespace

Task<Auth::IProxyUser*> Auth::AttemptSignInAsync(SignInFunction signInFunc, bool waitForAuthReady,
                                                 bool waitForSemaphore, bool mintFallbackToken) {
  const CancellationToken cancelToken = Application::ExitToken();
  if (waitForAuthReady) {
    co_await WaitForAuthReadyAsync();
  } else {
    while (!S().auth) {
      co_await Wait::NextFrame();
      cancelToken.ThrowIfCancelled();
    }
  }
  cancelToken.ThrowIfCancelled();
  UserSnapshot initialUser = User().Snapshot();
  QString fallbackAuthToken;

  std::optional<Registration> held;
  std::exception_ptr failure;
  bool restored = false;
  try {
    if (waitForSemaphore) {
      held = co_await S().signInSemaphore.Acquire(cancelToken);
      // The identity that the previous holder left behind is where this attempt starts.
      initialUser = User().Snapshot();
    }
    co_await BackendUtil::WaitForNetworkAccessAsync("AttemptSignInAsync", cancelToken);
    cancelToken.ThrowIfCancelled();
    if (InternalUser() && mintFallbackToken) {
      Log().Log("minting custom token for fallback");
      fallbackAuthToken = co_await MintAuthTokenForCurrentUserAsync(cancelToken);
      Log().Log("custom token stored for fallback");
    }
    cancelToken.ThrowIfCancelled();
    if (InternalUser()) {
      Log().LogVerbose("signing out current user");
      co_await SignOutCurrentBackendUserWithoutEventAsync(cancelToken);
    }

    S().suppressIdentityEvents = true;
    Log().LogVerbose("signing in using provided function");
    co_await signInFunc();
    cancelToken.ThrowIfCancelled();
    Log().LogVerbose("waiting a frame for the service's state notices, while they are suppressed");
    co_await Wait::NextFrame();
    cancelToken.ThrowIfCancelled();

    const bool newAccountIsStandard = User().IsAuthenticated() && !User().IsLimitedAccount();
    const bool switchedBetweenStandardAccounts = newAccountIsStandard && IsStandard(initialUser);
    Log().LogVerbose("retrieving corrected uid");
    const QString uid = co_await GetCorrectedUserId();

    if (newAccountIsStandard && !switchedBetweenStandardAccounts && EnvironmentHelper::IsLimitedAccountEnabled()) {
      restored = co_await LinkGuestOrGoBack(fallbackAuthToken, initialUser.UncorrectedUserId, cancelToken);
    } else if (switchedBetweenStandardAccounts) {
      Log().LogVerbose("switched between standard accounts; signing out other accounts");
      ULog::LogEvent("account_event",
                     {{"event_type", "SWITCHED_ACCOUNTS"}, {"app_bundle_id", Application::Identifier()}, {"uid", uid}});
      if (EnvironmentHelper::IsSharedSignInEnabled()) co_await RemoteSignOutOfAllAccountsOtherThan(uid);
    }
    if (!restored) Log().LogVerbose("sign in sequence successful");
  } catch (...) {
    failure = std::current_exception();
  }

  if (failure) failure = co_await RecoverFromFailedSignIn(failure, fallbackAuthToken, initialUser.UncorrectedUserId);

  S().suppressIdentityEvents = false;
  const auto condition =
      User().IsSame(&initialUser) ? IdentityChangedEmitCondition::IfChanged : IdentityChangedEmitCondition::ForceEmit;
  co_await S().user.UpdateCurrentUserAsync(condition);
  held.reset();
  if (failure) std::rethrow_exception(failure);
  co_return &User();
}

Task<bool> Auth::LinkGuestOrGoBack(QString fallbackAuthToken, QString originalUid, CancellationToken cancelToken) {
  Log().Log("attempting to link limited account");
  const AccountLinkResult linkResult = co_await AttemptLinkAsync(cancelToken);
  if (co_await AskUserToConfirmSignInIfNeeded(linkResult, cancelToken)) {
    if (linkResult.RequestConfirmation) UserTrackingManager::SetLuid({}, true);
    cancelToken.ThrowIfCancelled();
    co_return false;
  }
  Log().LogWarning("link attempt failed; signing back in to original account");
  if (fallbackAuthToken.isEmpty()) {
    // A guest without a backend account left nothing to sign back in to: the guest is where it began.
    co_await SignOutCurrentBackendUserWithoutEventAsync(cancelToken);
    Log().Log("returned to the limited account");
  } else if (co_await SignBackInWithFallbackTokenAsync(fallbackAuthToken)) {
    Log().Log("original account " + originalUid + " restored");
  }
  cancelToken.ThrowIfCancelled();
  co_return true;
}

Task<std::exception_ptr> Auth::RecoverFromFailedSignIn(std::exception_ptr failure, QString fallbackAuthToken,
                                                       QString originalUid) {
  if (!Application::IsPlaying() && ErrorAs<CancelledError>(failure)) {
    Console::Warning("sign in attempt cancelled");
    co_return nullptr;
  }
  if (fallbackAuthToken.isEmpty()) {
    Log().Log("no fallback token available");
    co_return failure;
  }
  Log().LogWarning("sign in attempt failed; using fallback token");
  const Task<bool> signedBackIn = co_await SignBackInWithFallbackTokenAsync(fallbackAuthToken).Settled();
  if (signedBackIn.Succeeded() && signedBackIn.Result()) Log().Log("original account " + originalUid + " restored");
  co_return failure;
}

Task<Auth::IProxyUser*> Auth::SignInWithCustomTokenAsync(QString token, bool waitForAuthReady,
                                                         bool waitForSignInSemaphore) {
  if (token.isEmpty()) throw ArgumentNullError("token");
  const auto signIn = [token]() -> Task<> {
    ThreadDetect::ThrowIfNotMainThread();
    Log().Log("Signing in user with custom token");
    return RunServiceSignIn(S().auth->SignInWithCustomTokenAsync(token));
  };
  return AttemptSignInAsync(signIn, waitForAuthReady, waitForSignInSemaphore, true);
}

Task<> Auth::RunServiceSignIn(Task<std::shared_ptr<AuthUser>> signIn) {
  const auto done = co_await signIn.Settled();
  if (done.Succeeded()) co_return;
  if (!done.Failure()) throw Error("unknown exception");
  throw AggregateError({done.Failure()});
}

template <class T>
Task<T> Auth::AcquireSemaphoreThen(std::function<Task<T>()> operation, QString operationName) {
  ThreadDetect::ThrowIfNotMainThread();
  const CancellationToken cancelToken = Application::ExitToken();
  Log().LogVerboseQueued("waiting for semaphore for operation " + operationName);
  const Registration held = co_await S().signInSemaphore.Acquire(cancelToken);
  Log().LogVerboseQueued("acquired semaphore for operation " + operationName);
  cancelToken.ThrowIfCancelled();
  if constexpr (std::is_void_v<T>) {
    co_await operation();
  } else {
    co_return co_await operation();
  }
}

template Task<> Auth::AcquireSemaphoreThen(std::function<Task<>()>, QString);
template Task<Auth::IProxyUser*> Auth::AcquireSemaphoreThen(std::function<Task<IProxyUser*>()>, QString);

Task<> Auth::SignOutCurrentBackendUserWithoutEventAsync(CancellationToken cancelToken) {
  if (!S().auth) throw InvalidOperationError("must initialize auth before you can do this");
  if (!InternalUser()) co_return;
  S().suppressIdentityEvents = true;
  // Cleared rather than put back, however this ends: the attempt sets it again itself.
  const Registration clear([] { S().suppressIdentityEvents = false; });
  S().auth->SignOut();
  do {
    co_await Wait::NextFrame();
    cancelToken.ThrowIfCancelled();
  } while (Application::IsPlaying() && InternalUser());
}

Task<bool> Auth::SignBackInWithFallbackTokenAsync(QString customAuthToken) {
  ThreadDetect::ThrowIfNotMainThread();
  if (customAuthToken.isEmpty()) throw ArgumentNullError("customAuthToken");
  const CancellationToken cancelToken = Application::ExitToken();
  const FlagRestorer suppressed(S().suppressIdentityEvents, true);
  const bool attemptedOnFocus = SharedSignIn::ShouldAttemptOnAppFocus();
  SharedSignIn::EnableAttemptOnAppFocus(false);

  const auto attempt = [customAuthToken, cancelToken]() -> Task<> {
    return [](QString token, CancellationToken cancel) -> Task<> {
      cancel.ThrowIfCancelled();
      co_await BackendUtil::WaitForNetworkAccessAsync("SignBackInWithFallbackTokenAsync", cancel);
      cancel.ThrowIfCancelled();
      co_await S().auth->SignInWithCustomTokenAsync(token);
    }(customAuthToken, cancelToken);
  };
  const Task<> signedBackIn = co_await TaskUtil::CreateRetryableTask(
                                  attempt, "SignBackInWithFallbackTokenAsync", kFallbackAttempts, cancelToken,
                                  {.backoffBaseSeconds = kFallbackBackoffSeconds,
                                   .onAttemptFailed =
                                       [](int attemptIndex, const std::exception_ptr& error) {
                                         Log().LogWarningQueued(Format("fallback sign in attempt {0} failed: {1}",
                                                                       attemptIndex, MessageOf(error)));
                                       }})
                                  .Settled();
  if (signedBackIn.Failed()) {
    Log().LogErrorQueued("fallback sign in attempts exhausted! Giving up.");
    Log().LogError("unexpectedly unable to sign back in to original account!");
    if (InternalUser()) S().auth->SignOut();
  }
  SharedSignIn::EnableAttemptOnAppFocus(attemptedOnFocus);
  if (signedBackIn.IsCancelled()) signedBackIn.Result();
  co_return signedBackIn.Succeeded();
}

Task<> Auth::RemoteSignOutOfAllAccountsOtherThan(QString uid) {
  CrashReportKeys::Set(CrashReportKeys::Key::SharedSignInState, "sign_out_remote_accounts");
  const Task<> signedOut = co_await SharedSignIn::SignOutOtherAccountsAsync(uid).Settled();
  CrashReportKeys::Unset(CrashReportKeys::Key::SharedSignInState);
  if (signedOut.IsCancelled()) signedOut.Result();
  if (signedOut.Failed()) Log().LogError("failed to sign out other accounts: " + MessageOf(signedOut.Failure()));
}

Task<bool> Auth::AttemptSharedSignInAsync(std::shared_ptr<CancellationSource> cts) {
  ThreadDetect::ThrowIfNotMainThread();
  if (!EnvironmentHelper::IsSharedSignInEnabled()) co_return false;
  Log().LogVerboseQueued("attempting shared sign in");
  SetCurrentSubstate(Substate::SharedSignIn);
  const Task<bool> attempt =
      co_await TaskExtensions::MeasureTime(
          SharedSignIn::AttemptSharedSignInTask(CancellationSource::Linked({cts->Token()})), "attempt shared sign in")
          .Settled();
  if (attempt.IsCancelled()) attempt.Result();
  if (attempt.Failed()) {
    Log().LogErrorQueued("shared sign in attempt failed: " + MessageOf(attempt.Failure()));
    co_return false;
  }
  if (attempt.Result() && InternalUser()) {
    const Task<> updated = co_await S().user.UpdateCurrentUserAsync(IdentityChangedEmitCondition::IfChanged).Settled();
    if (updated.IsCancelled()) updated.Result();
    if (updated.Succeeded()) co_return true;
    Log().LogErrorQueued("shared sign in attempt failed: " + MessageOf(updated.Failure()));
    co_return false;
  }
  Log().LogWarningQueued("shared sign in attempt failed");
  co_return false;
}

void Auth::MaybeTrySharedSignInOnFocusChanged(bool hasFocus) {
  const bool isDevelopment = Application::Build().isDebug;
  const auto note = [isDevelopment](const char* line) {
    if (isDevelopment) Console::Log(line);
  };
  const auto warn = [isDevelopment](const char* line) {
    if (isDevelopment) Console::Warning(line);
  };
  if (!hasFocus) return;
  if (!S().authReady) return note("auth not ready; ignore focus event");
  if (!SharedSignIn::ShouldAttemptOnAppFocus()) return warn("focus event suppressed");
  if (!User().IsLimitedAccount()) return note("not a limited account; ignore focus event");
  if (S().disableSignIn) return warn("sign in disabled; focus event suppressed");
  AttemptToEnsureSignedInAsync(false, EnvironmentHelper::IsSharedSignInEnabled(),
                               EnvironmentHelper::IsLimitedAccountEnabled(), false)
      .OnFinished(Owner::App(), [](const Task<>& ensured) {
        if (!ensured.Succeeded()) {
          Log().LogErrorQueued("failed to ensure signed in on focus gained: " + MessageOf(ensured.Failure()));
        }
      });
}
