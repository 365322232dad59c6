// The cash-out view's controller: it loads the cash-out configuration, offers the payout platforms and their
// currencies, fills in and checks the payout e-mail, sends the redeem request, follows the server's answer, counts down
// to the next cash-out, and tells the screens and the rest of the app what happened through its static events.
#pragma once

#include <QQmlComponent>
#include <QString>

#include <memory>
#include <optional>
#include <vector>

#include "data/models/ActionRequestResult.h"
#include "data/models/UserCashoutConfig.h"
#include "engine/core/Event.h"
#include "engine/input/AbstractButton.h"
#include "engine/motion/Animator.h"
#include "framework/lifetime/SingleInstance.h"
#include "framework/logging/ULogPrefixer.h"
#include "shell/navigation/UIController.h"

class CashOutProgressUI;
class CashOutUI;
class LightningCashOut;
class UserRewardConfig;

/// One a view. `Instance` is the live view's: a dashboard made again brings a new one. Main thread only.
class CashOut : public SingleInstance<CashOut> {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QQuickItem* topLabel MEMBER TopLabel)
  Q_PROPERTY(QQuickItem* bottomLabel MEMBER BottomLabel)
  Q_PROPERTY(QQuickItem* pointsAmount MEMBER PointsAmount)
  Q_PROPERTY(QQuickItem* keltrumAmount MEMBER KeltrumAmount)
  Q_PROPERTY(QQuickItem* resetTime MEMBER ResetTime)
  Q_PROPERTY(QQuickItem* lastCashOutAmount MEMBER LastCashOutAmount)
  Q_PROPERTY(QQuickItem* lastCashOutBody MEMBER LastCashOutBody)
  Q_PROPERTY(QQuickItem* lastCashOutSubtext MEMBER LastCashOutSubtext)
  Q_PROPERTY(QQuickItem* completeTitle MEMBER CompleteTitle)
  Q_PROPERTY(QQuickItem* completeBody MEMBER CompleteBody)
  Q_PROPERTY(QQuickItem* completeAvailableTitle MEMBER CompleteAvailableTitle)
  Q_PROPERTY(QQuickItem* completeAvailableBody MEMBER CompleteAvailableBody)
  Q_PROPERTY(QQuickItem* errorText MEMBER ErrorText)
  Q_PROPERTY(QQuickItem* currencySelectionTitle MEMBER CurrencySelectionTitle)
  Q_PROPERTY(QQuickItem* emailInputField MEMBER EmailInputField)
  Q_PROPERTY(QQuickItem* loading MEMBER Loading)
  Q_PROPERTY(QQuickItem* resetTimer MEMBER ResetTimer)
  Q_PROPERTY(Animator* currencySelectionAnimator MEMBER CurrencySelectionAnimator)
  Q_PROPERTY(QQuickItem* platformContainer MEMBER PlatformContainer)
  Q_PROPERTY(QQmlComponent* platformTemplate MEMBER PlatformTemplate)
  Q_PROPERTY(QQuickItem* currencyContainer MEMBER CurrencyContainer)
  Q_PROPERTY(QQmlComponent* currencyTemplate MEMBER CurrencyTemplate)
  Q_PROPERTY(AbstractButton* backToCurrencyScreen MEMBER BackToCurrencyScreen)
  /// An icon's name, for the button that leads back one step.
  Q_PROPERTY(QString backButtonSprite MEMBER backButtonSprite)
  Q_PROPERTY(UIController* uiController MEMBER uiController)
  Q_PROPERTY(CashOutUI* cashOutUI MEMBER cashOutUI)
  Q_PROPERTY(CashOutProgressUI* progressUI MEMBER progressUI)
  Q_PROPERTY(LightningCashOut* lightningCashOut MEMBER lightningCashOut)

 public:
  /// A payout platform as the server names it, or "Lightning".
  struct CashoutPlatform {
    QString name;

    bool operator==(const CashoutPlatform&) const = default;
  };

  struct CashoutCurrency {
    QString name;
    /// What the server expects in the request, such as "QRV"; may be empty.
    QString symbol;

    bool operator==(const CashoutCurrency&) const = default;
  };

  using CashoutSetupEvent = Event<int, int>;
  /// Whether it holds, and for which platform.
  using CashoutAuthEvent = Event<bool, const CashoutPlatform&>;
  using CashoutUnavailableEvent = Event<>;

  static constexpr auto NextPage = "NextPage";
  static constexpr auto Return = "Return";
  static constexpr auto OpenCurrency = "OpenCurrency";
  static constexpr auto CashOutNotifyFunc = "userNotifiedOfCashout";
  static constexpr auto RedeemLoyaltyPointsFunc = "zorvosdk-redeemZorvoPoints";
  static constexpr auto kLightning = "Lightning";
  static constexpr auto kKeltrum = "Keltrum";
  /// The domain of the addresses that forward to a hidden one; never proposed for a payout.
  static constexpr auto kPrivateRelayDomain = "privaterelay.appleid.com";

  /// The configuration loaded last; the countdown reads it.
  static inline std::shared_ptr<const UserCashoutConfig> userCashoutConfig;

  // The outcome events. Each needs no listener.
  /// The minimum and the balance, once the configuration is loaded.
  static inline CashoutSetupEvent OnMinimumPoints;
  /// A platform was chosen; whether an e-mail was used on it before.
  static inline CashoutAuthEvent OnCashoutBefore;
  static inline CashoutAuthEvent OnCashingOut;
  static inline CashoutAuthEvent OnValidEmail;
  static inline CashoutAuthEvent OnInvalidEmail;
  /// Whether the screens show that no cash-out can be made.
  static inline CashoutAuthEvent OnCashoutUnavailable;
  /// A cash-out was created; a pending Lightning cash-out does not count.
  static inline CashoutAuthEvent OnCashoutComplete;
  static inline CashoutUnavailableEvent OnCashOutProcessed;
  static inline CashoutUnavailableEvent OnCashOutProcessing;
  static inline CashoutUnavailableEvent OnBelowMinimumPoints;
  static inline CashoutUnavailableEvent OnTooSoon;
  static inline CashoutUnavailableEvent OnEmailTooSoon;
  static inline CashoutUnavailableEvent OnNoAuth;
  static inline CashoutUnavailableEvent OnNoCountry;
  static inline CashoutUnavailableEvent OnDefault;
  static inline CashoutUnavailableEvent OnEmailAlreadyUsed;
  static inline CashoutUnavailableEvent OnEmailAccountClosed;
  static inline CashoutUnavailableEvent OnPendingLightning;

  static const ULogPrefixer& Log();

  /// The id of the last cash-out in the configuration fetched last; empty without one.
  static QString KnownCashOutID();
  /// Whether the server now has a cash-out under way other than `lastBefore`, the one known before a request whose
  /// answer was lost.
  static Task<bool> WasCreatedMeanwhile(QString lastBefore);

  QPointer<QQuickItem> TopLabel;
  QPointer<QQuickItem> BottomLabel;
  QPointer<QQuickItem> PointsAmount;
  QPointer<QQuickItem> KeltrumAmount;
  QPointer<QQuickItem> ResetTime;
  QPointer<QQuickItem> LastCashOutAmount;
  QPointer<QQuickItem> LastCashOutBody;
  QPointer<QQuickItem> LastCashOutSubtext;
  QPointer<QQuickItem> CompleteTitle;
  QPointer<QQuickItem> CompleteBody;
  QPointer<QQuickItem> CompleteAvailableTitle;
  QPointer<QQuickItem> CompleteAvailableBody;
  QPointer<QQuickItem> ErrorText;
  QPointer<QQuickItem> CurrencySelectionTitle;
  QPointer<QQuickItem> EmailInputField;
  QPointer<QQuickItem> Loading;
  QPointer<QQuickItem> ResetTimer;
  QPointer<Animator> CurrencySelectionAnimator;
  QPointer<QQuickItem> PlatformContainer;
  QPointer<QQmlComponent> PlatformTemplate;
  QPointer<QQuickItem> CurrencyContainer;
  QPointer<QQmlComponent> CurrencyTemplate;
  QPointer<AbstractButton> BackToCurrencyScreen;
  QString backButtonSprite = "back";
  QPointer<UIController> uiController;
  QPointer<CashOutUI> cashOutUI;
  QPointer<CashOutProgressUI> progressUI;
  QPointer<LightningCashOut> lightningCashOut;

  /// None until the player has chosen.
  std::optional<CashoutPlatform> CurrentPlatform;
  std::optional<CashoutCurrency> CurrentCurrency;

  bool IsReady = false;
  /// The player has left through the back button during this visit.
  bool IsComplete = false;
  QString Days;
  QString Hours;
  QString Minutes;
  QString Seconds;

  // Set-up and configuration.
  /// Starts the set-up without waiting for it.
  Q_INVOKABLE void RefreshUI();
  /// Starts the screens over from the platform page, which sets the view up again for what the server says now.
  void StartOver();
  /// Fails when no configuration could be loaded.
  Task<> InitCashoutData();
  Q_INVOKABLE void ToggleLoading(bool isShown);
  /// The platforms of the configuration, in its order; throws for an entry that is no map.
  static std::vector<CashoutPlatform> PlatformsOf(const Json& platforms);
  /// The currencies offered on the platform; throws when its entry is no map or has no "currencies" list.
  static std::vector<CashoutCurrency> CurrenciesOf(const QString& platformName, const Json& platforms,
                                                   const Json& currencies);
  /// "coinbase" in any letter case is written in lower case; any other name as it is.
  static QString PlatformLabel(const QString& platformName);

  // The payout e-mail.
  /// Empty for an address without an at sign or that forwards to a hidden one.
  static QString GetUserEmail(const QString& email);
  /// An address by the usual grammar, display-name forms included.
  static bool IsMailAddress(const QString& email);
  /// Writes the error line for the platform when it is not valid.
  bool IsValidEmail(const QString& email);
  Q_INVOKABLE void OnSubmitButtonPressed();
  Q_INVOKABLE void OnBackButtonPressed();
  /// The request's fields for the entered e-mail and the player's choice.
  Json RedeemRequest() const;

  // The server's answers.
  void HandleRedeemResult(const Json& data);
  void HandleCashoutUnavailableCodeResult(const QString& code);
  void HandleCashoutCreatedAction();
  void SetCashOutProcessingUI();
  Q_INVOKABLE void OnCashOutCompleteButtonPressed();
  void NotifyCashOutID();
  void UpdateNextCashoutTimer();
  /// The parts of the time left that are not zero, seconds only in its last minute: "1d " and "5min ", or "12s".
  struct Countdown {
    QString days;
    QString hours;
    QString minutes;
    QString seconds;

    QString Text() const { return days + hours + minutes + seconds; }
  };
  static Countdown CountdownOf(qint64 secondsLeft);

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnUpdate() override;
  void OnDisable() override;

 private:
  Task<> SetupUI();
  Task<> SetupUISteps();
  Task<> ResetAuthAsync();
  void ResetAuth();
  void SetUpPlatformsUI();
  /// Lets go of the loaded configuration and of the choices built from it.
  void ForgetCashoutData();
  void OnPlatformChosen(const CashoutPlatform& platform);
  void OnCurrencyChosen(const CashoutCurrency& currency);
  void SetCashoutDetails(const CashoutCurrency& currency, const CashoutPlatform& platform);
  void ShowDefaultValue();
  void ShowBalance(std::shared_ptr<UserRewardConfig> config);
  void WriteBalance();
  QString LastEmailOn(const QString& platformName) const;
  QString EnteredEmail() const;
  void SetEmailField(const QString& email);
  void NewAccount();
  void OwnAccount();
  void StartRedeem();
  Task<> RedeemLoyaltyPoints();
  void ShowCashoutFailed();

  void HandleRedeemAction(const ActionRequestResult& result);
  void ShowEmailCodeEntry(const ActionRequestResult& result);
  void HandleUnavailableCode(const QString& code);
  void HandleTooSoon();
  void ShowProcessedCashOut(const LastCashOut& last);
  Task<> HandleCashoutCreatedAsync();
  Task<> SetCashOutProcessingAsync();
  void WriteOnItsWayTexts(const LastCashOut& last);
  void SendNotification();
  void RedirectToLightningWalletIfNeeded(const ActionRequestResult& result);
  /// The call that names the last cash-out, started; none without an id.
  std::optional<Task<>> NotifyCashOutIDCall();
  Task<> NotifyCashOutIDAsync(QString cashOutId);
  Task<> NotifyServerOfSeenCashOut(bool alsoTheNewest = true);
  bool CountdownRuns() const;
  CashoutPlatform PlatformOrNone() const;
  /// The balance read at set-up; 0 without one.
  int Balance() const;
  void SetProgress(void (CashOutProgressUI::*step)());

  std::shared_ptr<UserRewardConfig> userRewardConfig;
  LastCashOut _lastCashOut = LastCashOut::Empty();
  double ExchangeRate = 0;
  double KeltrumExchangeRate = 0;
  Json Platforms;
  Json Currencies;
  Json SupportedWallets;
  std::vector<QString> platformKeys;
  std::vector<CashoutPlatform> platforms;
  std::vector<QString> currencyKeys;
  std::vector<CashoutCurrency> currencies;
  bool _isRedeeming = false;
  /// The end of the wait that the countdown showed last, in milliseconds since the epoch; 0 when none.
  qint64 _countingDownTo = 0;
};
