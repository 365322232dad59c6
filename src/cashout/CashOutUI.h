// The cash-out view's screens: it turns the outcome events of `CashOut` into panels, texts, alerts and sounds, owns
// the back buttons, and raises the player's choices, which `CashOut` acts on.
#pragma once

#include <QQmlComponent>

#include "backend/auth/Auth.h"
#include "cashout/CashOut.h"
#include "framework/channels/Command.h"
#include "ui/controls/FilledImage.h"

class CashOutUI : public Component {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(AbstractButton* backButton MEMBER BackButton)
  Q_PROPERTY(AbstractButton* backButtonCurrencyPanel MEMBER BackButtonCurrencyPanel)
  Q_PROPERTY(QQuickItem* loading MEMBER Loading)
  Q_PROPERTY(QQuickItem* emailErrorText MEMBER EmailErrorText)
  Q_PROPERTY(QQuickItem* preCashoutTitle MEMBER PreCashoutTitle)
  Q_PROPERTY(QQuickItem* preCashoutBody MEMBER PreCashoutBody)
  Q_PROPERTY(QQuickItem* createAccountButton MEMBER CreateAccountButton)
  Q_PROPERTY(QQuickItem* ownAccountButton MEMBER OwnAccountButton)
  Q_PROPERTY(QQuickItem* cashoutTitle MEMBER CashoutTitle)
  Q_PROPERTY(QQuickItem* cashoutSubject MEMBER CashoutSubject)
  Q_PROPERTY(QQuickItem* cashoutBody MEMBER CashoutBody)
  Q_PROPERTY(QQuickItem* cashoutPlaceholder MEMBER CashoutPlaceholder)
  Q_PROPERTY(QQuickItem* cashoutEmailText MEMBER CashoutEmailText)
  Q_PROPERTY(QQuickItem* unavailableCashoutReason MEMBER UnavailableCashoutReason)
  Q_PROPERTY(QQuickItem* notEnoughPointsText MEMBER NotEnoughPointsText)
  Q_PROPERTY(QQuickItem* completeBody MEMBER completeBody)
  Q_PROPERTY(AbstractButton* lightningPromotedWalletOfferButton MEMBER lightningPromotedWalletOfferButton)
  Q_PROPERTY(QQuickItem* greyCashOutButton MEMBER GreyCashOutButton)
  Q_PROPERTY(QQuickItem* cashOutButton MEMBER CashOutButton)
  Q_PROPERTY(QQuickItem* inputField MEMBER InputField)
  Q_PROPERTY(Animator* uiAnimator MEMBER UIAnimator)
  Q_PROPERTY(Animator* processingAnimator MEMBER ProcessingAnimator)
  Q_PROPERTY(FilledImage* slider MEMBER Slider)
  Q_PROPERTY(QQuickItem* opinionSurveyContainer MEMBER OpinionSurveyContainer)
  Q_PROPERTY(QQuickItem* countrySelectWindow MEMBER CountrySelectWindow)
  Q_PROPERTY(UIController* uiController MEMBER uiController)
  Q_PROPERTY(LightningCashOut* lightningCashOut MEMBER lightningCashOut)
  /// Icon names of the back buttons: the one that closes the view and the one that leads back one step.
  Q_PROPERTY(QString closeButtonSprite MEMBER closeButtonSprite)
  Q_PROPERTY(QString backButtonSprite MEMBER backButtonSprite)
  /// The account question, or the e-mail step, is the one shown.
  Q_PROPERTY(bool stepOne READ StepOne NOTIFY stepsChanged)
  Q_PROPERTY(bool stepTwo READ StepTwo NOTIFY stepsChanged)

 public:
  using CashoutUIEvent = Event<>;

  /// The player confirmed the cash-out to the entered address.
  static inline CashoutUIEvent OnConfirmCashout;
  static inline CashoutUIEvent OnOwnAccount;
  static inline CashoutUIEvent OnNewAccount;
  /// The view started over; the configuration is loaded again.
  static inline CashoutUIEvent OnResetAuth;
  /// A cash-out confirmed with an e-mail code was created.
  static inline CashoutUIEvent OnVerified;

  static constexpr auto kStep1 = "Step 1";
  static constexpr auto kStep2 = "Step 2";
  static constexpr auto kUnavailable = "Unavailable";
  static constexpr auto kNotEnoughPoints = "Not Enough Points";
  static constexpr auto kTooSoon = "Too Soon";
  /// Both a flag and a trigger of the screens' animator.
  static constexpr auto kProcessing = "Processing";
  static constexpr auto kComplete = "Complete";
  static constexpr auto kPendingLightning = "Pending Lightning";
  static constexpr auto kScreenActive = "ScreenActive";
  static constexpr auto kBackToCurrencySelection = "BackToCurrencySelection";
  static constexpr double kScreenActiveDelaySeconds = 1;
  static constexpr double kVerifiedDelaySeconds = 2;

  QString OwnedAccountSubject = "Time to cash out!";
  QString NewAccountSubject = "Let's create your account!";
  QString ConfirmationAlertSubject = "Cash Out Confirmation";
  QString ConfirmationAlertBody =
      "You are about to cash out to <color=#00B5D0><b>{0}</b></color>, are you sure you want to do this?";
  QString NotEnoughPointsSubject =
      "You need to have at least <b><color=black>{0} Zorvo Points</color></b> to cash out!";
  QString NoAuthSubject = "You need to be signed in to cash out!";
  QString EmailAlreadyUsedSubject = "This email has reached the maximum number of Zorvo Accounts";
  QString EmailAccountClosedSubject = "This email has already been used with a prior account";
  QString EmailTooRecentlyUsedSubject = "This email has been used within the past 7 days";
  QString DefaultSubject = "Something went wrong! Please try again later.";
  QString InvalidEmailErrorSubject = "Please enter a valid email address.";

  QPointer<AbstractButton> BackButton;
  QPointer<AbstractButton> BackButtonCurrencyPanel;
  QPointer<QQuickItem> Loading;
  QPointer<QQuickItem> EmailErrorText;
  QPointer<QQuickItem> PreCashoutTitle;
  QPointer<QQuickItem> PreCashoutBody;
  QPointer<QQuickItem> CreateAccountButton;
  QPointer<QQuickItem> OwnAccountButton;
  QPointer<QQuickItem> CashoutTitle;
  QPointer<QQuickItem> CashoutSubject;
  QPointer<QQuickItem> CashoutBody;
  QPointer<QQuickItem> CashoutPlaceholder;
  QPointer<QQuickItem> CashoutEmailText;
  QPointer<QQuickItem> UnavailableCashoutReason;
  QPointer<QQuickItem> NotEnoughPointsText;
  QPointer<QQuickItem> completeBody;
  QPointer<AbstractButton> lightningPromotedWalletOfferButton;
  QPointer<QQuickItem> GreyCashOutButton;
  QPointer<QQuickItem> CashOutButton;
  QPointer<QQuickItem> InputField;
  QPointer<Animator> UIAnimator;
  QPointer<Animator> ProcessingAnimator;
  QPointer<FilledImage> Slider;
  QPointer<QQuickItem> OpinionSurveyContainer;
  QPointer<QQuickItem> CountrySelectWindow;
  QPointer<UIController> uiController;
  QPointer<LightningCashOut> lightningCashOut;
  QString closeButtonSprite = "close";
  QString backButtonSprite = "back";

  /// A cash-out was requested or made during this visit; only then may the survey follow.
  bool CashingOut = false;
  float MinPoints = 0;
  float CurrPoints = 0;

  Q_INVOKABLE void OnOwnAccountButtonPressed();
  Q_INVOKABLE void OnNewAccountButtonPressed();
  /// The button that closes the screens after a cash-out.
  Q_INVOKABLE void OnCashoutConfirmedButton();
  /// Starts the screens' animator over, which clears all its flags, and loads the configuration again.
  Q_INVOKABLE void ResetAnimator(bool active);
  Q_INVOKABLE void ScreenActive();
  /// Leaves for the dashboard, the view sliding down.
  Q_INVOKABLE void ToDashboardScene();

  /// Until the returned command runs, an identity change does not close the view.
  std::unique_ptr<ICommand> TemporarilyIgnoreIdentityChanges();
  bool StepOne() const { return UIAnimator && UIAnimator->GetBool(kStep1); }
  bool StepTwo() const { return UIAnimator && UIAnimator->GetBool(kStep2); }

 signals:
  void stepsChanged();

 public:
  Routine WaitAndShow();

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

 private slots:
  /// The cash-out button looks ready once the field holds an at sign.
  void OnInputChanged();

 private:
  void MinimumPoints(int minPoints, int currPoints);
  void ShowOwnForm(bool hasCashedOut, const CashOut::CashoutPlatform& platform);
  void IsCashingOut(bool status, const CashOut::CashoutPlatform& platform);
  void ConfirmCashout();
  void InvalidEmail();
  void CashoutUnavailable(bool status, const CashOut::CashoutPlatform& platform);
  void CashoutComplete(bool status, const CashOut::CashoutPlatform& platform);
  Task<> CashoutCompleteAsync(CashOut::CashoutPlatform platform);
  void CashOutProcessed();
  void CashOutProcessing();
  void NotEnoughLoyaltyPoints();
  void TooSoon();
  void NoAuth();
  void NoCountry();
  void EmailAlreadyUsed();
  void EmailTooSoon();
  void EmailAccountClosed();
  void Default();
  void PendingLightning();
  void VerifiedCashOut();
  Task<> VerifiedCashOutAsync();
  Routine AfterVerifiedCashOut();
  void VerifyBackButtonPressed();
  void ProcessingAnimationDone();
  void ProcessingKeltrumShown();
  void CountrySubmitted();
  void CountryCancelled();
  void OnIdentityChanged(Auth::IProxyUser& user);

  void ShowEmailError(const QString& subject);
  void DisplayError(const QString& reason);
  void ToCashOut();
  void ToStepOne();
  void SetBackButton(bool toDashboard);
  void SetBackButtonStepOne();
  void SetupPromotedLightningWalletOfferIfApplicable();
  void SetFlag(const char* flag, bool value);
  QString CurrentPlatformName() const;
  void ToggleLoading(bool isShown) const;

  bool _identityChangesCancelCashout = true;
};
