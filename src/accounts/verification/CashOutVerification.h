// The strategy of the code entry view for a cash-out that the server wants confirmed with e-mail codes: it sends each
// code with the chosen payout platform and currency, and follows the action that the server names next.
#pragma once

#include <functional>
#include <optional>

#include "accounts/verification/VerificationController.h"
#include "data/models/ActionRequestResult.h"
#include "engine/core/Event.h"
#include "engine/tasks/Task.h"

class CashOutVerification final : public VerificationController {
 public:
  using CashoutCreated = std::function<void(const ActionRequestResult&)>;

  static constexpr auto kVERIFY_FUNCTION = "handleVerificationCode_V2";

  /// The cash-out was created, after the "Verified" clip.
  static inline Event<> OnVerified;
  /// The player left, or the server ended the code entry.
  static inline Event<> OnCancelled;

  /// Throws `ArgumentNullError` without a view or without the answer that asked for the code.
  CashOutVerification(IVerificationHandler* handler, std::optional<ActionRequestResult> lastResult,
                      CashoutCreated onCashoutCreated);

  void AboutToShowVerificationView() override;
  void Verify(QString verificationCode) override;
  void UserWantsToCancel() override;
  void UserHasVerified() override;

 private:
  /// New texts and an alert for the action that `_lastResult` names.
  void DisplayVerificationAlert();
  Task<> VerifyAsync(QString verificationCode);
  void HandleVerificationCodeResult(const Json& data);
  void HandleCashoutType();

  ActionRequestResult _lastResult;
  CashoutCreated _onCashoutCreated;
};
