// The client's one holder of the signed-in player's server state: the reward and cash-out configurations and the
// result of each reported game, with an event for every change. The server decides every reward.
#pragma once

#include <QDateTime>

#include "backend/auth/UserSnapshot.h"
#include "backend/functions/CallableResult.h"
#include "data/models/LevelCompletedResult.h"
#include "data/models/UserCashoutConfig.h"
#include "engine/tasks/TaskSource.h"
#include "framework/lifetime/Singleton.h"
#include "framework/logging/ULogPrefixer.h"
#include "shell/player/IPlayerStatus.h"

/// Raised inside an update or a level report whose user changed while the call was in flight.
struct UserChangedException : Error {
  using Error::Error;
};

/// Also what the game's lifecycle and the rating prompt know of the player.
class UserDataManager : public Singleton<UserDataManager>, public IPlayerStatus {
  Q_OBJECT
  QML_ELEMENT

 public:
  static constexpr float kFOCUS_EVENT_DELAY_SECONDS = 0.1F;
  static constexpr float kURC_UPDATE_TIMEOUT_SECONDS = 20.0F;
  static constexpr int kNC_POPUP_MESSAGE_TIMEOUT_MS = 30000;
  static constexpr auto LevelCompleteFunc = "zorvosdk-levelComplete";
  static constexpr auto UserRewardConfigFunc = "zorvosdk-userRewardConfig";
  static constexpr auto CashoutConfigFunc = "zorvosdk-cashoutConfig";

  using UserRewardConfigEvent = Event<std::shared_ptr<UserRewardConfig>>;
  using LevelCompletedEvent = Event<std::shared_ptr<LevelCompletedResult>>;
  using UserCashoutConfigEvent = Event<std::shared_ptr<const UserCashoutConfig>>;

  /// The cached configuration after every update that was not cancelled, also after a failure.
  static inline UserRewardConfigEvent UserRewardConfigUpdated;
  static inline LevelCompletedEvent OnLevelComplete;
  /// A level report is starting; always with no result.
  static inline LevelCompletedEvent OnLevelFetchReward;
  static inline UserCashoutConfigEvent OnUserCashoutConfigUpdated;

  /// The game's policy for finished games, found in the service registry.
  class IUserDataManagerConfig {
   public:
    virtual ~IUserDataManagerConfig() = default;
    virtual void OnLevelPlayed() = 0;
    virtual void RewardPoints() = 0;
  };

  /// Must finish the source: with a configuration, with nothing, or with a failure.
  using UserRewardConfigExceptionHandler =
      std::function<void(TaskSource<std::shared_ptr<UserRewardConfig>>, std::exception_ptr)>;

  std::shared_ptr<UserRewardConfig> GetUserRewardConfigCachedValue() const { return _userRewardConfig; }
  std::shared_ptr<const UserCashoutConfig> LastUserCashoutConfig() const { return _lastUserCashoutConfig; }
  bool WonLastLevelPlayed() const override { return _wonLastLevelPlayed; }
  bool IsLimitedAccount() const override;
  bool HasEarnedPeriodMax() const override;
  bool IsRatingAvailable() const override;
  /// The notification centre's, which hold the messages that the reward configuration brought.
  Task<> ShowWaitingPopups() override;
  bool HasMultiplier() const;

  /// The cache afterwards, whatever happened.
  Task<std::shared_ptr<UserRewardConfig>> GetUserRewardConfig(bool forceUpdate,
                                                              UserRewardConfigExceptionHandler handler = {});
  Task<std::shared_ptr<UserRewardConfig>> GetUserRewardConfigCached(float maxAgeSeconds, bool forceUpdate,
                                                                    UserRewardConfigExceptionHandler handler = {});
  Task<> UpdateUserRewardConfig(bool forceUpdate, UserRewardConfigExceptionHandler handler = {});
  void UpdateUserRewardConfigFireAndForget(bool forceUpdate, UserRewardConfigExceptionHandler handler = {});
  /// Nothing after a failure.
  Task<std::shared_ptr<const UserCashoutConfig>> UpdateUserCashoutConfig();
  void UpdateUserCashoutConfigFireAndForget();

  std::shared_ptr<LevelCompletedResult> GetLastLevelCompletedResult() const;
  /// Reports one finished game and raises `OnLevelComplete` with the server's answer; throws when the report fails.
  Task<> ReportLevel(std::optional<int> earnedZorvoPoints);
  bool IsFetchingLevelComplete() const { return _isFetchingLevelComplete; }
  void ClearUser();
  static void RaiseUserRewardUpdatedEvent();

  static const ULogPrefixer& Log();

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnApplicationFocus(bool hasFocus) override;

 private:
  class DefaultUserDataConfig;

  Task<> ReportLevelCompleted(std::optional<int> earnedZorvoPoints = {});
  Task<> FetchUserRewardConfig(Auth::IProxyUser* user);
  Task<CallableResult> ReloadUserThen(Auth::IProxyUser* user, Task<CallableResult> call);
  Task<> WaitForExistingUserRewardConfigUpdateAsync(UserRewardConfigExceptionHandler handler);
  Task<> RetryWithExceptionHandler(UserRewardConfigExceptionHandler handler, std::exception_ptr error);
  Task<> OnApplicationFocusAsync();
  bool IsUserRewardConfigUpdateInFlight() const;
  /// Along with the framework's event of the same meaning.
  void RaiseConfigUpdated();

  void OnLevelPlayedWin();
  void OnLevelPlayedLost();
  void OnRewardPoints();
  void OnActiveSceneChanged();
  /// The registered policy while it lives, else the default one.
  IUserDataManagerConfig* Policy();

  std::shared_ptr<UserRewardConfig> _userRewardConfig;
  std::shared_ptr<const UserCashoutConfig> _lastUserCashoutConfig;
  std::shared_ptr<LevelCompletedResult> _lastLevelCompletedResult;
  std::shared_ptr<IUserDataManagerConfig> _defaultUserDataConfig;
  IUserDataManagerConfig* _userDataConfig = nullptr;
  QPointer<QObject> _userDataConfigOwner;
  bool _firstLoad = false;
  bool _needToReloadUser = true;
  bool _isFetchingLevelComplete = false;
  bool _isWaitingToIssueUrcFocusUpdate = false;
  std::optional<Task<CallableResult>> _fetchingLevelCompleteTask;
  std::optional<Task<CallableResult>> _userRewardConfigUpdateTask;
  std::optional<Auth::UserSnapshot> _urcInFlightUser;
  QDateTime _lastUrcReceivedTimestampUtc = QDateTime::fromMSecsSinceEpoch(0, Qt::UTC);
  bool _wonLastLevelPlayed = false;
};
