#include "accounts/settings/DeleteAccountVerification.h"

#include "accounts/settings/AccountDeletionHandler.h"
#include "backend/functions/CloudFunctions.h"
#include "shell/alerts/Alert.h"
#include "shell/navigation/UIController.h"
#include "ui/text/RichText.h"

namespace {

UIView* AccountView() {
  const UIController* ui = UIController::Instance();
  return ui ? ui->GetUIView(UIController::View::Account) : nullptr;
}

}  // namespace

DeleteAccountVerification::DeleteAccountVerification(IVerificationHandler* handler, ActionRequestResult lastResult)
    : VerificationController(handler, "DeleteAccountVerification"), _lastResult(std::move(lastResult)) {}

void DeleteAccountVerification::AboutToShowVerificationView() {
  // The account view, and the deletion that waits in it, stay alive while the code view covers them.
  if (UIView* account = AccountView()) {
    _restoreDisableState = account->DeactivateWhenHidden;
    UIController::DisableSceneObjectWhenHidden(account, false);
  }
  Handler().ResetUI();
  const QString address = _lastResult.Email().value_or("");
  Handler().SetTopText("Verify Zorvo Email");
  Handler().SetBodyText(RichText::Format(kVERIFICATION_CODE_SUBJECT, address));
  Alert("Verify Zorvo Email!",
        "You'll need to verify your Zorvo email! Please check " + address + " for a 6 digit code.", true)
      .SetPositiveButton("Okay!")
      .Show();
}

void DeleteAccountVerification::Verify(QString verificationCode) {
  VerifyAsync(std::move(verificationCode));
}

Task<> DeleteAccountVerification::VerifyAsync(QString verificationCode) {
  const auto request = std::make_shared<Json>(Json{{"code", verificationCode}});
  const auto call = CloudFunctions::CallHttpsFunctionAsync(AccountDeletionHandler::kDELETE_VERIFICATION_FUNC, request);
  SetCheckingCode(true);
  const auto answered = co_await call.Settled();
  SetCheckingCode(false);
  const auto result = answered.Succeeded() ? ActionRequestResult::From(call.Result()).ToAccountDeleteResult()
                                           : DeleteAccountResult::Failure;
  // The account is gone once the server says so, whether or not the player asked to leave meanwhile.
  if (result != DeleteAccountResult::Success && LeavesAfterAnswer()) co_return UserWantsToCancel();
  if (!answered.Succeeded()) {
    Log().LogError("the code could not be checked: " + MessageOf(answered.Failure()));
    EndInFailure();
    co_return;
  }
  const ActionRequestResult answer = ActionRequestResult::From(call.Result());
  switch (result) {
    case DeleteAccountResult::Success:
      Log().Log("verification complete");
      Handler().SetVerificationComplete();
      co_return;
    case DeleteAccountResult::Failure: EndInFailure(); co_return;
    case DeleteAccountResult::WrongCodeRetry:
      Log().LogVerbose("wrong code, retry");
      Handler().SetInvalidCode();
      co_return;
    case DeleteAccountResult::RetriesExhausted:
      Handler().AbortVerification();
      RetriesExhaustedAlert();
      ShowAccountView();
      OnCancelled.Raise();
      Handler().SetFinished();
      co_return;
    case DeleteAccountResult::NeedsVerification:
    case DeleteAccountResult::Cancelled: break;
  }
  Log().LogError("unexpected code '" + answer.Action().value_or("") + "')");
  Handler().SetInvalidCode();
}

void DeleteAccountVerification::EndInFailure() {
  Handler().AbortVerification();
  Handler().SetFinished();
  ShowAccountView();
  // The deletion answers it with its own alert.
  OnVerified.Raise(DeleteAccountResult::Failure);
}

void DeleteAccountVerification::UserWantsToCancel() {
  if (WaitsForAnswer()) return;
  try {
    HideCodeView();
    ShowAccountView();
    OnCancelled.Raise();
  } catch (...) {
    Handler().SetFinished();
    throw;
  }
  Handler().SetFinished();
}

void DeleteAccountVerification::UserHasVerified() {
  Handler().SetFinished();
  Log().Log("Done verifying!");
  HideCodeView();
  OnVerified.Raise(DeleteAccountResult::Success);
  ShowAccountView();
}

void DeleteAccountVerification::HideCodeView() {
  UIController* ui = UIController::Instance();
  if (!ui) return;
  ui->ChangeHideAnimation(UIController::View::Verification, UIController::HideAnimation::ToBottom);
  if (UIView* codeView = ui->GetUIView(UIController::View::Verification)) codeView->Hide();
}

void DeleteAccountVerification::ShowAccountView() const {
  UIView* account = AccountView();
  if (!account) return;
  UIController::DisableSceneObjectWhenHidden(account, _restoreDisableState);
  account->Show(true);
}
