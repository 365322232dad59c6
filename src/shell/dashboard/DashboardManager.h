// The home screen's controller: it builds the screen from the player's server state, keeps its countdowns and
// buttons, sets it up again when that state changes, and lifts the loading screen once the screen is first ready.
#pragma once

#include <QQmlListProperty>

#include "accounts/profile/UserAvatarHandler.h"
#include "data/user_data/UserDataManager.h"
#include "engine/core/Lifetime.h"
#include "engine/views/SceneLoader.h"
#include "framework/lifetime/SingleInstance.h"
#include "shell/alerts/Alert.h"
#include "shell/crosspromotion/CrossPromotionContainer.h"
#include "shell/crosspromotion/ZorvoGamesHandler.h"

/// Its code is split by idea: creation and the loading screen here, then the setup pipeline, the recovery from a
/// failed fetch, the countdowns, the buttons and the refreshes, each in a file of its own.
class DashboardManager : public SingleInstance<DashboardManager> {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QQuickItem* loyaltyPoints MEMBER LoyaltyPoints)
  Q_PROPERTY(QQuickItem* loyaltyPointsTotal MEMBER LoyaltyPointsTotal)
  Q_PROPERTY(QQuickItem* cashOutButtonContainer MEMBER CashOutButtonContainer)
  Q_PROPERTY(QQuickItem* signedOutButtonContainer MEMBER SignedOutButtonContainer)
  Q_PROPERTY(QQmlListProperty<QQuickItem> cashOutUnavailableButtons READ CashOutUnavailableButtonsList)
  Q_PROPERTY(QQmlListProperty<QQuickItem> cashOutButtons READ CashOutButtonsList)
  Q_PROPERTY(QQmlListProperty<QQuickItem> cashOutNotEnoughPoints READ CashOutNotEnoughPointsList)
  Q_PROPERTY(QQmlListProperty<QQuickItem> cashOutProcessing READ CashOutProcessingList)
  Q_PROPERTY(QQmlListProperty<QQuickItem> cashOutComplete READ CashOutCompleteList)
  Q_PROPERTY(QQmlListProperty<QQuickItem> cashOutPendingReview READ CashOutPendingReviewList)
  Q_PROPERTY(QQmlListProperty<QQuickItem> cashOutTimers READ CashOutTimersList)
  Q_PROPERTY(QQmlListProperty<QQuickItem> cashOutResetTime READ CashOutResetTimeList)
  /// The pictures behind the unavailable cash-out buttons: green for a finished cash-out, grey while waiting.
  Q_PROPERTY(QUrl cashOutGreenBG MEMBER CashOutGreenBG)
  Q_PROPERTY(QUrl cashOutGrayBG MEMBER CashOutGrayBG)
  Q_PROPERTY(QQuickItem* staminaBar MEMBER StaminaBar)
  Q_PROPERTY(QQuickItem* staminaTotal MEMBER StaminaTotal)
  Q_PROPERTY(QQuickItem* multiplier MEMBER Multiplier)
  Q_PROPERTY(QQuickItem* multiplierAmount MEMBER MultiplierAmount)
  Q_PROPERTY(QQuickItem* multiplierTimer MEMBER MultiplierTimer)
  Q_PROPERTY(QQuickItem* playResetTimer MEMBER PlayResetTimer)
  Q_PROPERTY(QQuickItem* playButtonAd MEMBER PlayButtonAd)
  Q_PROPERTY(QQuickItem* playButtonFree MEMBER PlayButtonFree)
  Q_PROPERTY(QQuickItem* timerText MEMBER TimerText)
  Q_PROPERTY(QQuickItem* crossPromotionPanel MEMBER CrossPromotionPanel)
  Q_PROPERTY(ZorvoGamesHandler* zorvoGamesHandler MEMBER zorvoGamesHandler)
  Q_PROPERTY(CrossPromotionContainer* crossPromotionContainerScript MEMBER crossPromotionContainerScript)
  Q_PROPERTY(QQuickItem* stagingLabel MEMBER StagingLabel)
  Q_PROPERTY(QQuickItem* versionText MEMBER VersionText)
  Q_PROPERTY(SceneLoader* loader MEMBER Loader)
  /// The account button's avatar; optional.
  Q_PROPERTY(UserAvatarHandler* settingsButtonAvatar MEMBER settingsButtonAvatar)
  /// Party power as a share of its maximum, for the bar's fill.
  Q_PROPERTY(double partyPowerFill READ PartyPowerFill NOTIFY partyPowerFillChanged)
  /// Whether a press of the cash-out buttons leads anywhere.
  Q_PROPERTY(bool cashOutTakesPresses READ CashOutTakesPresses NOTIFY cashOutTakesPressesChanged)

 public:
  using DashboardUIEvent = Event<>;

  /// Raised at the end of every setup, whether it succeeded or not.
  static inline DashboardUIEvent OnUIConfigured;

  static constexpr double kLoadingScreenCheckSeconds = 8;
  static constexpr int kMaxLoadingScreenRetries = 2;
  static constexpr auto kNoCashOutProblem = "NONE";
  static constexpr auto kTooSoon = "TOO_SOON";
  static constexpr auto kBelowMinimumPoints = "BELOW_MINIMUM_POINTS";
  static constexpr auto kNoPlatform = "NO_PLATFORM";
  static constexpr auto kDashboardViewEvent = "dashboard";

  QPointer<QQuickItem> LoyaltyPoints;
  QPointer<QQuickItem> LoyaltyPointsTotal;
  QPointer<QQuickItem> CashOutButtonContainer;
  QPointer<QQuickItem> SignedOutButtonContainer;
  QList<QPointer<QQuickItem>> CashOutUnavailableButtons;
  QList<QPointer<QQuickItem>> CashOutButtons;
  QList<QPointer<QQuickItem>> CashOutNotEnoughPoints;
  QList<QPointer<QQuickItem>> CashOutProcessing;
  QList<QPointer<QQuickItem>> CashOutComplete;
  QList<QPointer<QQuickItem>> CashOutPendingReview;
  QList<QPointer<QQuickItem>> CashOutTimers;
  QList<QPointer<QQuickItem>> CashOutResetTime;
  QUrl CashOutGreenBG;
  QUrl CashOutGrayBG;
  QPointer<QQuickItem> StaminaBar;
  QPointer<QQuickItem> StaminaTotal;
  QPointer<QQuickItem> Multiplier;
  QPointer<QQuickItem> MultiplierAmount;
  QPointer<QQuickItem> MultiplierTimer;
  QPointer<QQuickItem> PlayResetTimer;
  QPointer<QQuickItem> PlayButtonAd;
  QPointer<QQuickItem> PlayButtonFree;
  QPointer<QQuickItem> TimerText;
  QPointer<QQuickItem> CrossPromotionPanel;
  QPointer<ZorvoGamesHandler> zorvoGamesHandler;
  QPointer<CrossPromotionContainer> crossPromotionContainerScript;
  QPointer<QQuickItem> StagingLabel;
  QPointer<QQuickItem> VersionText;
  QPointer<SceneLoader> Loader;
  QPointer<UserAvatarHandler> settingsButtonAvatar;

  /// The countdown text of a span: "1d 2h 3min " with its trailing blank, and the seconds only below a minute.
  static QString CountdownText(qint64 milliseconds);

  /// Ends at the next `OnUIConfigured`; fails at once without a dashboard, and with a `TimeoutError` after `delay`.
  static Task<> WaitForUIConfiguredAsync(CancellationToken cancelToken, double delaySeconds);
  /// Fetches the reward configuration again when asked, then sets the screen up again. Never throws.
  Q_INVOKABLE void RefreshUI(bool updateUrc);

  Q_INVOKABLE void OnPlayButtonPressed();
  Q_INVOKABLE void PrePlay();
  Q_INVOKABLE void OnCashoutButtonPressed();
  Q_INVOKABLE void OnAuthButtonPressed();
  Q_INVOKABLE void OnAccountSettingsButtonPressed();
  Q_INVOKABLE void OnToggleWindowButtonPressed(QQuickItem* window);

  double PartyPowerFill() const { return _partyPowerFill; }
  bool CashOutTakesPresses() const { return _cashOutTakesPresses; }
  bool IsSettingUpUI() const { return _settingUpUI; }

 signals:
  void partyPowerFillChanged();
  void cashOutTakesPressesChanged();

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnUpdate() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  /// What the cash-out groups show for one error code, and the background of the unavailable buttons.
  struct CashOutState;

  QQmlListProperty<QQuickItem> CashOutUnavailableButtonsList();
  QQmlListProperty<QQuickItem> CashOutButtonsList();
  QQmlListProperty<QQuickItem> CashOutNotEnoughPointsList();
  QQmlListProperty<QQuickItem> CashOutProcessingList();
  QQmlListProperty<QQuickItem> CashOutCompleteList();
  QQmlListProperty<QQuickItem> CashOutPendingReviewList();
  QQmlListProperty<QQuickItem> CashOutTimersList();
  QQmlListProperty<QQuickItem> CashOutResetTimeList();

  // Creation and the loading screen.
  Routine StartUp();
  void ConfigureStagingLabel();
  void ShowLoadingScreen(bool show);
  Routine HideLoadingScreen();

  // The setup pipeline.
  Task<> FirstSetupUI();
  Task<> SetupUI();
  Task<> SetupUIWithSDK();
  Task<> InitUserRewardData();
  void ShowPartyPower();
  void ShowMultiplier();
  void ShowBalance();
  /// A follow reward that waits to be announced: the balance from before it, and the announcement while the app has
  /// focus. False when none waits.
  bool ShowFollowReward(const std::shared_ptr<UserRewardConfig>& config);
  void SetUpFollowFeature();
  /// A picture that cannot be shown never holds the setup up.
  void ShowAvatar(const UserRewardConfig* config);
  void SetupAuth();
  void SetupUnAuth();
  void SetUpCrossPromotion();
  void SubmitKeptVerificationCode();
  Task<> InitCashoutConfig();

  // Recovery from a failed fetch of the reward configuration.
  using ConfigSource = TaskSource<std::shared_ptr<UserRewardConfig>>;
  UserDataManager::UserRewardConfigExceptionHandler RecoveryHandler();
  void HandleUserRewardConfigInitFailure(ConfigSource tcs, std::exception_ptr exceptionToHandle);
  Task<> WaitForConnectionThenRetry(ConfigSource tcs);
  Task<> Retry(ConfigSource tcs, bool allowRetryHandler);
  Task<> Logout(ConfigSource tcs, bool finish);
  /// Guests may quit, signed-in players may log out.
  static Alert LoadFailedAlert(Alert::Action retry, Alert::Action logOut);
  /// While the loading screen is up and no setup is under way: asks the player to try again after a failed setup.
  void OfferToRetryFirstLoad();
  void WithdrawFirstLoadOffer();
  Task<> RetryFirstLoad();
  Task<> LogOutFromFirstLoad();
  void ShowOwnAlert(Alert alert);
  void Finish(const ConfigSource& tcs, const std::shared_ptr<UserRewardConfig>& config);
  void Fail(const ConfigSource& tcs, const std::exception_ptr& error);

  // Countdowns.
  void UpdateLoyaltyPointsResetTimer();
  void UpdateCashOutResetTimer();
  void UpdateMultiplierResetTimer();
  static void UpdateTimer(const QList<QPointer<QQuickItem>>& texts, qint64 endMsSinceEpoch);

  // Buttons.
  void ConfigurePlayButton();
  void SetPlayButtonToWatchAd(bool watchAdOn);
  void TogglePlayButtonOn(bool enable);
  void ResetPlayButton();
  void ToggleCashOutAvailability(const UserCashoutConfig& config);
  void HandleCashoutUnavailableType(const QString& code, const std::optional<LastCashOut>& lastCashout);
  void ApplyCashOutState(const CashOutState& state);
  void SetCashOutTakesPresses(bool takesPresses);
  static void SetActive(const QList<QPointer<QQuickItem>>& objects, bool active);
  static void SetSprite(const QList<QPointer<QQuickItem>>& objects, const QUrl& sprite);
  static void SetShine(const QList<QPointer<QQuickItem>>& objects, bool startShine);

  // Refreshes.
  void SubscribeEvents();
  void UnsubscribeEvents();
  void OnUserRewardConfigUpdated(const std::shared_ptr<UserRewardConfig>& update);
  void OnUserIdentityChanged();
  /// For the handlers, which nobody awaits: the setup's failure is logged under the handler's name.
  void SetupUIFireAndForget(const QString& source);
  void OnMessage(const QString& message);
  Task<> ReloadUserThenAskForRating();
  Task<> Refresh(bool updateUrc);
  static bool IsUnchanged(const UserRewardConfig* update, const UserRewardConfig* previous, bool isSameUser);

  QPointer<QQuickItem> PlayButton;
  std::shared_ptr<const UserCashoutConfig> userCashoutConfig;
  bool canCashOut = false;
  QPointer<UserDataManager> _userDataManager;
  bool HasClickedPlay = false;
  bool FirstLoad = true;
  bool _settingUpUI = false;
  /// Unlike `_settingUpUI`, which the first of overlapping setups to end clears, it counts them all.
  int _runningSetups = 0;
  std::shared_ptr<UserRewardConfig> _userRewardConfig;
  std::optional<Auth::UserSnapshot> _userSnapshot;
  int _numLoadingRetries = 0;
  QList<QPointer<QQuickItem>> _multiplierTimerText;
  QList<QPointer<QQuickItem>> _playButtonTimerText;

  /// The play lock holds the play button back whichever button the last setup chose.
  bool _isPlayLocked = false;
  double _partyPowerFill = 0;
  bool _cashOutTakesPresses = true;
  /// The handlers of the refreshes, from the end of the first setup to the first disable.
  Lifetime _subscriptions;
  bool _hasSubscribed = false;
  /// Recoveries that still owe the user data manager an answer.
  std::vector<ConfigSource> _openRecoveries;
  /// The alerts whose buttons need this dashboard, while they are up or waiting, by number; they go with it.
  std::vector<std::pair<int, Alert>> _ownAlerts;
  int _lastOwnAlertId = 0;
  /// The offer to try again, while it is up or waiting.
  std::optional<Alert> _firstLoadAlert;
};
