// What the view does with the server's answers: the action of a redeem request, the unavailability codes and the last
// cash-out record, the created cash-out and its reminder, the completion screen and the countdown.
#include "accounts/verification/CashOutVerification.h"
#include "accounts/verification/VerificationHandler.h"
#include "backend/auth/IProxyUser.h"
#include "backend/functions/CloudFunctions.h"
#include "cashout/CashOut.h"
#include "cashout/CashOutProgressUI.h"
#include "cashout/lightning/LightningCashOut.h"
#include "data/user_data/UserDataManager.h"
#include "engine/core/Errors.h"
#include "engine/time/Time.h"
#include "engine/views/UIMessages.h"
#include "framework/analytics/AnalyticsEvents.h"
#include "framework/logging/ULog.h"
#include "framework/tasks/TaskExtensions.h"
#include "messaging/notifications/GameNotifications.h"
#include "shell/alerts/Alert.h"
#include "shell/dashboard/DashboardManager.h"
#include "shell/navigation/UIController.h"
#include "ui/text/RichText.h"

namespace {

// Takes a null label without complaint. The label members are QPointers, which turn null once
// their item is destroyed, so an answer that arrives after its screen is gone writes nothing.
void SetText(QQuickItem* label, const QString& text) {
  if (label) label->setProperty("text", text);
}

// Actions that open the code entry. They are matched exactly, letter case included. The list is
// built on the first call and shared after that.
const QStringList& EmailCodeActions() {
  static const QStringList kActions = {"cashoutEmailVerification", "cashoutEmailConfirmation", "zorvoEmailVerification",
                                       "zorvoEmailChangeVerification", "zorvoEmailChangeConfirmation"};
  return kActions;
}

// Redeem actions that are passed on as unavailability codes. They are the camel-case spellings;
// HandleUnavailableCode also knows upper-case ones such as "TOO_SOON", which as a redeem action
// would end in OnDefault. "unavailable" has no branch of its own there and takes the last one.
const QStringList& UnavailableActions() {
  static const QStringList kActions = {"belowMinimumPoints", "emailAlreadyUsed", "emailAccountClosed",
                                       "emailTooSoon",       "tooSoon",          "unavailable"};
  return kActions;
}

// Escapes the value before adding the tag, so markup characters in a server text show as text.
// Callers pass the raw value; escaping it beforehand would do it twice.
QString Blue(const QString& value) {
  return "<color=#00B5D0>" + RichText::Escaped(value) + "</color>";
}

/// "March 04, 2025", the same in every language.
QString DateText(const QDateTime& date) {
  // The C locale keeps the month names English, while the day is the player's own: 23:30 UTC on
  // March 4 reads "March 05" one hour east of UTC.
  return QLocale::c().toString(date.toLocalTime(), "MMMM dd, yyyy");
}

}  // namespace

// The redeem answer.

void CashOut::HandleRedeemResult(const Json& data) {
  try {
    // A null answer is read as an empty object, so it goes through the same dispatch as any other
    // answer.
    const ActionRequestResult result = ActionRequestResult::From(data.is_null() ? Json::object() : data);
    // Whoever holds the invoice link can take the payout: the log only says whether there is one.
    Log().Log(Format("HandleRedeemResult: action {0}, a verification address {1}, an invoice link {2}",
                     result.Action().value_or(""), result.Email() ? "given" : "none",
                     result.Lnurl().value_or("").isEmpty() ? "none" : "given"));
    HandleRedeemAction(result);
  } catch (...) {
    Log().Log(std::current_exception(), "HandleRedeemResult", false, true);
  }
}

// Runs one branch for each answer. A missing action becomes an empty string, which matches no name
// and ends in OnDefault. Branches that hand over to an unavailability code leave it to
// HandleCashoutUnavailableCodeResult to end the loading state.
void CashOut::HandleRedeemAction(const ActionRequestResult& result) {
  const QString action = result.Action().value_or("");
  const CashoutPlatform platform = PlatformOrNone();
  if (EmailCodeActions().contains(action)) {
    SetProgress(&CashOutProgressUI::SetVerify);
    ShowEmailCodeEntry(result);
  } else if (action == "countryVerification") {
    SetProgress(&CashOutProgressUI::SetVerify);
    Log().Log("User needs to verify their country of residence.");
    OnNoCountry.Raise();
    ToggleLoading(false);
  } else if (action == "cashoutCreated") {
    SetProgress(&CashOutProgressUI::SetCashOut);
    // This starts the reload of the configuration without awaiting it, so the wallet gets its
    // invoice link below without waiting for the reload to finish.
    HandleCashoutCreatedAction();
    RedirectToLightningWalletIfNeeded(result);
  } else if (UnavailableActions().contains(action)) {
    HandleCashoutUnavailableCodeResult(action);
  } else if (action == "retriesExhausted") {
    Alert("Too Many Tries", "Please wait a while before trying again.", true).SetPositiveButton("Okay").Show();
    ToggleLoading(false);
  } else if (action == "internalError") {
    Alert("Something Went Wrong", "We were unable to process cash out. Please try again.", true)
        .SetPositiveButton("Try Again")
        .Show();
    ToggleLoading(false);
  } else if (action == "invalidEmail") {
    OnInvalidEmail.Raise(true, platform);
  } else {
    OnDefault.Raise();
  }
}

void CashOut::ShowEmailCodeEntry(const ActionRequestResult& result) {
  try {
    // The controller bound in QML comes first, the shared instance second. With neither, the
    // animation and visibility settings are skipped and the code entry is still attempted.
    UIController* ui = uiController ? uiController.data() : UIController::Instance();
    if (ui) {
      UIController::DisableSceneObjectWhenHidden(ui->GetUIView(UIController::View::CashOut), false);
      ui->ChangeShowAnimation(UIController::View::Verification, UIController::ShowAnimation::FromBottom);
    }
    VerificationHandler* handler = VerificationHandler::Instance();
    // Thrown to reach the catch below, so a missing code entry view is logged like any other
    // failure here instead of reaching the caller.
    if (!handler) throw InvalidOperationError("no code entry view");
    // The callback runs once the code has been handled, by which time a rebuilt dashboard may have
    // replaced this view. The weak pointer makes the callback do nothing then, where a plain
    // `this` would dangle.
    const QPointer<CashOut> self = this;
    handler->Show(std::make_shared<CashOutVerification>(handler, result, [self](const ActionRequestResult& created) {
      if (!self) return;
      self->SetProgress(&CashOutProgressUI::SetCashOut);
      self->RedirectToLightningWalletIfNeeded(created);
    }));
  } catch (...) {
    Log().Log(std::current_exception(), "ShowEmailCodeEntry", false, true);
  }
}

// The unavailability codes.

void CashOut::HandleCashoutUnavailableCodeResult(const QString& code) {
  try {
    // Both catches swallow their exception, so control reaches the end of the loading state below
    // even when a listener or a lookup throws.
    HandleUnavailableCode(code);
  } catch (const CancelledError&) {
    Log().LogWarning("the handling of an unavailability code was cancelled");
  } catch (...) {
    Log().Log(std::current_exception(), "HandleCashoutUnavailableCodeResult", false, true);
  }
  // A code that answers a redeem request ends the wait on it, whichever screen it leads to.
  ToggleLoading(false);
}

// Two spellings of similar codes can lead to different places: "TOO_SOON" looks at the status of
// the last cash-out to pick a screen, while "tooSoon" raises OnTooSoon directly. Merging them
// would change what the player sees.
void CashOut::HandleUnavailableCode(const QString& code) {
  const CashoutPlatform platform = PlatformOrNone();
  OnCashoutUnavailable.Raise(true, platform);
  if (const auto config = UserDataManager::Instance()->LastUserCashoutConfig()) {
    // HandleTooSoon reads this record, so it is refreshed before the dispatch. A configuration
    // without a cash-out resets it to the empty record; with no configuration at all, the earlier
    // value stays.
    _lastCashOut = config->LastCashOut().value_or(LastCashOut::Empty());
  }
  if (code == "belowMinimumPoints" || code == "BELOW_MINIMUM_POINTS") {
    SetProgress(&CashOutProgressUI::SetChoosePlatform);
    OnBelowMinimumPoints.Raise();
  } else if (code == "TOO_SOON") {
    SetProgress(&CashOutProgressUI::SetCashOut);
    HandleTooSoon();
  } else if (code == "NO_AUTH") {
    SetProgress(&CashOutProgressUI::SetAccountSetup);
    OnNoAuth.Raise();
  } else if (code == "NONE") {
    SetProgress(&CashOutProgressUI::SetChooseCurrency);
  } else if (code == "emailAlreadyUsed") {
    // Takes back the unavailable state raised at the top of this method, before the listeners hear
    // that the e-mail is in use.
    OnCashoutUnavailable.Raise(false, platform);
    OnEmailAlreadyUsed.Raise();
  } else if (code == "emailAccountClosed") {
    OnEmailAccountClosed.Raise();
  } else if (code == "emailTooSoon") {
    SetProgress(&CashOutProgressUI::SetCashOut);
    OnEmailTooSoon.Raise();
  } else if (code == "tooSoon") {
    SetProgress(&CashOutProgressUI::SetCashOut);
    OnTooSoon.Raise();
  } else {
    // Any code not named above lands here, "unavailable" among them.
    SetProgress(&CashOutProgressUI::SetChooseCurrency);
    OnDefault.Raise();
  }
}

// Chooses by the status of the last cash-out. Whatever is neither "PENDING" nor
// "PENDING_LIGHTNING", a missing status included, is shown as processed.
void CashOut::HandleTooSoon() {
  const QString status = _lastCashOut.Status().value_or("");
  if (status == "PENDING") {
    WriteOnItsWayTexts(_lastCashOut);
    OnCashOutProcessing.Raise();
  } else if (status == "PENDING_LIGHTNING") {
    SetProgress(&CashOutProgressUI::SetCashOut);
    if (lightningCashOut) {
      // The wallets and the reward configuration are handed over before the pending page is built.
      // Without a Lightning view both steps are skipped, but the event below is still raised.
      lightningCashOut->Setup(SupportedWallets, userRewardConfig);
      lightningCashOut->BuildPendingUI();
    }
    OnPendingLightning.Raise();
  } else {
    ShowProcessedCashOut(_lastCashOut);
  }
}

// Fills the title and body for a cash-out under way; missing fields become empty strings. Amount
// and symbol are escaped by Blue and the platform name here, because the joined body is then
// turned into styled text.
void CashOut::WriteOnItsWayTexts(const LastCashOut& last) {
  const QString platform = last.Platform().value_or("");
  SetText(CompleteAvailableTitle, "Your " + last.CryptoName().value_or("") + " is on its way");
  const QString where = platform == kLightning
                            ? QString(" will be in your wallet\nin minutes.")
                            : " will be in your " + RichText::Escaped(platform) + " account\nin minutes.";
  SetText(CompleteAvailableBody, RichText::ToStyledText(Blue(last.CryptoAmount().value_or("")) + " " +
                                                        Blue(last.CryptoSymbol().value_or("")) + where));
}

void CashOut::ShowProcessedCashOut(const LastCashOut& last) {
  const QString cryptoAmount = last.CryptoAmount().value_or("");
  // Without a crypto amount the points stand in: an AmountQRV of "500" reads "500 QRV". With one,
  // the amount is followed by the crypto symbol.
  const QString amount = cryptoAmount.isEmpty() ? last.AmountQRV().value_or("") + " QRV"
                                                : cryptoAmount + " " + last.CryptoSymbol().value_or("");
  SetText(LastCashOutAmount, amount);
  const QString date = DateText(last.Date());
  const QString platform = last.Platform().value_or("");
  const bool isLightning = platform == kLightning;
  if (isLightning) {
    SetText(LastCashOutBody, "was sent to your lightning wallet on " + date + ".");
    SetText(LastCashOutSubtext, "Look out for a confirmation email with further details.");
  } else {
    SetText(LastCashOutBody, "was sent to your " + platform + " address on " + date + ".");
    SetText(LastCashOutSubtext, "You will receive an email from " + platform + " with a link to complete the process.");
  }
  // The last cash-out's labels are filled in either case, but the completion texts and
  // OnCashOutProcessed are for a player who has not been told yet. Returning here keeps the
  // completion from being announced again.
  if (last.UserNotified()) {
    OnTooSoon.Raise();
    return;
  }
  SetText(CompleteTitle, amount);
  // The e-mail is escaped before it goes between the colour tags, so its characters cannot alter
  // the markup. The Lightning text names no e-mail and needs no colour.
  SetText(CompleteBody, isLightning
                            ? RichText::Escaped("was sent to your lightning wallet on " + date)
                            : RichText::ToStyledText(
                                  "was sent to your " + RichText::Escaped(platform) + " account (<color=yellow>" +
                                  RichText::Escaped(last.CashOutEmail().value_or("")) + "</color>) on " + date + "."));
  OnCashOutProcessed.Raise();
}

// A created cash-out.

void CashOut::HandleCashoutCreatedAction() {
  TaskExtensions::FireAndForget(HandleCashoutCreatedAsync());
}

Task<> CashOut::HandleCashoutCreatedAsync() {
  try {
    // The configuration is fetched again because the one in hand predates the new cash-out. This
    // must come before SendNotification, which reads the last record and the next date from
    // UserDataManager.
    const auto config = co_await UserDataManager::Instance()->UpdateUserCashoutConfig();
    if (!config) throw InvalidOperationError("the cash-out configuration could not be loaded again");
    const QString status = config->LastCashOut().value_or(LastCashOut::Empty()).Status().value_or("");
    // A pending Lightning cash-out still has steps ahead, so the view is set up again and the
    // method leaves before the completion event and the reminder.
    if (status == "PENDING_LIGHTNING") {
      RefreshUI();
      co_return;
    }
    OnCashoutComplete.Raise(false, PlatformOrNone());
    SendNotification();
  } catch (const CancelledError&) {
    // Passed on so that a cancelled reload does not bring up the alert meant for a failed one.
    throw;
  } catch (...) {
    Log().Log(std::current_exception(), "HandleCashoutCreatedAction", false, true);
    // The server has the cash-out; only its details are missing, so the player is told that much, not less.
    ToggleLoading(false);
    Alert("Cash Out Requested",
          "Your cash out was received, but we could not load its details. Check its status on the dashboard.", true)
        .SetPositiveButton(Alert::kDEFAULT_OKAY_BUTTON, this, [] { UIMessages::Send("dashboard"); })
        .Show();
  }
}

// Writes the on-its-way texts first, so they appear even when no reminder can be scheduled.
void CashOut::SendNotification() {
  const auto config = UserDataManager::Instance()->LastUserCashoutConfig();
  if (!config) return;
  WriteOnItsWayTexts(config->LastCashOut().value_or(LastCashOut::Empty()));
  // The server's moment is milliseconds since the epoch in UTC, converted to local time to compare
  // with the local clock. A value of 0 becomes a moment in 1970 and is caught by the check below.
  const QDateTime at = QDateTime::fromMSecsSinceEpoch(config->NextCashoutAvailableAt(), Qt::UTC).toLocalTime();
  // A moment gone by would tell the player at once that they may cash out again, just after they did.
  if (at <= Time::LocalNow()) return Log().LogWarning("the server names no moment ahead for the next cash-out");
  GameNotifications::Schedule(NotificationId::CashOutAvailable, at);
}

void CashOut::SetCashOutProcessingUI() {
  TaskExtensions::FireAndForget(SetCashOutProcessingAsync());
}

// Reloads the configuration and rewrites the on-its-way texts. It raises no event, and the texts
// stay as they were when nothing could be loaded.
Task<> CashOut::SetCashOutProcessingAsync() {
  const auto config = co_await UserDataManager::Instance()->UpdateUserCashoutConfig();
  if (config) WriteOnItsWayTexts(config->LastCashOut().value_or(LastCashOut::Empty()));
}

void CashOut::RedirectToLightningWalletIfNeeded(const ActionRequestResult& result) {
  const QString lnurl = result.Lnurl().value_or("");
  // Answers for other platforms carry no invoice link and end here.
  if (lnurl.isEmpty() || !lightningCashOut) return;
  LightningWallet* wallet = lightningCashOut->SelectedLightningWallet();
  if (wallet && wallet->IsRecentlyInstalled()) {
    const LightningCashOut::Promotion promotion = lightningCashOut->IsPromotedWallet(wallet);
    AnalyticsEvents::SendLnWalletRecentlyInstalled(wallet->ForAnalytics(), promotion.IsPromoted(),
                                                   promotion.recommended);
  }
  // The link itself stays out of the log, which analytics receives.
  Log().LogLong("handing the invoice link to the wallet after " + result.Action().value_or(""));
  // Held weakly because handing over the link may outlast the wallet object or the Lightning view.
  // With no wallet selected this is null, and no launch is reported.
  const QPointer<LightningWallet> launched = wallet;
  const QPointer<LightningCashOut> lightning = lightningCashOut;
  // The guard reports the launch when the method ends, so after HandleLNURL has run and even if
  // that throws. The promotion is looked up anew at that moment.
  const auto sendLaunched = qScopeGuard([&] {
    if (!launched || !lightning) return;
    const LightningCashOut::Promotion promotion = lightning->IsPromotedWallet(launched);
    AnalyticsEvents::SendLnWalletLaunched(launched->ForAnalytics(), promotion.IsPromoted(), promotion.recommended,
                                          false);
  });
  lightningCashOut->HandleLNURL(lnurl);
}

// The completion screen.

void CashOut::OnCashOutCompleteButtonPressed() {
  // Raised before the server is told, so the screen moves on without waiting for the calls.
  OnTooSoon.Raise();
  TaskExtensions::FireAndForget(NotifyServerOfSeenCashOut());
}

// Sends just the call that names the cash-out by id, without the second one that carries no id.
void CashOut::NotifyCashOutID() {
  TaskExtensions::FireAndForget(NotifyServerOfSeenCashOut(false));
}

// Returns nothing when there is no id, which lets the caller tell "not sent" from "sent and
// failed".
std::optional<Task<>> CashOut::NotifyCashOutIDCall() {
  const auto config = UserDataManager::Instance()->LastUserCashoutConfig();
  const auto last = config ? config->LastCashOut() : std::nullopt;
  const QString id = last ? last->CashOutID().value_or("") : QString();
  if (id.isEmpty()) {
    Log().LogError("unable to notify cash out complete, last cash out id is null");
    return std::nullopt;
  }
  return NotifyCashOutIDAsync(id);
}

// The id is taken by value: the coroutine goes on after the caller's local string is gone, and a
// reference would dangle.
Task<> CashOut::NotifyCashOutIDAsync(QString cashOutId) {
  co_await CloudFunctions::CallHttpsFunctionAsync(CashOutNotifyFunc,
                                                  std::make_shared<Json>(Json{{"cashoutId", cashOutId}}));
  Log().Log("CashOut: Successfully notified complete cash out");
}

Task<> CashOut::NotifyServerOfSeenCashOut(bool alsoTheNewest) {
  // Both calls leave at once. Either marks the cash-out as seen, so the dashboard, whose card still celebrates it,
  // is set up again once one of them has succeeded, even when the other failed.
  std::optional<Task<>> byId = NotifyCashOutIDCall();
  // Created before the first await below, so the two requests run side by side rather than one
  // after the other.
  std::optional<Task<CallableResult>> newest;
  if (alsoTheNewest) newest = CloudFunctions::CallHttpsFunctionAsync(CashOutNotifyFunc);
  bool anyNotified = false;
  // Settled yields the outcome instead of throwing, so a failure of the first call does not keep
  // the second from being looked at.
  if (byId) anyNotified = (co_await byId->Settled()).Succeeded();
  // The await stands left of the `||` on purpose: the other way round, a success of the first call
  // would skip waiting for the second.
  if (newest) anyNotified = (co_await newest->Settled()).Succeeded() || anyNotified;
  if (!anyNotified) co_return;
  if (DashboardManager* dashboard = DashboardManager::Instance()) dashboard->RefreshUI(true);
}

// The countdown.

bool CashOut::CountdownRuns() const {
  if (!IsReady || IsComplete) return false;
  // A limited account keeps the countdown running even when a cash-out is available. A missing
  // configuration counts as running too, and UpdateNextCashoutTimer then returns at once.
  return Auth::User().IsLimitedAccount() || !userCashoutConfig || !userCashoutConfig->IsCashoutAvailable();
}

void CashOut::UpdateNextCashoutTimer() {
  if (!userCashoutConfig) return;
  // A next moment of 0 or less gives nothing to count to and is handled like an available
  // cash-out.
  if (userCashoutConfig->IsCashoutAvailable() || userCashoutConfig->NextCashoutAvailableAt() <= 0) {
    const auto last = UserDataManager::Instance()->LastUserCashoutConfig();
    // The unavailable state is lifted when the balance reaches the minimum. That minimum comes
    // from UserDataManager's last configuration, while the countdown itself uses the static
    // userCashoutConfig.
    if (last && Balance() >= last->MinRequiredPoints()) OnCashoutUnavailable.Raise(false, PlatformOrNone());
    return;
  }
  const QDateTime next =
      QDateTime::fromMSecsSinceEpoch(userCashoutConfig->NextCashoutAvailableAt(), Qt::UTC).toLocalTime();
  const QDateTime now = Time::LocalNow();
  if (now > next) {
    // A countdown that the player watches reach its end would stand still on its last second: the view asks the
    // server what may be done now, once for each wait that it counted down.
    const bool counted = std::exchange(_countingDownTo, 0) == userCashoutConfig->NextCashoutAvailableAt();
    if (counted && ResetTimer && ResetTimer->isVisible()) StartOver();
    return;
  }
  // Remembers which wait is on show. Without this the branch above could not tell a countdown that
  // just ended from a moment that had passed before the view opened.
  _countingDownTo = userCashoutConfig->NextCashoutAvailableAt();
  SceneObject::SetActive(ResetTimer, true);
  // Whole seconds, rounded down: 59,900 ms left shows "59s". The value is not negative, since a
  // moment gone by has already returned.
  const Countdown left = CountdownOf(now.msecsTo(next) / 1000);
  Days = left.days;
  Hours = left.hours;
  Minutes = left.minutes;
  Seconds = left.seconds;
  SetText(ResetTime, left.Text());
}

// Splits the seconds by division and remainder: 93,784 gives 1 day, 26 % 24 = 2 hours, 1563 % 60 =
// 3 minutes and 4 seconds, shown as "1d 2h 3min " without the seconds. Expects a value of 0 or
// more.
CashOut::Countdown CashOut::CountdownOf(qint64 secondsLeft) {
  const qint64 days = secondsLeft / 86400;
  const qint64 hours = secondsLeft / 3600 % 24;
  const qint64 minutes = secondsLeft / 60 % 60;
  const qint64 seconds = secondsLeft % 60;
  const auto part = [](qint64 value, const char* unit) {
    // Parts that are zero vanish, even in the middle: 86,700 seconds gives "1d 5min " with no
    // hours. The unit carries the space that separates it from the next part.
    return value > 0 ? QString::number(value) + unit : QString();
  };
  // Seconds bypass the helper so that the last moment reads "0s" instead of an empty text.
  return {part(days, "d "), part(hours, "h "), part(minutes, "min "),
          days == 0 && hours == 0 && minutes == 0 ? QString::number(seconds) + "s" : QString()};
}
