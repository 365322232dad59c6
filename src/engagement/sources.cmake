keltrum_sources(
  b3/B3Wallet

  quests/QuestCompleteResult
  quests/QuestRewardDisplay
  quests/rewards/DailyConsumptionReward.qml
  quests/rewards/KeepStreakReward.qml
  quests/rewards/PlayerPointsReward.qml
  quests/rewards/QuestRewardItem.qml
  quests/rewards/StreakPointsReward.qml
  quests/rewards/StreakTokensReward.qml
  quests/rewards/TokenReceptacleReward.qml

  streak_loaders/RewardLoader
  streak_loaders/StreakLoader

  streaks/StreakTheme
  streaks/StreakTierLook
  streaks/StreakThemeAsset.qml
)
