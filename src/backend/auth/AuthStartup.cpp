// Auth's start-up, the sequence that makes sure somebody is signed in, the auth-state handler and readiness.
#include "backend/auth/AuthState.h"
#include "backend/crash_keys/CrashReportKeys.h"
#include "backend/shared_sign_in/SharedSignIn.h"
#include "backend/startup/BackendManager.h"
#include "data/identifiers/UserTrackingManager.h"
#include "framework/FrameworkHooks.h"
#include "framework/environment/EnvironmentHelper.h"
#include "framework/logging/ULog.h"
#include "framework/tasks/TaskExtensions.h"
#include "framework/tasks/TaskUtil.h"
#include "framework/threading/ThreadDetect.h"
#include "platform/BackendSdk.h"

namespace {

constexpr int kReloadAttempts = 3;
constexpr double kReloadBackoffSeconds = 0.5;

bool GuestsEnabled() {
  return EnvironmentHelper::IsLimitedAccountEnabled();
}

bool SharedSignInEnabled() {
  return EnvironmentHelper::IsSharedSignInEnabled();
}

Task<> Frames(int count) {
  for (int frame = 0; frame < count; ++frame) co_await Wait::NextFrame();
}

}  // namespace

Task<> Auth::InitializeAsync(BackendApp* app) {
  // Settling keeps the failure in the task, so the substate and log can record it before Result
  // hands it on to the caller.
  const Task<> steps = co_await InitializeSteps(app).Settled();
  if (steps.Succeeded()) co_return;
  SetCurrentSubstate(Substate::FailedException);
  Log().LogQueued(steps.Failure(), "InitializeAsync");
  steps.Result();
}

Task<> Auth::InitializeSteps(BackendApp* app) {
  const CancellationToken exitToken = Application::ExitToken();
  Log().LogQueued("initializing auth");
  SetCurrentSubstate(Substate::Initializing);
  if (!app) throw InvalidOperationError("there is no backend app to take the authentication service from");
  S().auth = &app->Auth();
  // The hooks ask User() at each call, so they follow later account changes without being set
  // again.
  FrameworkHooks::Get().isUserAuthenticated = [] { return User().IsAuthenticated(); };
  FrameworkHooks::Get().isLimitedAccount = [] { return User().IsLimitedAccount(); };
  SetCurrentSubstate(Substate::AuthCreated);
  Log().LogQueued("auth initialized");

  if (GuestsEnabled()) {
    SetCurrentSubstate(Substate::InitTracker);
    // AttemptToEnsureSignedInAsync awaits this manager's instance, so it has to exist before the
    // sequence runs.
    UserTrackingManager::EnsureCreated();
    co_await Wait::NextFrame();
  }

  SetCurrentSubstate(Substate::WaitingForInitialState);
  // Needs the service pointer set above, since OnAuthStateChanged reports an error without it.
  // Notices that arrive before authReady is set only write the log and the crash key, because
  // UpdateCurrentUserAsync returns at once until then.
  S().auth->StateChanged.Subscribe(Owner::App(), &Auth::OnAuthStateChanged);
  // The service's first notice, with the account it restored or none, has come by then.
  co_await Frames(2);
  SetCurrentSubstate(Substate::InitialStateKnown);

  // A guest account kept from an earlier run cannot stay when guests are disabled: a restored uid
  // such as "abc_L" is signed out here, and the two frames let the service's notice arrive before
  // start-up goes on.
  if (const auto user = InternalUser(); !GuestsEnabled() && user && HasLimitedAccountSuffix(user->UserId())) {
    SetCurrentSubstate(Substate::SigningOutLimitedAccount);
    Log().LogErrorQueued("user is signed in to a limited account uid '" + user->UserId() +
                         "' when limited accounts are disabled! Signing out...");
    S().auth->SignOut();
    co_await Frames(2);
  }
  exitToken.ThrowIfCancelled();

  if (GuestsEnabled()) {
    SetCurrentSubstate(Substate::EnsureSignedIn);
    // With guests enabled, start-up tries shared sign-in on Android only; elsewhere the sequence
    // goes straight to the guest steps.
    const bool shared = EnvironmentHelper::IsAndroid() && SharedSignInEnabled();
    co_await TaskExtensions::MeasureTime(AttemptToEnsureSignedInAsync(true, shared, true, false),
                                         "Auth.InitializeAsync: ensure signed in");
  } else if (SharedSignInEnabled()) {
    SetCurrentSubstate(Substate::SharedSignIn);
    const auto source = std::make_shared<CancellationSource>(CancellationSource::Linked({exitToken}));
    const Task<bool> attempt =
        co_await TaskExtensions::MeasureTime(AttemptSharedSignInAsync(source), "Auth.InitializeAsync: shared sign in")
            .Settled();
    // A failed shared sign-in is logged and start-up carries on, since having no user is a valid
    // state when guests are disabled. The exit check below still stops a start-up that failed
    // because the app is closing.
    if (!attempt.Succeeded()) Log().LogQueued(attempt.Failure(), "InitializeAsync");
  }
  exitToken.ThrowIfCancelled();

  if (SharedSignInEnabled()) Application::FocusChanged.Subscribe(&Auth::MaybeTrySharedSignInOnFocusChanged);
  // Must come before the update below, which would otherwise return without raising anything. It
  // also releases the callers polling in WaitForAuthReadyAsync.
  S().authReady = true;
  SetCurrentSubstate(Substate::Ready);
  SharedSignIn::EnableAttemptOnAppFocus(true);
  // ForceEmit raises the event even when the snapshot has not changed, so listeners get their
  // start-up notice with nobody signed in too.
  co_await TaskExtensions::MeasureTime(S().user.UpdateCurrentUserAsync(IdentityChangedEmitCondition::ForceEmit),
                                       "Auth.InitializeAsync:UpdateCurrentUserAsync");
}

// Start-up must pass `initializing` as true, because authReady is set only after this sequence and
// waiting for it here would never end. A caller that already holds signInSemaphore must pass the
// last flag as true, because the lock is not re-entrant and the caller would wait for itself.
Task<> Auth::AttemptToEnsureSignedInAsync(bool initializing, bool attemptSharedSignIn,
                                          bool signInToLimitedAccountIfNeeded, bool recursiveAndAlreadyHaveSemaphore) {
  ThreadDetect::ThrowIfNotMainThread();
  attemptSharedSignIn = attemptSharedSignIn && SharedSignInEnabled();
  if (!initializing) {
    if (!S().authReady) Console::Log("AttemptToEnsureSignedInAsync: waiting for auth to be ready");
    co_await WaitForAuthReadyAsync();
  }

  SetCurrentSubstate(Substate::WaitingForTracker);
  co_await UserTrackingManager::Instance()->WaitForReadyAsync();
  const CancellationToken exitToken = Application::ExitToken();

  if (S().disableSignIn) {
    ULog::LogError("auth is disabled; cannot sign in. Expecting app to close soon.");
    SetCurrentSubstate(Substate::InfiniteWait);
    // Holds the caller here until the app exits, so that no sign-in is started after
    // DisableAuthFireAndForget.
    co_await TaskExtensions::AsTask(exitToken);
  }

  // Released when this sequence ends, however it ends; a caller that holds the lock already keeps it.
  std::optional<Registration> held;
  if (!recursiveAndAlreadyHaveSemaphore) {
    SetCurrentSubstate(Substate::WaitingForSemaphore);
    held = co_await S().signInSemaphore.Acquire(exitToken);
  }

  // Only start-up refreshes the restored account; later calls, such as those for a uid or token,
  // skip this extra round trip.
  if (initializing && InternalUser() && !recursiveAndAlreadyHaveSemaphore) {
    Log().Log("Reloading user due to initialization");
    co_await ReloadUserOnInitialization(exitToken);
  }

  // A standard account needs nothing more. A guest with a backend user is also done, unless shared
  // sign-in may still replace it: with attemptSharedSignIn false it ends here, with true it goes
  // on to RunSignInSteps.
  if (!User().IsLimitedAccount() || (InternalUser() && !attemptSharedSignIn)) {
    SetCurrentSubstate(Substate::EnsureSignedInComplete);
    co_return;
  }
  co_await RunSignInSteps(attemptSharedSignIn, signInToLimitedAccountIfNeeded);
}

Task<> Auth::RunSignInSteps(bool attemptSharedSignIn, bool signInToLimitedAccountIfNeeded) {
  // Both steps share this source, so cancelling it stops whichever is running, and app exit
  // cancels it as well.
  const auto exitOrCancelSource =
      std::make_shared<CancellationSource>(CancellationSource::Linked({Application::ExitToken()}));
  if (attemptSharedSignIn) {
    SetCurrentSubstate(Substate::SharedSignIn);
    // Shared sign-in comes first because its success makes a guest account unnecessary; false
    // falls through to the guest sequence.
    if (co_await AttemptSharedSignInAsync(exitOrCancelSource)) {
      SetCurrentSubstate(Substate::EnsureSignedInComplete);
      co_return;
    }
  }
  if (signInToLimitedAccountIfNeeded) {
    SetCurrentSubstate(Substate::LimitedAccountSignInSequence);
    co_await LimitedAccountSignInSequenceAsync(exitOrCancelSource);
  }
  SetCurrentSubstate(Substate::EnsureSignedInComplete);
}

// Checks the restored account with the service before start-up relies on it. Exhausted retries are
// logged and not thrown, so a device without a connection can still start with the account it has.
Task<> Auth::ReloadUserOnInitialization(CancellationToken exitToken) {
  SetCurrentSubstate(Substate::ReloadingUser);
  const Task<> reload =
      co_await TaskUtil::CreateRetryableTask(
          &Auth::ReloadUser, "ReloadUser", kReloadAttempts, exitToken,
          {.backoffBaseSeconds = kReloadBackoffSeconds,
           .onRetriesExhausted = [](const AggregateError&) { Log().LogErrorQueued("reload user attempts exhausted!"); },
           .backoffType = TaskUtil::BackoffType::Linear})
          .Settled();
  if (reload.Succeeded()) {
    co_await Wait::NextFrame();
    // The service drops an account whose refresh token it no longer accepts.
    if (!InternalUser()) Log().LogWarning("user's refresh token was invalid and they were signed out");
  } else {
    Log().LogError("failed to reload user on initialization");
  }
  S().suppressIdentityEvents = false;
}

Task<> Auth::ReloadUser() {
  // The user is read again on each attempt, so if the account disappears between retries the next
  // attempt succeeds with nothing to do.
  if (const auto user = InternalUser()) co_await user->ReloadAsync();
}

// Bridges the service's plain callback to a coroutine. Nobody awaits the task, so its failure is
// logged in OnFinished or would go unnoticed.
void Auth::OnAuthStateChanged() {
  if (BackendManager::IsShuttingDown()) return;
  if (!S().auth) return Console::Error("auth state changed but _auth is null");
  HandleAuthStateChanged().OnFinished(Owner::App(), [](const Task<>& handled) {
    if (!handled.Succeeded())
      Log().LogErrorQueued("failed to handle auth state changed: " + MessageOf(handled.Failure()));
  });
}

Task<> Auth::HandleAuthStateChanged() {
  const auto user = InternalUser();
  Log().LogQueued("internal auth state is now " +
                  (user ? "signed in (" + user->UserId() + ")" : QString("signed out")));
  CrashReportKeys::Set(CrashReportKeys::Key::AccountType,
                       !user ? "none" : (User().IsLimitedAccount() ? "limited" : "standard"));
  // Suppress still stores the new snapshot once auth is ready. A change handled that way is
  // therefore not announced by a later IfChanged update, which finds the identity unchanged.
  const bool emits = S().authReady && !S().suppressIdentityEvents;
  co_await S().user.UpdateCurrentUserAsync(emits ? IdentityChangedEmitCondition::IfChanged
                                                 : IdentityChangedEmitCondition::Suppress);
}

Task<> Auth::WaitForAuthReadyAsync() {
  // Returns without suspending when auth is ready. The exit check after each frame ends the wait
  // if the app closes first.
  while (!S().authReady) {
    co_await Wait::NextFrame();
    Application::ExitToken().ThrowIfCancelled();
  }
}

Task<> Auth::WaitForReadyAsync(CancellationToken cancelToken) {
  const CancellationToken exitToken = Application::ExitToken();
  while (!cancelToken.IsCancelled() && !exitToken.IsCancelled() && !S().authReady) co_await Wait::NextFrame();
  // Checked after the loop, so a token that is already cancelled throws even when auth is ready.
  cancelToken.ThrowIfCancelled();
  exitToken.ThrowIfCancelled();
}

Task<Auth::IProxyUser*> Auth::GetUser() {
  ThreadDetect::ThrowIfNotMainThread();
  co_await WaitForAuthReadyAsync();
  // The pointer is to the one lasting proxy, so it does not prove that somebody is signed in.
  co_return &User();
}

void Auth::DisableAuthFireAndForget() {
  Log().LogWarning(
      "disabling auth: the client will not be able to perform most auth operations, and the app is expected to close "
      "soon");
  // The flag stops sequences that have yet to reach its check, while the lock taken below stops
  // those already past it and queued for signInSemaphore. Both are needed.
  S().disableSignIn = true;
  SharedSignIn::EnableAttemptOnAppFocus(false);
  TaskExtensions::FireAndForget(HoldSignInLockForGood());
}

Task<> Auth::HoldSignInLockForGood() {
  // Stored in the static state because a local registration would give the lock back when this
  // coroutine ends.
  S().disabledSignInHold = co_await S().signInSemaphore.Acquire(Application::ExitToken());
}
