#include "accounts/settings/ChangeEmailVerification.h"

#include "accounts/settings/ChangeEmailServerResponse.h"
#include "backend/functions/CloudFunctions.h"
#include "backend/startup/BackendManager.h"
#include "shell/alerts/Alert.h"
#include "shell/navigation/UIController.h"
#include "ui/text/RichText.h"

namespace {

using Code = ChangeEmail::ChangeEmailResponseCode;

UIView* AccountView() {
  const UIController* ui = UIController::Instance();
  return ui ? ui->GetUIView(UIController::View::Account) : nullptr;
}

}  // namespace

ChangeEmailVerification::ChangeEmailVerification(IVerificationHandler* handler, QString desiredEmail,
                                                 std::shared_ptr<ChangeEmail::IResponse> lastResponse)
    : VerificationController(handler, "ChangeEmailVerification"),
      _desiredEmail(std::move(desiredEmail)),
      _lastResponse(std::move(lastResponse)) {}

void ChangeEmailVerification::AboutToShowVerificationView() {
  // The account view, and the change that waits in it, stay alive while the code view covers them.
  if (UIView* account = AccountView()) {
    _restoreDisableState = account->DeactivateWhenHidden;
    UIController::DisableSceneObjectWhenHidden(account, false);
  }
  DisplayVerificationAlert();
}

void ChangeEmailVerification::DisplayVerificationAlert() {
  Handler().ResetUI();
  const QString address = _lastResponse->Success() ? _lastResponse->Result().VerifyEmail : QString();
  QString title;
  QString message;
  switch (_lastResponse->ResponseCode()) {
    case Code::NewEmailVerification:
      title = "Verify New Email";
      message = "Please check " + address + " for a 6 digit code to confirm your change.";
      break;
    case Code::CurrentEmailVerification:
      title = "Verify Current Email";
      message = "Please check " + address + " for a 6 digit code.";
      break;
    default:
      Log().LogError("DisplayVerificationAlert(): Unhandled action: " + EnumName(_lastResponse->ResponseCode()));
      Handler().AbortVerification();
      return;
  }
  Handler().SetTopText(title);
  Handler().SetBodyText(RichText::Format(kVERIFICATION_CODE_SUBJECT, address));
  Alert(title, message, true).SetPositiveButton(Alert::kDEFAULT_OKAY_BUTTON).Show();
}

void ChangeEmailVerification::Verify(QString verificationCode) {
  VerifyAsync(std::move(verificationCode));
}

Task<> ChangeEmailVerification::VerifyAsync(QString verificationCode) {
  co_await BackendManager::WaitForReadyAsync({}, true);
  const auto request = std::make_shared<Json>(Json{{"code", verificationCode}, {"newEmail", _desiredEmail}});
  const auto call = CloudFunctions::CallHttpsFunctionAsync<ChangeEmail::ServerResponse>(
      ChangeEmail::VERIFICATION_EMAIL_FUNCTION_NAME, request);
  SetCheckingCode(true);
  const auto answered = co_await call.Settled();
  SetCheckingCode(false);
  // A confirmed change is the server's; the flow goes on to sign in with it, whether or not the player asked to leave.
  const bool isConfirmed = answered.Succeeded() && call.Result()->ResponseCode() == Code::EmailChangedSuccessfully;
  if (!isConfirmed && LeavesAfterAnswer()) co_return UserWantsToCancel();
  if (!answered.Succeeded()) {
    // Not the player's doing: the code may be right. The change ends, and can start afresh from the panel.
    Log().LogError("the code could not be checked: " + MessageOf(answered.Failure()));
    Alert::SomethingWentWrong().Show();
    EndWithAccountView();
    co_return;
  }
  const std::shared_ptr<ChangeEmail::IResponse> answer = call.Result();
  switch (answer->ResponseCode()) {
    case Code::NewEmailVerification:
    case Code::CurrentEmailVerification:
      _lastResponse = answer;
      Handler().ResetUI();
      DisplayVerificationAlert();
      co_return;
    case Code::WrongCodeRetry:
      Log().Log("wrong code, retry");
      Handler().SetInvalidCode();
      co_return;
    case Code::RetriesExhausted:
      Handler().AbortVerification();
      RetriesExhaustedAlert();
      ShowAccountView();
      _verification.SetCancelled();
      Handler().SetFinished();
      co_return;
    case Code::EmailChangedSuccessfully:
      _lastResponse = answer;
      Handler().SetVerificationComplete();
      co_return;
    default: break;
  }
  Log().LogError("Unexpected response code: " + EnumName(answer->ResponseCode()));
  Alert::SomethingWentWrong().Show();
  EndWithAccountView();
}

void ChangeEmailVerification::EndWithAccountView() {
  Handler().AbortVerification();
  ShowAccountView();
  _verification.SetCancelled();
  Handler().SetFinished();
}

void ChangeEmailVerification::UserWantsToCancel() {
  if (WaitsForAnswer()) return;
  try {
    HideCodeView();
    ShowAccountView();
    _verification.SetCancelled();
  } catch (...) {
    Handler().SetFinished();
    throw;
  }
  Handler().SetFinished();
}

void ChangeEmailVerification::UserHasVerified() {
  Log().Log("Done verifying!");
  HideCodeView();
  // The panel's busy sign and its completion belong to the account view, so it comes back under them.
  ShowAccountView();
  _verification.SetResult(_lastResponse);
  Handler().SetFinished();
}

void ChangeEmailVerification::HideCodeView() {
  UIController* ui = UIController::Instance();
  if (!ui) return;
  ui->ChangeHideAnimation(UIController::View::Verification, UIController::HideAnimation::ToBottom);
  if (UIView* codeView = ui->GetUIView(UIController::View::Verification)) codeView->Hide();
}

void ChangeEmailVerification::ShowAccountView() const {
  UIView* account = AccountView();
  if (!account) return;
  UIController::DisableSceneObjectWhenHidden(account, _restoreDisableState);
  account->Show(true);
}
