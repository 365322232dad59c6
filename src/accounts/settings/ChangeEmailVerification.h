// The code entry of an e-mail change: each code that the server asks for, first from the new address and then from
// the current one, until the server confirms the change.
#pragma once

#include "accounts/settings/ChangeEmail.h"
#include "accounts/verification/VerificationController.h"
#include "engine/tasks/TaskSource.h"

/// `Verification` ends exactly once: with the confirming answer, or cancelled on every other way out.
class ChangeEmailVerification final : public VerificationController {
 public:
  ChangeEmailVerification(IVerificationHandler* handler, QString desiredEmail,
                          std::shared_ptr<ChangeEmail::IResponse> lastResponse);

  Task<std::shared_ptr<ChangeEmail::IResponse>> Verification() const { return _verification.GetTask(); }

  void AboutToShowVerificationView() override;
  void Verify(QString verificationCode) override;
  void UserWantsToCancel() override;
  void UserHasVerified() override;

 private:
  Task<> VerifyAsync(QString verificationCode);
  void DisplayVerificationAlert();
  /// Back to the account view, which the code view covered; the change ends.
  void EndWithAccountView();
  void ShowAccountView() const;
  static void HideCodeView();

  TaskSource<std::shared_ptr<ChangeEmail::IResponse>> _verification;
  QString _desiredEmail;
  std::shared_ptr<ChangeEmail::IResponse> _lastResponse;
  bool _restoreDisableState = true;
};
