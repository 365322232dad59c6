/*
 * Guards the way from a strategy to its view. Handler() asks IsInCharge on each call and returns
 * either the real view or a shared one that ignores everything, so strategies should call it anew
 * each time, above all after a co_await, and not keep the reference.
 */
#include "accounts/verification/VerificationController.h"

#include "engine/core/Errors.h"
#include "shell/alerts/Alert.h"

namespace {

/// Stands in for the view once a strategy no longer drives it.
class DetachedHandler final : public IVerificationHandler {
 public:
  void SetTopText(const QString&) override {}
  void SetBodyText(const QString&) override {}
  void SetInvalidCode() override {}
  void SetRetriesExhausted() override {}
  void SetVerificationComplete() override {}
  void SetFinished() override {}
  void ResetUI() override {}
  void AbortVerification() override {}
  bool IsDrivenBy(const VerificationController*) const override { return false; }
};

}  // namespace

VerificationController::VerificationController(IVerificationHandler* handler, const QString& name)
    : _handler(handler),
      _handlerObject(dynamic_cast<const QObject*>(handler)),
      _isHandlerAnObject(!_handlerObject.isNull()),
      _log(ULogPrefixer::Get(name)) {
  if (!handler) throw ArgumentNullError("handler");
}

void VerificationController::RetriesExhaustedAlert() {
  Alert("Hold on!", "You're attempting this too many times. Please try again later.", true)
      .SetPositiveButton("Okay")
      .Show();
}

// Asking has an effect: during a check it also records the wish to leave, which LeavesAfterAnswer
// hands out once.
bool VerificationController::WaitsForAnswer() {
  if (!_isCheckingCode) return false;
  _log.Log("back waits for the answer to the code that was sent");
  _leavesAfterAnswer = true;
  return true;
}

bool VerificationController::IsInCharge() const {
  const bool isGone = _isHandlerAnObject && _handlerObject.isNull();
  // The order matters: a destroyed view must not be reached through the raw pointer.
  return !isGone && _handler->IsDrivenBy(this);
}

IVerificationHandler& VerificationController::Handler() const {
  static DetachedHandler detached;
  if (IsInCharge()) return *_handler;
  _log.LogWarning("the code entry has ended; its view is left as it is");
  return detached;
}
