// The app's one view of the signed-in account: guests, the corrected uid, identity snapshots and events, and every
// sign-in, link and account change, serialised behind one lock.
#pragma once

#include <QObject>

#include "engine/core/Event.h"
#include "engine/tasks/AsyncLock.h"
#include "engine/tasks/Task.h"
#include "framework/logging/ULogPrefixer.h"
#include "framework/tasks/ScopedToken.h"
#include "platform/AuthService.h"

class BackendApp;
class LimitedLinkServerResponse;

/// Static, main thread only. The current user is `Auth::User()`, which is never replaced.
class Auth {
  Q_GADGET

 public:
  class IProxyUser;
  class ProxyUser;
  class UserSnapshot;

  /// Written to the crash-report key "AuthSubState".
  enum class Substate {
    Uninitialized,
    Initializing,
    AuthCreated,
    InitializeIosKeychain,
    InitTracker,
    WaitingForInitialState,
    InitialStateKnown,
    SigningOutLimitedAccount,
    EnsureSignedIn,
    SharedSignIn,
    UpdatingUser,
    WaitingForTracker,
    InfiniteWait,
    WaitingForSemaphore,
    ReloadingUser,
    FetchingUid,
    EnsureSignedInComplete,
    LimitedAccountSignInSequence,
    FailedException,
    Ready,
  };
  Q_ENUM(Substate)

  enum class IdentityChangedEmitCondition { Suppress, IfChanged, ForceEmit };

  enum class LimitedSignInResponseCode { Success, InvalidLuidFormat, Failed };
  Q_ENUM(LimitedSignInResponseCode)
  enum class LimitedLinkResponseCode { Success, AlreadyUsed, TooManyLinksRecently, TooMuchCrossover, Failed };
  Q_ENUM(LimitedLinkResponseCode)

  struct AccountLinkResult {
    LimitedLinkResponseCode ResponseCode = LimitedLinkResponseCode::Failed;
    bool RequestConfirmation = false;

    static AccountLinkResult Success() { return {LimitedLinkResponseCode::Success, false}; }
    static AccountLinkResult Failed() { return {LimitedLinkResponseCode::Failed, false}; }
    bool Successful() const { return ResponseCode == LimitedLinkResponseCode::Success; }
  };

  using UserIdentityEvent = Event<IProxyUser&>;

  static IProxyUser& User();
  static IProxyUser& CurrentUser() { return User(); }

  /// Raised after every identity change, and once when start-up ends. A listener may start an account operation
  /// but must not wait for it: the sign-in lock is held while listeners run.
  static UserIdentityEvent& IdentityChanged();
  /// Subscribes to `IdentityChanged`, and calls the handler at once when the backend is ready already.
  static void IdentityChangedImmediate(Owner owner, std::function<void(IProxyUser&)> handler);

  static Substate CurrentSubstate();
  static double TimeSpentInCurrentSubstate();

  static bool HasLimitedAccountSuffix(const QString& uid);
  /// Cancelled at the next identity change, for as long as the guard lives.
  static ScopedToken CreateIdentityChangedCancellationToken();

  // Start-up and readiness.
  static Task<> InitializeAsync(BackendApp* app);
  static bool IsReady();
  static Task<> WaitForAuthReadyAsync();
  static Task<> WaitForReadyAsync(CancellationToken cancelToken = {});
  static Task<IProxyUser*> GetUser();
  /// After a guest account was deleted: no sign-in works again until the app ends.
  static void DisableAuthFireAndForget();

  // Services of the authentication service that the sign-in screens use.
  static Task<QStringList> FetchProvidersForEmailAsync(QString email);
  static Task<> SendPasswordResetEmailAsync(QString email);
  static Task<IProxyUser*> SignInWithCustomTokenAsync(QString token, bool waitForAuthReady,
                                                      bool waitForSignInSemaphore);

  static const ULogPrefixer& Log();

 private:
  friend class ProxyUser;
  struct State;
  static State& S();

  static void SetCurrentSubstate(Substate state);
  static bool UserIsSignedInOrCanBeSignedIn();
  static AuthService* Service();
  static std::shared_ptr<AuthUser> InternalUser();

  // Start-up and ensuring a signed-in user.
  static Task<> InitializeSteps(BackendApp* app);
  static Task<> AttemptToEnsureSignedInAsync(bool initializing, bool attemptSharedSignIn,
                                             bool signInToLimitedAccountIfNeeded,
                                             bool recursiveAndAlreadyHaveSemaphore);
  static Task<> ReloadUserOnInitialization(CancellationToken exitToken);
  static Task<> RunSignInSteps(bool attemptSharedSignIn, bool signInToLimitedAccountIfNeeded);
  static void OnAuthStateChanged();
  static Task<> HandleAuthStateChanged();
  static Task<> HoldSignInLockForGood();
  static Task<> ReloadUser();

  // Guest accounts.
  static Task<> LimitedAccountSignInSequenceAsync(std::shared_ptr<CancellationSource> cts);
  static Task<std::shared_ptr<AuthUser>> SignInWithLimitedAccountAsync();
  static Task<QString> GetCorrectedUserId();
  static Task<QString> MintAuthTokenForCurrentUserAsync(CancellationToken cancelToken);
  static Task<QString> MintAuthTokenAttempt(CancellationToken cancelToken);
  static Task<QString> RequestCustomToken(QString uid);
  /// For staging diagnosis of a refused signature.
  static void LogSignedFields(const QString& uid);

  // Sign-in orchestration.
  using SignInFunction = std::function<Task<>()>;
  static Task<IProxyUser*> AttemptSignInAsync(SignInFunction signInFunc, bool waitForAuthReady, bool waitForSemaphore,
                                              bool mintFallbackToken);
  template <class T>
  static Task<T> AcquireSemaphoreThen(std::function<Task<T>()> operation, QString operationName);
  /// Links the guest account to the one just signed in, or, when the player declines, goes back to where the attempt
  /// began: true when it went back.
  static Task<bool> LinkGuestOrGoBack(QString fallbackAuthToken, QString originalUid, CancellationToken cancelToken);
  /// The failure that the attempt still ends with, after signing the previous account back in where it can.
  static Task<std::exception_ptr> RecoverFromFailedSignIn(std::exception_ptr failure, QString fallbackAuthToken,
                                                          QString originalUid);
  /// True when the previous account is signed in again.
  static Task<bool> SignBackInWithFallbackTokenAsync(QString customAuthToken);
  static Task<> SignOutCurrentBackendUserWithoutEventAsync(CancellationToken cancelToken);
  static Task<> RemoteSignOutOfAllAccountsOtherThan(QString uid);
  static Task<bool> AttemptSharedSignInAsync(std::shared_ptr<CancellationSource> cts);
  static void MaybeTrySharedSignInOnFocusChanged(bool hasFocus);
  /// The service's own sign-in, on the main thread, with its failure as the service gave it.
  static Task<> RunServiceSignIn(Task<std::shared_ptr<AuthUser>> signIn);

  // Guest-account linking.
  static Task<AccountLinkResult> AttemptLinkAsync(CancellationToken cancelToken);
  /// `uid` is the account that the guest was linked to.
  static Task<AccountLinkResult> LinkOutcome(std::shared_ptr<LimitedLinkServerResponse> answer, QString uid);
  static Task<bool> AskUserToConfirmSignInIfNeeded(AccountLinkResult linkResult, CancellationToken cancelToken);
};
