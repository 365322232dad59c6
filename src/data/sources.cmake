keltrum_sources(
  PendingDevice
  PendingModels

  android/AndroidExitReasonReporter
  android/AndroidUtil

  config/Constants
  config/GameConfig

  identifiers/UserTrackingManager

  models/LevelCompletedResult
  models/ServerResponse
  models/UserCashoutConfig
  models/UserRewardConfig

  user_data/UserDataManager
)
