keltrum_sources(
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

  models/ActionRequestResult
  models/AnswerMap
  models/CrossPromotionFile
  models/Decimal
  models/IndividualQuestConfig
  models/IProfile
  models/LastCashOut
  models/LevelCompletedResult
  models/QuestConfig
  models/ServerResponse
  models/ServerTime
  models/StableSort
  models/StreakConfig
  models/StreakLevel
  models/UserAvatar
  models/UserAvatarList
  models/UserCashoutConfig
  models/UserProfile
  models/UserRewardConfig

  user_data/UserDataManager
)
