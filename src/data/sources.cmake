keltrum_sources(
  PendingDevice

  android/AndroidExitReasonReporter
  android/AndroidUtil

  config/Constants
  config/GameConfig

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
