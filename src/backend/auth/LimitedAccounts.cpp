// Guest accounts: the server issues a luid and a sign-in token for the device. Also the corrected uid, custom tokens
// minted for the current user, and the service's two e-mail calls.
#include "backend/auth/AuthState.h"
#include "backend/auth/LimitedAccountResponses.h"
#include "backend/functions/CloudFunctions.h"
#include "backend/startup/BackendUtil.h"
#include "data/identifiers/UserTrackingManager.h"
#include "framework/environment/AppUtil.h"
#include "framework/environment/EnvironmentHelper.h"
#include "framework/logging/ULog.h"
#include "framework/server/BackendUserExtensions.h"
#include "framework/server/DictionaryExtensions.h"
#include "framework/tasks/TaskExtensions.h"
#include "framework/tasks/TaskUtil.h"
#include "framework/threading/ThreadDetect.h"
#include "shell/alerts/Alert.h"
#include "ui/extensions/StringExtensions.h"

namespace {

constexpr int kLimitedSignInAttempts = 10;
constexpr double kLimitedSignInBackoffSeconds = 0.5;
constexpr int kMintAttempts = 3;
constexpr double kMintBackoffSeconds = 0.5;
constexpr auto kSignInToLimitedAccountFunc = "zorvosdk-signInToLimitedAccount";
constexpr auto kCustomAuthTokenFunc = "customAuthToken";

void SendLimitedAccountEvent(const QString& luid, const QString& eventType) {
  ULog::LogEvent("limited_account_event",
                 {{"luid", luid}, {"event_type", eventType}, {"app_bundle_id", Application::Identifier()}});
}

void CheckEmail(const QString& email) {
  if (email.isEmpty()) throw ArgumentNullError("email");
  if (!StringExtensions::IsValidEmail(email)) throw InvalidOperationError("'" + email + "' is not a valid email");
}

}  // namespace

Task<> Auth::LimitedAccountSignInSequenceAsync(std::shared_ptr<CancellationSource> cts) {
  if (!EnvironmentHelper::IsLimitedAccountEnabled()) {
    throw InvalidOperationError("Limited accounts are not enabled on this platform");
  }
  if (InternalUser()) co_return;
  if (!Application::IsPlaying()) cts->Cancel();
  cts->Token().ThrowIfCancelled();

  const auto onAttemptFailed = [cts](int attempt, const std::exception_ptr& error) {
    Log().LogWarningQueued(Format("limited account attempt {0} failed: {1}", attempt, MessageOf(error)));
    if (!InternalUser()) return;
    Log().LogWarningQueued("user signed in during limited account attempt; cancelling");
    cts->Cancel();
  };
  const auto onRetriesExhausted = [](const AggregateError&) {
    Log().LogErrorQueued("sign in attempts exhausted!");
    Alert::CouldNotCommunicateWithServer({Owner::App(), [] { AppUtil::ExitGame(); }}).Show();
  };
  const std::shared_ptr<AuthUser> user = co_await TaskUtil::CreateRetryableTask(
      &Auth::SignInWithLimitedAccountAsync, "SignInWithLimitedAccountAsync", kLimitedSignInAttempts, cts->Token(),
      {.backoffBaseSeconds = kLimitedSignInBackoffSeconds,
       .onAttemptFailed = onAttemptFailed,
       .onRetriesExhausted = onRetriesExhausted,
       .backoffType = TaskUtil::BackoffType::Linear});
  cts->Token().ThrowIfCancelled();
  if (!user) co_await TaskExtensions::AsTask(cts->Token());
  co_await S().user.UpdateCurrentUserAsync(IdentityChangedEmitCondition::IfChanged);
}

Task<std::shared_ptr<AuthUser>> Auth::SignInWithLimitedAccountAsync() {
  if (const auto existing = InternalUser()) {
    if (!User().IsLimitedAccount()) throw InvalidOperationError("already signed in to a standard account");
    co_return existing;
  }
  if (UserTrackingManager::ZorvoDeviceGuid().isEmpty()) {
    throw InvalidOperationError("cannot sign in with limited account because no ZorvoDeviceGuid was found");
  }
  const CancellationToken exitToken = Application::ExitToken();

  const auto answer = co_await CloudFunctions::CallHttpsFunctionAsync<LimitedSignInServerResponse>(
      kSignInToLimitedAccountFunc, {},
      {.WaitUntilBackendReady = false, .InsertTrackingData = true, .InsertUid = false});
  exitToken.ThrowIfCancelled();
  const QString storedLuid = UserTrackingManager::Luid();

  using Code = LimitedSignInResponseCode;
  switch (answer->ResponseCode()) {
    case Code::InvalidLuidFormat:
      UserTrackingManager::SetLuid({}, true);
      throw Error("server refuses to sign in with our luid of " + storedLuid);
    case Code::Failed:
      UserTrackingManager::SetLuid({}, true);
      throw Error("failed to sign in with zorvodeviceguid '" +
                  UserTrackingManager::Masked(UserTrackingManager::ZorvoDeviceGuid()) + "' and luid '" + storedLuid +
                  "'");
    case Code::Success: break;
    default: throw ArgumentOutOfRangeError("unknown response " + EnumName(answer->ResponseCode()));
  }
  const LimitedSignInResponse response = answer->Result();
  Log().LogQueued(
      Format("retrieved limited account sign in response: {0} - {1}", answer->ResponseCode(), response.luid));

  if (response.luid != UserTrackingManager::Luid()) {
    Log().LogLong("server gave us a new luid: " + response.luid);
    if (!storedLuid.isEmpty()) SendLimitedAccountEvent(storedLuid, "NewLuidReceived");
    UserTrackingManager::SetLuid(response.luid, true);
  }
  if (InternalUser() && !User().IsLimitedAccount()) {
    Log().LogErrorQueued("User is signed in to standard account; cannot sign in with limited account");
    throw InvalidOperationError("signed in to a standard account meanwhile");
  }

  const std::shared_ptr<AuthUser> user = co_await S().auth->SignInWithCustomTokenAsync(response.token);
  exitToken.ThrowIfCancelled();
  const QString signedInLuid = (co_await BackendUserExtensions::UserIdFromJwtAsync(user, false)).value_or(QString());
  SendLimitedAccountEvent(signedInLuid, "SignedIn");
  if (signedInLuid != response.luid) {
    Log().LogErrorQueued("luid mismatch; server luid " + response.luid +
                         " unexpectedly different from signed in luid " + signedInLuid);
  }
  co_return user;
}

Task<QString> Auth::GetCorrectedUserId() {
  ThreadDetect::ThrowIfNotMainThread();
  const CancellationToken exitToken = Application::ExitToken();
  while (!S().auth && Application::IsPlaying()) {
    co_await Wait::NextFrame();
    exitToken.ThrowIfCancelled();
  }
  exitToken.ThrowIfCancelled();
  const auto user = InternalUser();
  if (!user) {
    Log().LogVerbose("no user available; cannot retrieve corrected uid");
    co_return QString();
  }
  const QString uid = user->UserId();
  if (BackendUserExtensions::IsValidUserId(uid)) co_return uid;

  Log().LogWarning("uid appears invalid; attempting to correct using jwt");
  const auto fromToken = co_await BackendUserExtensions::UserIdFromJwtAsync(user, false).Settled();
  if (!fromToken.Succeeded() || exitToken.IsCancelled()) {
    Log().Log(fromToken.Succeeded() ? std::make_exception_ptr(CancelledError()) : fromToken.Failure(),
              "GetCorrectedUserId");
    co_return uid;
  }
  const QString jwtUid = fromToken.Result().value_or(QString());
  if (BackendUserExtensions::IsValidUserId(jwtUid)) {
    Log().LogWarning("corrected '" + uid + "' -> '" + jwtUid + "'");
  } else {
    Log().LogError("uid is invalid still; " + uid + " -> " + jwtUid + ". This is super bad");
  }
  co_return jwtUid;
}

Task<QString> Auth::MintAuthTokenForCurrentUserAsync(CancellationToken cancelToken) {
  if (!S().auth) throw InvalidOperationError("auth is not ready");
  if (!InternalUser()) throw InvalidOperationError("cannot mint token for null user");
  ThreadDetect::ThrowIfNotMainThread();
  const UserSnapshot startUser = User().Snapshot();

  const auto onAttemptFailed = [startUser](int, const std::exception_ptr&) {
    if (!InternalUser()) throw InvalidOperationError("user is no longer signed in");
    if (!User().IsSame(&startUser)) throw InvalidOperationError("user has changed");
  };
  co_return co_await TaskUtil::CreateRetryableTask([cancelToken] { return MintAuthTokenAttempt(cancelToken); },
                                                   "MintAuthTokenForCurrentUserAsync", kMintAttempts, cancelToken,
                                                   {.backoffBaseSeconds = kMintBackoffSeconds,
                                                    .onAttemptFailed = onAttemptFailed,
                                                    .backoffType = TaskUtil::BackoffType::Linear});
}

Task<QString> Auth::MintAuthTokenAttempt(CancellationToken cancelToken) {
  cancelToken.ThrowIfCancelled();
  co_await BackendUtil::WaitForNetworkAccessAsync("MintAuthTokenForCurrentUserAsync", cancelToken);
  QString uid;
  try {
    uid = co_await S().user.GetUidAsync(false);
    co_return co_await RequestCustomToken(uid);
  } catch (...) {
    const QString message = MessageOf(std::current_exception());
    Console::Error("Failed to mint custom auth token: " + message);
    if (EnvironmentHelper::IsStaging() && message.contains("Data is not valid")) LogSignedFields(uid);
    throw;
  }
}

Task<QString> Auth::RequestCustomToken(QString uid) {
  const CallableResult answer = co_await CloudFunctions::CallHttpsFunctionAsync(
      kCustomAuthTokenFunc, {},
      {.WaitUntilBackendReady = false, .InsertTrackingData = false, .InsertUid = true, .OverrideUid = uid});
  if (!answer.Data.is_object()) throw InvalidOperationError("no data in response");
  if (!answer.Data.contains("token")) throw InvalidOperationError("no token in response");
  const Json& token = answer.Data["token"];
  if (!token.is_string() || token.get<QString>().isEmpty()) throw ArgumentError("token is empty");
  co_return token.get<QString>();
}

void Auth::LogSignedFields(const QString& uid) {
  const auto signedFields = CloudFunctions::AddAppInfo({}, uid, false);
  CloudFunctions::InsertSignature(*signedFields, uid);
  // The signature itself would let anyone replay the request.
  signedFields->erase("sig");
  Log().Log("Cloud function data used for signature:");
  DictionaryExtensions::LogValues(*signedFields, Log());
}

Task<QStringList> Auth::FetchProvidersForEmailAsync(QString email) {
  CheckEmail(email);
  co_await WaitForAuthReadyAsync();
  co_return co_await S().auth->FetchProvidersForEmailAsync(email);
}

Task<> Auth::SendPasswordResetEmailAsync(QString email) {
  CheckEmail(email);
  co_await WaitForAuthReadyAsync();
  co_await S().auth->SendPasswordResetEmailAsync(email);
}
