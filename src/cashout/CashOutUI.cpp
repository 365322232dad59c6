/*
 * Drives the cash-out screens by turning events from CashOut, the verification, the loading
 * animation and the country panel into animator flags, label texts and back button targets.
 * OnEnable subscribes to the events and clears what an earlier visit left behind. ShowOwnForm
 * opens either the account question or the e-mail step, ConfirmCashout asks for a last OK, and the
 * outcome events then pick the closing screen. CashingOut carries over from the outcome to the
 * closing button, where it decides whether the survey may be offered.
 */
#include "cashout/CashOutUI.h"

#include "accounts/animation/LoadingAnimation.h"
#include "accounts/country/CountrySelector.h"
#include "accounts/verification/CashOutVerification.h"
#include "backend/auth/IProxyUser.h"
#include "backend/remote_config/RemoteConfig.h"
#include "cashout/lightning/LightningCashOut.h"
#include "data/config/Constants.h"
#include "data/user_data/UserDataManager.h"
#include "engine/core/Text.h"
#include "engine/scene/Find.h"
#include "engine/tasks/Wait.h"
#include "engine/views/UIMessages.h"
#include "framework/logging/ULog.h"
#include "framework/tasks/TaskExtensions.h"
#include "shell/alerts/Alert.h"
#include "shell/navigation/UIController.h"
#include "shell/sound/SoundEffects.h"
#include "ui/text/RichText.h"

namespace {

const ULogPrefixer& Log() {
  static const auto log = ULogPrefixer::Get<CashOutUI>();
  return log;
}

void SetText(QQuickItem* label, const QString& text) {
  // Labels are optional, and a missing one is passed over. The text is set by property name
  // because a QQuickItem has no text of its own.
  if (label) label->setProperty("text", text);
}

void SetIcon(AbstractButton* button, const QString& icon) {
  if (button) button->setProperty("icon", icon);
}

QString LastCashOutPlatform() {
  const auto config = UserDataManager::Instance()->LastUserCashoutConfig();
  const auto last = config ? config->LastCashOut() : std::nullopt;
  // Empty if there is no config, no last cash-out or no platform recorded in it.
  return last ? last->Platform().value_or("") : QString();
}

}  // namespace

// Life of the screens.

void CashOutUI::OnCreate() {
  if (InputField) {
    const QMetaObject* field = InputField->metaObject();
    // The field's type is not known here, so its signal is looked up by name at run time; a field
    // without textChanged() is left unconnected. OnInputChanged must stay a slot without
    // parameters, or this lookup no longer finds it.
    const int changed = field->indexOfSignal("textChanged()");
    const int handler = metaObject()->indexOfSlot("OnInputChanged()");
    if (changed >= 0) QObject::connect(InputField, field->method(changed), this, metaObject()->method(handler));
  }
  CashingOut = false;
  SetBackButton(true);
}

void CashOutUI::OnEnable() {
  ListenWhileEnabled(CashOut::OnMinimumPoints, &CashOutUI::MinimumPoints);
  ListenWhileEnabled(CashOut::OnCashoutBefore, &CashOutUI::ShowOwnForm);
  ListenWhileEnabled(CashOut::OnCashingOut, &CashOutUI::IsCashingOut);
  ListenWhileEnabled(CashOut::OnValidEmail, &CashOutUI::ConfirmCashout);
  ListenWhileEnabled(CashOut::OnInvalidEmail, &CashOutUI::InvalidEmail);
  ListenWhileEnabled(CashOut::OnCashoutUnavailable, &CashOutUI::CashoutUnavailable);
  ListenWhileEnabled(CashOut::OnCashoutComplete, &CashOutUI::CashoutComplete);
  ListenWhileEnabled(CashOut::OnCashOutProcessed, &CashOutUI::CashOutProcessed);
  ListenWhileEnabled(CashOut::OnCashOutProcessing, &CashOutUI::CashOutProcessing);
  ListenWhileEnabled(CashOut::OnBelowMinimumPoints, &CashOutUI::NotEnoughLoyaltyPoints);
  ListenWhileEnabled(CashOut::OnTooSoon, &CashOutUI::TooSoon);
  ListenWhileEnabled(CashOut::OnNoAuth, &CashOutUI::NoAuth);
  ListenWhileEnabled(CashOut::OnNoCountry, &CashOutUI::NoCountry);
  ListenWhileEnabled(CashOut::OnEmailAlreadyUsed, &CashOutUI::EmailAlreadyUsed);
  ListenWhileEnabled(CashOut::OnEmailTooSoon, &CashOutUI::EmailTooSoon);
  ListenWhileEnabled(CashOut::OnEmailAccountClosed, &CashOutUI::EmailAccountClosed);
  ListenWhileEnabled(CashOut::OnDefault, &CashOutUI::Default);
  ListenWhileEnabled(CashOut::OnPendingLightning, &CashOutUI::PendingLightning);
  ListenWhileEnabled(CashOutVerification::OnVerified, &CashOutUI::VerifiedCashOut);
  ListenWhileEnabled(CashOutVerification::OnCancelled, &CashOutUI::VerifyBackButtonPressed);
  ListenWhileEnabled(LoadingAnimation::OnProcessingAnimationDone, &CashOutUI::ProcessingAnimationDone);
  ListenWhileEnabled(LoadingAnimation::OnProcessingAnimationKeltrumShown, &CashOutUI::ProcessingKeltrumShown);
  ListenWhileEnabled(CountrySelector::OnCountrySubmitted, &CashOutUI::CountrySubmitted);
  ListenWhileEnabled(CountrySelector::OnCancelled, &CashOutUI::CountryCancelled);
  ListenWhileEnabled(Auth::IdentityChanged(), &CashOutUI::OnIdentityChanged);
  SceneObject::SetActive(OpinionSurveyContainer, false);
  SceneObject::SetActive(CountrySelectWindow, false);
  // A visit that left while it waited must not start the next one behind its overlay.
  ToggleLoading(false);
  // An earlier visit may have ended before its ignore command was run, so each visit begins with
  // identity changes cancelling the cash-out.
  _identityChangesCancelCashout = true;
  // A visit that left from the e-mail step by a side way left the back buttons pointing at the account question.
  SetBackButton(true);
  // Text already in the field sends no change signal, so the two cash-out buttons are matched to
  // it here.
  OnInputChanged();
}

void CashOutUI::OnDisable() {
  if (ProcessingAnimator) ProcessingAnimator->SetEnabled(false);
  // Deactivating the view clears the animator's flags.
  emit stepsChanged();
}

// What the player chooses.

void CashOutUI::OnOwnAccountButtonPressed() {
  // One event carries both answers: 1 for an account the player has, 0 for a new one.
  ULog::LogEvent("cashout_first_choice", "owns_coinbase_acc", 1);
  // ShowOwnForm has set these texts before, but a player who chose a new account and then went
  // back has replaced them.
  SetText(CashoutSubject, OwnedAccountSubject);
  SetText(CashoutBody, "This is the " + CurrentPlatformName() + " email address that you are cashing out to.");
  OnOwnAccount.Raise();
  ToCashOut();
}

void CashOutUI::OnNewAccountButtonPressed() {
  ULog::LogEvent("cashout_first_choice", "owns_coinbase_acc", 0);
  SetText(CashoutSubject, NewAccountSubject);
  SetText(CashoutBody, "Enter the email address you want to use as your " + CurrentPlatformName() + " account.");
  OnNewAccount.Raise();
  ToCashOut();
}

void CashOutUI::OnCashoutConfirmedButton() {
  // Reads and clears the mark together, so one cash-out offers the survey once at most; a second
  // press goes to the dashboard.
  if (std::exchange(CashingOut, false)) {
    const QString setting = RemoteConfig::IsCreated()
                                ? RemoteConfig::Instance()->GetConfig(Constants::Configs::OPINION_SURVEY_ENABLED)
                                : "";
    // Blanks around the value and its case do not matter: " True " switches the survey on, while
    // "1" does not.
    if (setting.trimmed().compare("true", Qt::CaseInsensitive) == 0) {
      SoundEffects::PlayIfPresent(&SoundEffects::uiButton1);
      SceneObject::SetActive(OpinionSurveyContainer, true);
      return;
    }
  }
  ToDashboardScene();
}

void CashOutUI::ResetAnimator(bool active) {
  if (UIAnimator) {
    // Switching to the opposite state first makes the second call a real change. With active true,
    // an animator that is already running goes off and on again, and so starts over.
    UIAnimator->SetEnabled(!active);
    UIAnimator->SetEnabled(active);
  }
  emit stepsChanged();
  OnResetAuth.Raise();
}

void CashOutUI::ScreenActive() {
  StartRoutine(WaitAndShow());
}

Routine CashOutUI::WaitAndShow() {
  co_await Wait::Seconds(kScreenActiveDelaySeconds);
  // The animator is checked after the wait, since it may have gone in the meantime.
  if (UIAnimator) UIAnimator->SetTrigger(kScreenActive);
}

std::unique_ptr<ICommand> CashOutUI::TemporarilyIgnoreIdentityChanges() {
  // Ignoring begins with this call, not with the command; running the command ends it. The command
  // holds only a weak pointer, so it may outlive the view and then does nothing.
  _identityChangesCancelCashout = false;
  const QPointer<CashOutUI> self = this;
  return std::make_unique<Command>([self] {
    if (self) self->_identityChangesCancelCashout = true;
  });
}

// The e-mail steps.

void CashOutUI::ShowOwnForm(bool hasCashedOut, const CashOut::CashoutPlatform& platform) {
  const QString& p = platform.name;
  SetText(CashoutTitle, p);
  SetText(CashoutSubject, OwnedAccountSubject);
  SetText(CashoutBody, "This is the " + p + " email address that you are cashing out to.");
  if (CashoutPlaceholder) CashoutPlaceholder->setProperty("placeholder", p + " Email");
  SetText(CreateAccountButton, "Create a " + p + " account");
  SetText(OwnAccountButton, "I have a " + p + " account");
  SetText(EmailErrorText, {});
  // Both branches leave one of the two step flags up and the other down, as ToCashOut and
  // ToStepOne do. With hasCashedOut the account question is skipped and the back buttons keep
  // their target, for it is ToCashOut that points them at the question.
  if (hasCashedOut) {
    SetFlag(kStep1, false);
    SetFlag(kStep2, true);
  } else {
    SetText(PreCashoutTitle, p);
    SetText(PreCashoutBody, "Enter the email address you want to use as your " + p + " account.");
    SetFlag(kStep1, true);
    SetFlag(kStep2, false);
  }
}

void CashOutUI::ToCashOut() {
  SetFlag(kStep1, false);
  SetFlag(kStep2, true);
  SetBackButton(false);
}

void CashOutUI::ToStepOne() {
  SoundEffects::PlayIfPresent(&SoundEffects::uiButton1);
  SetText(EmailErrorText, {});
  // An address the server refused marks the view unavailable only while its error shows on the e-mail step.
  SetFlag(kUnavailable, false);
  SetFlag(kStep1, true);
  SetFlag(kStep2, false);
  // SetBackButton knows two targets, the dashboard and the account question; the question itself
  // needs a third, the currency selection.
  SetBackButtonStepOne();
}

void CashOutUI::OnInputChanged() {
  // A rough test that only chooses which button shows: "a@" is enough for it. The address is
  // judged later, when OnValidEmail or OnInvalidEmail arrives. Without an input field the grey
  // button shows.
  const bool hasAt = InputField && InputField->property("text").toString().contains('@');
  SceneObject::SetActive(CashOutButton, hasAt);
  SceneObject::SetActive(GreyCashOutButton, !hasAt);
}

void CashOutUI::IsCashingOut(bool status, const CashOut::CashoutPlatform&) {
  CashingOut = status;
}

void CashOutUI::ConfirmCashout() {
  const QString email = CashoutEmailText ? CashoutEmailText->property("text").toString() : QString();
  Alert(ConfirmationAlertSubject, {}, true)
      .SetStyledMessage(RichText::ToStyledText(QString(ConfirmationAlertBody).replace("{0}", RichText::Escaped(email))))
      .SetPositiveButton("OK", Owner::App(), [] { OnConfirmCashout.Raise(); })
      .SetNegativeButton("Cancel")
      .Show();
}

void CashOutUI::ShowEmailError(const QString& subject) {
  SetText(EmailErrorText, subject);
  ToggleLoading(false);
  // The displayed text doubles as the error code, so rewording a subject also changes what is
  // logged.
  ULog::LogEvent("cashout_error", "error_code", subject);
}

void CashOutUI::InvalidEmail() {
  ShowEmailError(InvalidEmailErrorSubject);
}

void CashOutUI::EmailAlreadyUsed() {
  ShowEmailError(EmailAlreadyUsedSubject);
}

void CashOutUI::EmailTooSoon() {
  ShowEmailError(EmailTooRecentlyUsedSubject);
}

void CashOutUI::EmailAccountClosed() {
  ShowEmailError(EmailAccountClosedSubject);
}

// The outcome screens.

void CashOutUI::MinimumPoints(int minPoints, int currPoints) {
  // Kept as floats for the slider in NotEnoughLoyaltyPoints: 250 of 1000 points must give 0.25,
  // where whole numbers would give 0. This event has to come before that one, which brings no
  // numbers.
  MinPoints = static_cast<float>(minPoints);
  CurrPoints = static_cast<float>(currPoints);
}

void CashOutUI::CashoutUnavailable(bool status, const CashOut::CashoutPlatform&) {
  SetFlag(kUnavailable, status);
}

void CashOutUI::DisplayError(const QString& reason) {
  Log().LogError(reason);
  ToggleLoading(false);
  // The error may come while the back buttons still point at the account question; from here they
  // lead out of the flow.
  SetBackButton(true);
  SetText(UnavailableCashoutReason, reason);
  Alert("Oops", reason, true).SetPositiveButton("Okay").Show();
}

void CashOutUI::NoAuth() {
  DisplayError(NoAuthSubject);
}

void CashOutUI::Default() {
  DisplayError(DefaultSubject);
}

void CashOutUI::NoCountry() {
  // Without one of its own, the view uses the scene's country panel, which lies above it.
  if (!CountrySelectWindow) {
    // The panel is normally inactive, so the search has to include inactive objects. What it finds
    // is kept, and later calls and the closing handlers use it directly.
    if (const CountrySelector* selector = Find::OfType<CountrySelector>(Find::Inactive::Include)) {
      CountrySelectWindow = selector->Item();
    }
  }
  SceneObject::SetActive(CountrySelectWindow, true);
}

void CashOutUI::CountrySubmitted() {
  SceneObject::SetActive(CountrySelectWindow, false);
}

void CashOutUI::CountryCancelled() {
  SceneObject::SetActive(CountrySelectWindow, false);
  ToDashboardScene();
}

void CashOutUI::NotEnoughLoyaltyPoints() {
  SetFlag(kNotEnoughPoints, true);
  // The minimum goes into the text as it stands, without the blanks that group a balance's thousands.
  SetText(NotEnoughPointsText,
          RichText::ToStyledText(QString(NotEnoughPointsSubject).replace("{0}", Format("{0}", MinPoints))));
  // A minimum of 0 fills the bar instead of dividing by zero.
  if (Slider) Slider->SetFillAmount(MinPoints > 0 ? CurrPoints / MinPoints : 1);
}

void CashOutUI::TooSoon() {
  // The completion screen leads on to the countdown; with both flags up the two screens would take turns.
  SetFlag(kComplete, false);
  // A repeated event does not raise the flag or stepsChanged again, but the wallet offer below is
  // still brought up to date.
  if (!UIAnimator || !UIAnimator->GetBool(kTooSoon)) SetFlag(kTooSoon, true);
  SetupPromotedLightningWalletOfferIfApplicable();
}

void CashOutUI::CashoutComplete(bool, const CashOut::CashoutPlatform& platform) {
  TaskExtensions::FireAndForget(CashoutCompleteAsync(platform));
}

// The platform is taken by value: the task goes on after the event has returned, when a reference
// to the caller's platform might no longer hold.
Task<> CashOutUI::CashoutCompleteAsync(CashOut::CashoutPlatform platform) {
  SetText(completeBody, platform.name == CashOut::kLightning
                            ? QString("Look out for a confirmation email with further details.")
                            : platform.name + " will send you an email when complete.");
  // The overlay stays up until the reward config has been updated, so the processing screen does
  // not start before that.
  co_await UserDataManager::Instance()->UpdateUserRewardConfig(false);
  ToggleLoading(false);
  if (UIAnimator) UIAnimator->SetTrigger(kProcessing);
  // Lets OnCashoutConfirmedButton offer the survey.
  CashingOut = true;
  SetBackButton(true);
}

void CashOutUI::CashOutProcessed() {
  SetBackButton(true);
  SetFlag(kComplete, true);
  SoundEffects::PlayIfPresent(&SoundEffects::onCashOutComplete);
}

void CashOutUI::CashOutProcessing() {
  SetFlag(kProcessing, true);
  // This event brings no platform, so the name comes from the last cash-out on record.
  const QString platform = LastCashOutPlatform();
  SetText(completeBody, platform == CashOut::kLightning ? QString("We'll send you a confirmation email when complete.")
                                                        : platform + " will send you an email when complete.");
}

void CashOutUI::PendingLightning() {
  SetBackButton(true);
  SetFlag(kPendingLightning, true);
}

void CashOutUI::VerifiedCashOut() {
  TaskExtensions::FireAndForget(VerifiedCashOutAsync());
}

Task<> CashOutUI::VerifiedCashOutAsync() {
  ToggleLoading(true);
  co_await UserDataManager::Instance()->UpdateUserRewardConfig(false);
  // The rest runs as a routine because it begins with a timed wait. The order is fixed: first the
  // updated config, then the pause, then the processing screen.
  StartRoutine(AfterVerifiedCashOut());
}

Routine CashOutUI::AfterVerifiedCashOut() {
  co_await Wait::Seconds(kVerifiedDelaySeconds);
  if (CashOut* cashOut = CashOut::Instance()) cashOut->SetCashOutProcessingUI();
  SetBackButton(true);
  CashingOut = true;
  if (uiController)
    UIController::DisableSceneObjectWhenHidden(uiController->GetUIView(UIController::View::CashOut), true);
  // Raised last, so that listeners find the back buttons, CashingOut and the view's hiding already
  // set.
  OnVerified.Raise();
}

void CashOutUI::VerifyBackButtonPressed() {
  UIView* view = uiController ? uiController->GetUIView(UIController::View::CashOut) : nullptr;
  UIController::DisableSceneObjectWhenHidden(view, true);
  // Deactivated at once, whatever its visibility, instead of waiting for the next time it hides.
  if (view) SceneObject::SetActive(view->Item(), false);
  ToggleLoading(false);
}

void CashOutUI::ProcessingAnimationDone() {
  // Undoes the switching off in OnDisable once the loading animation has finished.
  if (ProcessingAnimator) ProcessingAnimator->SetEnabled(true);
}

void CashOutUI::ProcessingKeltrumShown() {
  SoundEffects::PlayIfPresent(&SoundEffects::onCashOut);
}

void CashOutUI::OnIdentityChanged(Auth::IProxyUser&) {
  // The flag is down while a guest signs in from within the flow; that change of identity must not
  // end the visit.
  if (_identityChangesCancelCashout) ToDashboardScene();
}

void CashOutUI::SetupPromotedLightningWalletOfferIfApplicable() {
  if (!lightningPromotedWalletOfferButton) return;
  // Subscriptions add up, and this runs on each TooSoon. Without clearing, one press would open
  // the offer several times, old offers included.
  lightningPromotedWalletOfferButton->Clicked.Clear();
  const auto config = CashOut::userCashoutConfig;
  const auto last = config ? config->LastCashOut() : std::nullopt;
  const QString walletId = last ? last->WalletId().value_or("") : QString();
  std::optional<PromotedWallet> promoted;
  // An offer needs the config, the lightning part, a wallet id and a white list. If one is
  // missing, promoted stays empty and the button is hidden at the end.
  if (config && lightningCashOut && !walletId.isEmpty() && !config->LightningWalletWhiteList().is_null()) {
    promoted = lightningCashOut->IsPromotedWalletNoAssumeSetup(walletId, config->LightningWalletWhiteList()).promoted;
  }
  if (promoted) {
    const QPointer<LightningCashOut> lightning = lightningCashOut;
    // The offer is copied into the handler because promoted is gone by the time of the press; the
    // lightning object is held weakly and checked again then.
    lightningPromotedWalletOfferButton->Clicked.Subscribe(this, [lightning, offer = *promoted] {
      SoundEffects::PlayIfPresent(&SoundEffects::uiButton1);
      if (lightning) lightning->ShowPostCashOutOffer(offer);
    });
  }
  SceneObject::SetActive(lightningPromotedWalletOfferButton, promoted.has_value());
}

// The back buttons.

void CashOutUI::SetBackButton(bool toDashboard) {
  for (AbstractButton* button : {BackButton.data(), BackButtonCurrencyPanel.data()}) {
    if (!button) continue;
    // Clearing first leaves each button with a single target; otherwise a press after several
    // steps would go to the account question and the dashboard at once.
    button->Clicked.Clear();
    if (toDashboard) {
      button->Clicked.Subscribe(this, [this] { ToDashboardScene(); });
    } else {
      button->Clicked.Subscribe(this, [this] { ToStepOne(); });
    }
    SetIcon(button, toDashboard ? closeButtonSprite : backButtonSprite);
  }
}

void CashOutUI::SetBackButtonStepOne() {
  if (BackButtonCurrencyPanel) {
    // One way out, however often the player comes back to the account question.
    BackButtonCurrencyPanel->Clicked.Clear();
    BackButtonCurrencyPanel->Clicked.Subscribe(this, [this] { ToDashboardScene(); });
    SetIcon(BackButtonCurrencyPanel, backButtonSprite);
  }
  // Checked only here, so that a view without this button still gets its currency panel button set
  // up.
  if (!BackButton) return;
  BackButton->Clicked.Clear();
  BackButton->Clicked.Subscribe(this, [this] {
    SoundEffects::PlayIfPresent(&SoundEffects::uiButton1);
    // Two animators have to move together: this one leaves the account question while the one held
    // by CashOut brings the currency selection back.
    if (UIAnimator) UIAnimator->SetTrigger(kBackToCurrencySelection);
    CashOut* cashOut = CashOut::Instance();
    if (cashOut && cashOut->CurrencySelectionAnimator) cashOut->CurrencySelectionAnimator->SetTrigger(CashOut::Return);
  });
}

void CashOutUI::ToDashboardScene() {
  SceneObject::ClearFocusWithin(Item());
  if (uiController)
    uiController->ChangeHideAnimation(UIController::View::CashOut, UIController::HideAnimation::ToBottom);
  SoundEffects::PlayIfPresent(&SoundEffects::uiButton1);
  if (CashOut* cashOut = CashOut::Instance()) cashOut->IsComplete = true;
  UIMessages::Send("dashboard");
}

void CashOutUI::SetFlag(const char* flag, bool value) {
  // Without an animator no flag changes, so no signal is sent. With one, stepsChanged follows even
  // when the value stays the same; a flag set around this method would leave its listeners with
  // the old state.
  if (!UIAnimator) return;
  UIAnimator->SetBool(flag, value);
  emit stepsChanged();
}

QString CashOutUI::CurrentPlatformName() const {
  const CashOut* cashOut = CashOut::Instance();
  // Empty until a platform has been chosen, and also when there is no CashOut.
  return cashOut && cashOut->CurrentPlatform ? cashOut->CurrentPlatform->name : QString();
}

void CashOutUI::ToggleLoading(bool isShown) const {
  SceneObject::SetActive(Loading, isShown);
}

#include "moc_CashOutUI.cpp"
