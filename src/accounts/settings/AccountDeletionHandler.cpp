/*
 * Drives the deletion panels by firing animator triggers, and runs the server call behind the last
 * confirmation. The typed phrase unlocks the submit button; once confirmed, DeleteAndConclude
 * turns the outcome of DeleteAccount into a clean-up, an error alert or a return to the account
 * details. Errors that escape those steps end in ConfirmDeleteForeverAsync, which shows an alert
 * with a code. After a success the closing panel calls OnUserAccountClosed, which switches the
 * player to a limited account and moves on only when that has worked.
 */
#include "accounts/settings/AccountDeletionHandler.h"

#include "accounts/providers/CredentialHandler.h"
#include "accounts/settings/DeleteAccountVerification.h"
#include "accounts/signin/AuthHandler.h"
#include "accounts/verification/VerificationHandler.h"
#include "backend/auth/IProxyUser.h"
#include "backend/functions/CloudFunctions.h"
#include "backend/shared_sign_in/SharedSignIn.h"
#include "backend/startup/BackendUtil.h"
#include "data/identifiers/UserTrackingManager.h"
#include "data/user_data/UserDataManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/tasks/TaskSource.h"
#include "framework/environment/AppUtil.h"
#include "framework/environment/EnvironmentHelper.h"
#include "framework/logging/ULog.h"
#include "framework/tasks/TaskExtensions.h"
#include "messaging/notifications/GameNotifications.h"
#include "shell/alerts/Alert.h"
#include "shell/sound/SoundEffects.h"
#include "ui/widgets/ScopedBlockingOverlay.h"

namespace {

// A Failure result is shown as 17, and a thrown error without a backend code as 21. One with a
// code is offset: backend code 4 reads "Error Code: 34".
constexpr int kFailureCode = 17;
constexpr int kUnexpectedErrorCode = 21;
/// Added to the backend's own code, so that its failures read apart from the app's.
constexpr int kBackendErrorCodeBase = 30;

QString ErrorTitle(int code) {
  return Format("Error Code: {0}", code);
}

}  // namespace

// Whoever is not a standard account gets the limited phrase, authenticated or not.
// OnUserChangedChallengeText is stricter and accepts that phrase only from an authenticated
// limited account.
QString AccountDeletionHandler::ChallengePhrase() const {
  return Auth::User().IsStandardAccount() ? kUI_DELETE_CHALLENGE : kUI_DELETE_CHALLENGE_LIMITED;
}

// Moving through the panels.

void AccountDeletionHandler::OnStartDeleteAccountSequence() {
  _log.LogEvent("account_delete_pressed");
  _log.Log("user has started account deletion sequence");
  // The panel opens with an empty field and a locked button, whatever an earlier attempt left
  // behind. The signal makes bindings read the phrase again for the current account.
  if (deleteChallenge) deleteChallenge->setProperty("text", QString());
  if (submitDeleteChallenge) submitDeleteChallenge->SetInteractable(false);
  emit challengePhraseChanged();
  Fire(NextTrigger);
  PlayButtonSound();
}

void AccountDeletionHandler::OnUserChangedChallengeText() {
  if (!deleteChallenge || !submitDeleteChallenge) return;
  // Exactly as typed: case and blanks count.
  const QString typed = deleteChallenge->property("text").toString();
  const Auth::IProxyUser& user = Auth::User();
  const bool matches = (user.IsStandardAccount() && typed == kUI_DELETE_CHALLENGE) ||
                       (user.IsLimitedAccount() && user.IsAuthenticated() && typed == kUI_DELETE_CHALLENGE_LIMITED);
  submitDeleteChallenge->SetInteractable(matches);
}

void AccountDeletionHandler::OnUiChallengeSubmitted() {
  // Enter in the field submits too, but only what the button would.
  if (submitDeleteChallenge && !submitDeleteChallenge->IsInteractable()) return;
  _log.Log("OnUiChallengeSubmitted");
  Fire(NextTrigger);
  PlayButtonSound();
}

void AccountDeletionHandler::OnCancelDeleteAccount() {
  ULog::LogEvent("account_delete_canceled");
  _log.Log("user has canceled delete sequence");
  Fire(CancelTrigger);
  PlayButtonSound();
}

// The deletion.

void AccountDeletionHandler::OnConfirmDeleteForever() {
  TaskExtensions::FireAndForget(ConfirmDeleteForeverAsync());
}

Task<> AccountDeletionHandler::ConfirmDeleteForeverAsync() {
  // The clean-up follows the account as it was when the player confirmed.
  const bool wasLimitedAccount = Auth::User().IsLimitedAccount();
  PlayButtonSound();
  // Settled hands the error back as a value instead of throwing it, so the code below still runs
  // after a failure.
  const auto deletion = co_await DeleteAndConclude(wasLimitedAccount).Settled();
  if (deletion.Failed()) {
    _log.Log(deletion.Failure(), "OnConfirmDeleteForever", false, true);
    _log.LogEvent("account_delete_failed");
    const BackendError* backend = BackendUtil::TryGetBackendException(deletion.Failure());
    SomethingWentWrongAbort(ErrorTitle(backend ? kBackendErrorCodeBase + backend->ErrorCode() : kUnexpectedErrorCode));
  }
  // DeleteAccount leaves this item on when its server call throws, so on that path it is hidden
  // here.
  SceneObject::SetActive(loading, false);
}

Task<> AccountDeletionHandler::DeleteAndConclude(bool wasLimitedAccount) {
  const DeleteAccountResult result = co_await DeleteAccount();
  switch (result) {
    case DeleteAccountResult::Success:
      _log.LogEvent("account_deleted");
      // The clean-up logs its own errors and does not pass them on. The next panel therefore
      // follows even when a part of it failed, since the account is already deleted.
      co_await HandleSuccessfulAccountDeletionAsync(wasLimitedAccount);
      Fire(NextTrigger);
      co_return;
    case DeleteAccountResult::Failure:
      _log.LogEvent("account_delete_failed");
      SomethingWentWrongAbort(ErrorTitle(kFailureCode));
      co_return;
    case DeleteAccountResult::Cancelled:
      _log.LogEvent("account_delete_canceled");
      // A cancelled code entry goes straight back to the details, while a failure first waits for
      // its alert to be confirmed and then fires CancelTrigger.
      Fire(AccountDetailsTrigger);
      co_return;
    default: break;
  }
  // NeedsVerification and the code-retry results have no branch above; thrown here, they reach the
  // player through the caller's alert.
  throw ArgumentOutOfRangeError(EnumName(result) + " is an unexpected result from DeleteAccount");
}

Task<DeleteAccountResult> AccountDeletionHandler::DeleteAccount() {
  SceneObject::SetActive(loading, true);
  std::optional<ActionRequestResult> answer;
  try {
    answer = ActionRequestResult::From(co_await CloudFunctions::CallHttpsFunctionAsync(kDELETE_ACCOUNT_FUNC));
  } catch (const CancelledError&) {
    // A cancel is passed on, so that the handler below does not turn it into a Failure.
    throw;
  } catch (...) {
    _log.Log(std::current_exception(), "DeleteAccount", false, true);
    co_return DeleteAccountResult::Failure;
  }
  // The loading item goes before the code entry opens, because that step waits for the player.
  SceneObject::SetActive(loading, false);
  _log.LogVerbose("received " + answer->ToString());
  const DeleteAccountResult result = answer->ToAccountDeleteResult();
  switch (result) {
    case DeleteAccountResult::Success:
    case DeleteAccountResult::Failure:
    case DeleteAccountResult::Cancelled: co_return result;
    case DeleteAccountResult::NeedsVerification: co_return co_await DeleteAccountWithVerification(*answer);
    case DeleteAccountResult::WrongCodeRetry:
    case DeleteAccountResult::RetriesExhausted: break;
  }
  throw ArgumentOutOfRangeError(
      Format("accountResult = '{0}' from {1} - unexpected", EnumName(result), answer->Action().value_or("<null>")));
}

// Turns the two events of the code entry into one result that can be awaited. The answer is taken
// by value, so the coroutine keeps its own copy while it is suspended.
Task<DeleteAccountResult> AccountDeletionHandler::DeleteAccountWithVerification(
    ActionRequestResult deleteAccountResult) {
  VerificationHandler* codeView = VerificationHandler::Instance();
  if (!codeView) throw InvalidOperationError("no code entry view in the scene");
  const TaskSource<DeleteAccountResult> outcome;
  const auto controller = std::make_shared<DeleteAccountVerification>(codeView, deleteAccountResult);
  // Both handlers are subscribed before Show, so that no outcome is missed, and each captures its
  // own copy of the source. The app owns them, as a static method has no component to tie them to.
  controller->OnCancelled.Subscribe(Owner::App(), [outcome] { outcome.SetResult(DeleteAccountResult::Cancelled); });
  controller->OnVerified.Subscribe(Owner::App(), [outcome](DeleteAccountResult result) { outcome.SetResult(result); });
  codeView->Show(controller);
  co_return co_await outcome.GetTask();
}

// Whatever throws in here is logged and swallowed, because a failed clean-up must not be reported
// as a failed deletion.
Task<> AccountDeletionHandler::HandleSuccessfulAccountDeletionAsync(bool wasLimitedAccount) {
  try {
    _log.Log("canceling all notifications");
    GameNotifications::CancelAllNotifications();
    if (wasLimitedAccount) {
      _log.Log("limited account deletion; wiping all luids");
      UserTrackingManager::SetLuid("", true);
      Auth::DisableAuthFireAndForget();
      Alert("Account Deleted", "Your guest account has been deleted. Thanks for playing!", false)
          .SetPositiveButton("Quit", Owner::App(), [] { AppUtil::ExitGame(); })
          .Show();
      // A guest is done at this point: the e-mail and shared sign-in steps below are for standard
      // accounts. The alert is not awaited, so the caller fires its trigger while the alert is up.
      co_return;
    }
    _log.Log("clearing last email used");
    AuthHandler::ClearLastEmailUsed();
    if (EnvironmentHelper::IsSharedSignInEnabled()) {
      _log.Log("shared sign in enabled; signing out other accounts");
      co_await SharedSignIn::SignOutOtherAccountsAsync("");
    }
  } catch (...) {
    _log.Log(std::current_exception(), "HandleSuccessfulAccountDeletionAsync", false, true);
  }
}

void AccountDeletionHandler::OnUserAccountClosed() {
  TaskExtensions::FireAndForget(UserAccountClosedAsync());
}

Task<> AccountDeletionHandler::UserAccountClosedAsync() {
  PlayButtonSound();
  const ScopedBlockingOverlay overlay;
  const auto fallback = co_await SwitchToGuest().Settled();
  if (!fallback.Succeeded()) {
    _log.Log(fallback.Failure(), "OnUserAccountClosed", false, true);
    UserDataManager::Instance()->UpdateUserRewardConfigFireAndForget(true);
    // The panel stays, and its button tries again.
    Alert::SomethingWentWrong().Show();
  }
}

// The trigger comes last: if either wait throws, the panel does not move and the caller can offer
// another try.
Task<> AccountDeletionHandler::SwitchToGuest() {
  co_await Auth::User().SwitchToLimitedAccountAsync();
  co_await UserDataManager::Instance()->GetUserRewardConfig(true);
  Fire(NextTrigger);
}

// The panels do not move until the player confirms the alert; only then is CancelTrigger fired.
void AccountDeletionHandler::SomethingWentWrongAbort(const QString& title) {
  Alert::SomethingWentWrong()
      .SetTitle(title)
      .SetPositiveButton(Alert::kDEFAULT_OKAY_BUTTON, this,
                         [this] {
                           Fire(CancelTrigger);
                           PlayButtonSound();
                         })
      .Show();
}

void AccountDeletionHandler::Fire(const char* trigger) {
  if (accountViewAnimator) accountViewAnimator->SetTrigger(trigger);
}

void AccountDeletionHandler::PlayButtonSound() {
  SoundEffects::PlayIfPresent(&SoundEffects::uiButton1);
}

#include "moc_AccountDeletionHandler.cpp"
