keltrum_sources(
  PendingDevice
  PendingModels

  android/AndroidExitReasonReporter
  android/AndroidUtil

  config/AppSettings
  config/Constants
  config/GameConfig
  config/GameConfigAsset.qml
  config/GameInfoDictionary
  config/SerializedGameConfig

  identifiers/UserTrackingManager

  models/LevelCompletedResult
  models/ServerResponse
  models/UserCashoutConfig
  models/UserRewardConfig

  user_data/UserDataManager
)
