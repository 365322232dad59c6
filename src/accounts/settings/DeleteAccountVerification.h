// The code entry of an account deletion: the code that the server sent to the account's address.
#pragma once

#include "accounts/verification/VerificationController.h"
#include "data/models/ActionRequestResult.h"
#include "engine/core/Event.h"

/// Ends with exactly one of its two events on every way out, so that the deletion that waits for it always goes on.
class DeleteAccountVerification final : public VerificationController {
 public:
  DeleteAccountVerification(IVerificationHandler* handler, ActionRequestResult lastResult);

  Event<DeleteAccountResult> OnVerified;
  Event<> OnCancelled;

  void AboutToShowVerificationView() override;
  void Verify(QString verificationCode) override;
  void UserWantsToCancel() override;
  void UserHasVerified() override;

 private:
  Task<> VerifyAsync(QString verificationCode);
  /// The code entry ends in the account view with a failure, which the deletion reports.
  void EndInFailure();
  void ShowAccountView() const;
  static void HideCodeView();

  ActionRequestResult _lastResult;
  bool _restoreDisableState = true;
};
