// The strategy behind the code entry view: a flow that needs an e-mail code supplies the texts, checks each code with
// the server and tells the view what comes next.
#pragma once

#include <QPointer>

#include <memory>

#include "accounts/verification/IVerificationHandler.h"
#include "framework/logging/ULogPrefixer.h"

/// Held by `std::shared_ptr`: the view keeps it while its code entry lasts, and a call in flight keeps it alive.
class VerificationController : public std::enable_shared_from_this<VerificationController> {
 public:
  /// Filled with the address that the code went to.
  static constexpr auto kVERIFICATION_CODE_SUBJECT = "We sent a code to your email\n<color=#3788FF>{0}</color>.";

  /// Throws `ArgumentNullError` without a view. `name` prefixes the log, the concrete class's name.
  VerificationController(IVerificationHandler* handler, const QString& name);
  virtual ~VerificationController() = default;
  Q_DISABLE_COPY_MOVE(VerificationController)

  virtual void AboutToShowVerificationView() = 0;
  virtual void Verify(QString verificationCode) = 0;
  virtual void UserWantsToCancel() = 0;
  virtual void UserHasVerified() = 0;

  /// "Hold on!": too many tries.
  static void RetriesExhaustedAlert();

 protected:
  /// The view while it shows this code entry. Once another flow has it, or this one has finished, a view that does
  /// nothing, so that a late answer of the server changes nothing on screen.
  IVerificationHandler& Handler() const;
  /// Whether the view still shows this code entry: an answer that comes later is for nobody.
  bool IsInCharge() const;

  /// For a flow whose server acts at once on a right code: while a code is checked, back waits for the answer, so
  /// that the screen never says otherwise than the server. A strategy marks the check around its call, asks
  /// `WaitsForAnswer` first in `UserWantsToCancel`, and after an answer that is no success asks `LeavesAfterAnswer`.
  void SetCheckingCode(bool isChecking) { _isCheckingCode = isChecking; }
  bool WaitsForAnswer();
  bool LeavesAfterAnswer() { return std::exchange(_leavesAfterAnswer, false); }
  const ULogPrefixer& Log() const { return _log; }

 private:
  IVerificationHandler* _handler;
  /// Set when the view is an object, which may be destroyed with its scene.
  QPointer<const QObject> _handlerObject;
  bool _isHandlerAnObject;
  ULogPrefixer _log;
  bool _isCheckingCode = false;
  bool _leavesAfterAnswer = false;
};
