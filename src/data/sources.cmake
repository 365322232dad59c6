keltrum_sources(
  PendingModels

  android/AndroidCallback
  android/AndroidExitReasonReporter
  android/AndroidUserWentHomeWatcher
  android/AndroidUtil
  android/CallbackWait
  android/MakersApps
  android/ZorvoPreferences
  android/ZorvoShareServiceConnection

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
