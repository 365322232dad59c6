// When a guest signs in to a standard account, the guest's points move to it on the server; when that fails in a way
// the player must accept, the player is asked.
#include "backend/auth/AuthState.h"
#include "backend/auth/LimitedAccountResponses.h"
#include "backend/functions/CloudFunctions.h"
#include "backend/startup/BackendUtil.h"
#include "data/identifiers/UserTrackingManager.h"
#include "framework/environment/EnvironmentHelper.h"
#include "framework/logging/ULog.h"
#include "framework/tasks/TaskUtil.h"
#include "framework/threading/ThreadDetect.h"
#include "shell/alerts/Alert.h"

namespace {

using Code = Auth::LimitedLinkResponseCode;

constexpr auto kLinkLimitedAccountFunc = "zorvosdk-linkLimitedAccount";
constexpr int kLinkAttempts = 3;
constexpr double kLinkBackoffSeconds = 0.5;

// The luid is read at the moment of the call, so an event about a link must be sent before SetLuid
// clears the luid.
void SendLinkEvent(const QString& eventType) {
  ULog::LogEvent(
      "limited_account_event",
      {{"luid", UserTrackingManager::Luid()}, {"event_type", eventType}, {"app_bundle_id", Application::Identifier()}});
}

// One attempt. The retry in AttemptLinkAsync calls this afresh each time, so each attempt waits
// for the network again before it calls the server. The parameters are taken by value because the
// coroutine still needs them after its caller's lambda has returned.
Task<std::shared_ptr<LimitedLinkServerResponse>> CallLink(QString uid, CancellationToken cancelToken) {
  ThreadDetect::ThrowIfNotMainThread();
  co_await BackendUtil::WaitForNetworkAccessAsync("AttemptLinkAsync:Operation", cancelToken);
  co_return co_await CloudFunctions::CallHttpsFunctionAsync<LimitedLinkServerResponse>(
      kLinkLimitedAccountFunc, std::make_shared<Json>(Json{{"uid", uid}}),
      {.WaitUntilBackendReady = false, .InsertTrackingData = true, .InsertUid = false});
}

// Code::Failed and codes outside the enum share the default text. Each text warns of lost points,
// since a Yes continues the sign-in although no points were moved.
QString ConfirmationMessage(Code code) {
  switch (code) {
    case Code::TooManyLinksRecently:
      return "Unable to transfer points due to too many recent transfers. Do you want to proceed? You will not be able "
             "to recover any lost points.";
    case Code::TooMuchCrossover:
      return "Unable to transfer points due to parallel activity with another account. Do you want to proceed? You "
             "will not be able to recover any lost points.";
    default:
      return "We were unable to transfer points to this account. Do you want to proceed? You will not be able to "
             "recover any lost points.";
  }
}

}  // namespace

// Checks what a link needs, calls the server with retries and lets LinkOutcome judge the answer.
// Failures come back as results: the early exits give AccountLinkResult::Failed(), while a call
// that went wrong gives Code::Failed with the flag that makes AskUserToConfirmSignInIfNeeded ask
// the player.
Task<Auth::AccountLinkResult> Auth::AttemptLinkAsync(CancellationToken cancelToken) {
  if (!EnvironmentHelper::IsLimitedAccountEnabled()) {
    Log().LogError("limited accounts are not enabled; refuse link attempt");
    co_return AccountLinkResult::Failed();
  }
  const QString luid = UserTrackingManager::Luid();
  if (luid.isEmpty()) {
    Log().LogWarningQueued("no luid available to link");
    co_return AccountLinkResult::Failed();
  }
  if (!InternalUser()) {
    Log().LogWarningQueued("no backend user available to link the limited account to");
    co_return AccountLinkResult::Failed();
  }
  const QString uid = co_await S().user.GetUidAsync(false);
  // Both ids are trimmed, so a stray space cannot make one account look like two.
  if (uid.trimmed() == luid.trimmed()) {
    Log().LogErrorQueued("cannot link to self");
    co_return AccountLinkResult::Failed();
  }
  Log().LogQueued("Linking '" + luid + "' to '" + uid + "'");

  // Tells a failure that onRetriesExhausted has already logged from one that still needs logging
  // below. The callback holds it by reference, which works because this coroutine's frame lives on
  // while it awaits the retries.
  bool exhausted = false;
  // Settled gives back the finished task instead of rethrowing, so that cancellation and failure
  // can be handled apart.
  const auto linking =
      co_await TaskUtil::CreateRetryableTask(
          [uid, cancelToken] { return CallLink(uid, cancelToken); }, "AttemptLinkAsync", kLinkAttempts, cancelToken,
          {.backoffBaseSeconds = kLinkBackoffSeconds,
           .onAttemptFailed =
               [](int attempt, const std::exception_ptr& error) {
                 Log().LogWarningQueued(
                     Format("limited account link attempt {0} failed: {1}", attempt, MessageOf(error)));
               },
           .onRetriesExhausted =
               [&exhausted](const AggregateError&) {
                 exhausted = true;
                 Log().LogErrorQueued("link attempts exhausted! Giving up.");
                 SendLinkEvent("LinkFailedNoServerResponse");
               }})
          .Settled();
  if (linking.IsCancelled()) {
    Log().LogWarningQueued("link attempt cancelled");
    co_return AccountLinkResult::Failed();
  }
  if (linking.Failed()) {
    if (!exhausted) Log().Log(linking.Failure(), "AttemptLinkAsync");
    co_return AccountLinkResult{Code::Failed, true};
  }
  co_return co_await LinkOutcome(linking.Result(), uid);
}

Task<Auth::AccountLinkResult> Auth::LinkOutcome(std::shared_ptr<LimitedLinkServerResponse> answer, QString uid) {
  const Code code = answer->ResponseCode();
  switch (code) {
    case Code::Success: {
      // Reading the result can throw even though the code says Success. The lambda logs that and
      // yields nullopt, and the player is then asked as after a failed link.
      const auto parsed = [&answer]() -> std::optional<LimitedLinkResponse> {
        try {
          return answer->Result();
        } catch (...) {
          Log().Log(std::current_exception(), "AttemptLinkAsync");
          return std::nullopt;
        }
      }();
      if (!parsed) co_return AccountLinkResult{Code::Failed, true};
      Log().LogLongQueued("linked " + parsed->luid + " to account " + parsed->uid);
      // The luid is cleared only with shared sign-in, and only after the other accounts have been
      // signed out; otherwise it stays after a successful link.
      if (EnvironmentHelper::IsSharedSignInEnabled()) {
        co_await RemoteSignOutOfAllAccountsOtherThan(uid);
        UserTrackingManager::SetLuid({}, true);
      }
      co_return AccountLinkResult::Success();
    }
    case Code::AlreadyUsed:
      Log().LogErrorQueued("failed to link limited account: already used");
      SendLinkEvent("LinkFailedAlreadyLinked");
      // Clearing comes after SendLinkEvent, which reads the luid. The false below means that the
      // sign-in goes on without a question.
      UserTrackingManager::SetLuid({}, true);
      co_return AccountLinkResult{code, false};
    case Code::TooManyLinksRecently:
      Log().LogErrorQueued("failed to link limited account: too many recent links");
      SendLinkEvent("LinkFailedTooManyRecentLinks");
      co_return AccountLinkResult{code, true};
    case Code::TooMuchCrossover:
      Log().LogErrorQueued("failed to link limited account: too much crossover");
      SendLinkEvent("LinkFailedTooMuchCrossover");
      co_return AccountLinkResult{code, true};
    case Code::Failed:
      Log().LogErrorQueued("failed to link limited account");
      SendLinkEvent("LinkFailed");
      co_return AccountLinkResult{code, true};
  }
  // Reached only by a code that no case names, since each case returns. It counts as a failure
  // that the player must confirm.
  Log().LogErrorQueued(Format("unknown response code {0}", code));
  SendLinkEvent("LinkFailed");
  co_return AccountLinkResult{code, true};
}

// True means that the sign-in may go on: the link worked, its failure needs no question, or the
// player chose Yes. Only a No gives false.
Task<bool> Auth::AskUserToConfirmSignInIfNeeded(AccountLinkResult linkResult, CancellationToken cancelToken) {
  if (linkResult.Successful()) co_return true;
  if (!linkResult.RequestConfirmation) {
    Log().Log("account link has failed but user confirmation is not needed");
    co_return true;
  }
  Log().Log("account link has failed; prompting user to confirm account switch");
  // The button and cancel callbacks hold copies of this source, and the wait below relies on those
  // copies completing the same task.
  const TaskSource<bool> answer;
  // Kept in a named local so that it lasts through the wait. A cancelled wait is neither a Yes nor
  // a No: it leaves through the await and gives no bool.
  const Registration cancelled = cancelToken.OnCancelled([answer] { answer.SetCancelled(); });
  Alert("Error", ConfirmationMessage(linkResult.ResponseCode), true)
      .SetPositiveButton("Yes", Owner::App(), [answer] { answer.SetResult(true); })
      .SetNegativeButton("No", Owner::App(), [answer] { answer.SetResult(false); })
      .Show();
  const bool proceeds = co_await answer.GetTask();
  Log().Log(QString("User response: ") + (proceeds ? "continue with sign in" : "cancel sign in"));
  co_return proceeds;
}
