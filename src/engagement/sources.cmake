keltrum_sources(
  b3/B3Wallet

  streak_claim/ClaimButton
  streak_claim/LockDisplay
  streak_claim/StreakPointClaimButton
  streak_claim/StreakClaimButtonView.qml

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
