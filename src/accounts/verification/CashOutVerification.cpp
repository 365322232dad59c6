/*
 * Carries a cash-out through one or more e-mail codes. The view calls Verify with a full code;
 * VerifyAsync sends it, and HandleVerificationCodeResult stores the answer in _lastResult, whose
 * action HandleCashoutType turns into another code request, a retry, a cancellation or completion.
 * Completion comes back from the view as UserHasVerified, after its clip. Calls to the view go
 * through Handler(), so they have no effect once another flow has it.
 */
#include "accounts/verification/CashOutVerification.h"

#include "backend/functions/CloudFunctions.h"
#include "cashout/CashOut.h"
#include "engine/core/Errors.h"
#include "engine/views/UIMessages.h"
#include "shell/alerts/Alert.h"
#include "shell/navigation/UIController.h"
#include "ui/text/RichText.h"

namespace {

struct Texts {
  const char* top;
  const char* title;
  /// Filled with the address.
  const char* message;
};

// The keys are the actions that ask for a code. HandleCashoutType tests membership here, so an
// entry in this table is enough to give an action its texts and its alert.
const std::map<QString, Texts>& TextsByAction() {
  static const std::map<QString, Texts> kTexts = {
      {"zorvoEmailChangeConfirmation",
       {"Verify Old Email", "Verify Old Zorvo Email!",
        "It looks like you recently changed your email. Please check {0} for a 6 digit code."}},
      {"zorvoEmailChangeVerification",
       {"Verify Zorvo Email", "Verify Zorvo Email!", "To make sure this is you, please check {0} for a 6 digit code."}},
      {"zorvoEmailVerification",
       {"Verify Zorvo Email", "Verify Zorvo Email!",
        "You'll need to verify your Zorvo email! Please check {0} for a 6 digit code."}},
      {"cashoutEmailVerification",
       {"Verify Cash Out Email", "Verify Cash Out Email!",
        "To complete your cash out, please check {0} for a 6 digit code."}},
      {"cashoutEmailConfirmation",
       {"Confirm Cash Out", "Confirm Cash Out Email!",
        "To confirm the email you want to cash out to, please check {0} for a 6 digit code."}},
  };
  return kTexts;
}

// Unwraps the answer while the constructor initialises its members. The base class is built before
// them, so a missing view is reported ahead of a missing answer.
ActionRequestResult Required(std::optional<ActionRequestResult> lastResult) {
  if (!lastResult) throw ArgumentNullError("lastResult");
  return std::move(*lastResult);
}

/// The fields of a code's request; throws when the cash-out view names no platform.
CloudFunctions::Request RequestFor(const QString& code) {
  const CashOut* cashOut = CashOut::Instance();
  if (!cashOut || !cashOut->CurrentPlatform || cashOut->CurrentPlatform->name.isEmpty()) {
    throw InvalidOperationError("the cash-out names no payout platform");
  }
  auto request =
      std::make_shared<Json>(Json{{"code", code}, {"transferVia", cashOut->CurrentPlatform->name.toUpper()}});
  // Without a chosen currency that has a symbol, the field is left out of the request and not sent
  // empty.
  if (cashOut->CurrentCurrency && !cashOut->CurrentCurrency->symbol.isEmpty()) {
    (*request)["currency"] = cashOut->CurrentCurrency->symbol;
  }
  return request;
}

}  // namespace

CashOutVerification::CashOutVerification(IVerificationHandler* handler, std::optional<ActionRequestResult> lastResult,
                                         CashoutCreated onCashoutCreated)
    : VerificationController(handler, "CashOutVerification"),
      _lastResult(Required(std::move(lastResult))),
      _onCashoutCreated(std::move(onCashoutCreated)) {}

void CashOutVerification::AboutToShowVerificationView() {
  DisplayVerificationAlert();
}

void CashOutVerification::DisplayVerificationAlert() {
  // The reset has to come first because it empties the body text set below. HandleCashoutType
  // looks the action up before it calls this method, so the unknown case can arise only when the
  // view is about to show.
  Handler().ResetUI();
  const QString action = _lastResult.Action().value_or("");
  const auto texts = TextsByAction().find(action);
  if (texts == TextsByAction().end()) {
    Log().LogError("DisplayVerificationAlert(): Unhandled action: " + action);
    return;
  }
  const QString email = _lastResult.Email().value_or("");
  Handler().SetTopText(texts->second.top);
  Handler().SetBodyText(RichText::Format(kVERIFICATION_CODE_SUBJECT, email));
  Alert(texts->second.title, QString(texts->second.message).replace("{0}", email), true)
      .SetPositiveButton("Okay!")
      .Show();
}

void CashOutVerification::Verify(QString verificationCode) {
  VerifyAsync(std::move(verificationCode));
}

Task<> CashOutVerification::VerifyAsync(QString verificationCode) {
  // Read before the code goes out, because WasCreatedMeanwhile needs the ID from before the call;
  // read afterwards, it could already be that of the new cash-out.
  const QString lastBefore = CashOut::KnownCashOutID();
  Json data;
  bool failed = false;
  try {
    // RequestFor runs inside the try as well, so a missing platform is handled like a failed call.
    data = (co_await CloudFunctions::CallHttpsFunctionAsync(kVERIFY_FUNCTION, RequestFor(verificationCode))).Data;
    if (!data.is_null() && !data.is_object()) throw InvalidCastError("the answer is no map");
  } catch (...) {
    const auto error = std::current_exception();
    Log().Log(error, "CashOutVerification:Verify", false, true);
    Log().LogError("Failed send the verification code. " + MessageOf(error));
    // C++ allows no co_await inside a catch block, so the failure is only noted here and the
    // question to the server follows below.
    failed = true;
  }
  // A right code whose answer was lost has made the cash-out: calling the code invalid would be untrue.
  if (failed && !co_await CashOut::WasCreatedMeanwhile(lastBefore)) co_return Handler().SetInvalidCode();
  if (failed) {
    Log().LogWarning("the answer to the code was lost, but the server made the cash-out");
    // Shaped like an answer of the server, so that it takes the usual path: HandleCashoutType
    // reads cashoutCreated and completes the verification.
    data = Json{{"action", "cashoutCreated"}};
  }
  // The player left the code entry meanwhile; what the answer says is no longer theirs to see.
  if (!IsInCharge()) co_return Log().LogWarning("an answer came after the code entry had ended; it is dropped");
  HandleVerificationCodeResult(data);
}

void CashOutVerification::HandleVerificationCodeResult(const Json& data) {
  try {
    // If From throws, the assignment does not happen: _lastResult keeps the earlier answer while
    // the player tries again.
    _lastResult = ActionRequestResult::From(data);
  } catch (...) {
    Log().Log(std::current_exception(), "CashOutVerification:HandleVerificationCodeResult", false, true);
    Handler().SetInvalidCode();
    return;
  }
  try {
    HandleCashoutType();
  } catch (...) {
    Log().Log(std::current_exception(), "CashOutVerification:HandleCashoutType", false, true);
    Handler().SetInvalidCode();
  }
}

void CashOutVerification::HandleCashoutType() {
  const QString action = _lastResult.Action().value_or("");
  Log().Log("HandleCashoutType() => " + action);
  if (TextsByAction().contains(action)) {
    DisplayVerificationAlert();
  } else if (action == "retriesExhausted") {
    RetriesExhaustedAlert();
    // The view answers this by calling UserWantsToCancel, so the flow ends along the same path as
    // the back button.
    Handler().SetRetriesExhausted();
  } else if (action == "cashoutCreated") {
    Handler().SetVerificationComplete();
  } else if (action == "internalError") {
    Log().LogError("internal server error");
    // A weak pointer, so that an open alert does not keep a finished strategy alive. If the
    // strategy is gone when the alert is dismissed, there is nothing left to cancel.
    const std::weak_ptr<VerificationController> self = weak_from_this();
    Alert::SomethingWentWrong()
        .SetOnDismiss(Owner::App(),
                      [self] {
                        if (const auto strategy = self.lock()) strategy->UserWantsToCancel();
                      })
        .Show();
  } else {
    // "codeWrongRetry", and an action this version does not know, let the player type the code again.
    Handler().SetInvalidCode();
  }
}

void CashOutVerification::UserWantsToCancel() {
  // The guard fires on leaving the method, after OnCancelled has been raised, so the strategy is
  // not released before its listeners have run. If a listener has given the view to another flow
  // by then, Handler() yields the view that does nothing and the new flow stays.
  const auto finish = qScopeGuard([this] { Handler().SetFinished(); });
  if (UIController* ui = UIController::Instance()) {
    ui->ChangeHideAnimation(UIController::View::Verification, UIController::HideAnimation::ToBottom);
    UIController::DisableSceneObjectWhenHidden(ui->GetUIView(UIController::View::CashOut), true);
  }
  UIMessages::Send("dashboard");
  OnCancelled.Raise();
}

void CashOutVerification::UserHasVerified() {
  Log().Log("Done verifying!");
  if (UIController* ui = UIController::Instance()) {
    ui->ChangeHideAnimation(UIController::View::Verification, UIController::HideAnimation::ToBottom);
    ui->ChangeShowAnimation(UIController::View::CashOut, UIController::ShowAnimation::None);
  }
  UIMessages::Send("cashout");
  OnVerified.Raise();
  // After a lost answer this result was read from an object that held the action alone, so the
  // callback cannot count on further fields.
  if (_onCashoutCreated) _onCashoutCreated(_lastResult);
  // This comes last because the view lets the strategy go here, and Handler() no longer reaches
  // the view afterwards.
  Handler().SetFinished();
}
