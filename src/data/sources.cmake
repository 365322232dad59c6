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

  config/Constants
  config/GameConfig

  identifiers/UserTrackingManager

  models/LevelCompletedResult
  models/ServerResponse
  models/UserCashoutConfig
  models/UserRewardConfig

  user_data/UserDataManager
)
