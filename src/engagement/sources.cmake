keltrum_sources(
  b3/B3Handler
  b3/B3Tutorial
  b3/B3Wallet
  b3/B3WalletOverview
  b3/B3WalletButton.qml
  b3/B3WalletWindow.qml

  battle/BattleConfig
  battle/BattleModeManager
  battle/BattleResult
  battle/BattleUtil
  battle/GameController
  battle/PostBattleDialogController
  battle/PreBattleDialogController

  daily_gift/DailyGiftActiveButton
  daily_gift/DailyGiftInactiveButton
  daily_gift/DailyGiftManager
  daily_gift/DailyGiftPanel.qml
  daily_gift/GiftButtonFace.qml
  daily_gift/DailyGiftWindows.qml

  progression/BonusPanelDisplay
  progression/ConsumptionPanelDisplay
  progression/CurrentTierDisplay
  progression/MascotDisplay
  progression/MascotReaction
  progression/ProgressionDisplay
  progression/StreakInfoWindow
  progression/StreakInfoWindowView.qml
  progression/KindleMascot.qml
  progression/StreakMascot.qml
  progression/TierInfoDisplay
  progression/mascots/StreakMascotTier0.qml
  progression/mascots/StreakMascotTier1.qml
  progression/mascots/StreakMascotTier2.qml
  progression/mascots/StreakMascotTier3.qml
  progression/mascots/StreakMascotTier4.qml
  progression/mascots/StreakMascotDefault.qml

  streak_animation/HoveringCoin
  streak_animation/QuestData
  streak_animation/QuestProgressAnimation
  streak_animation/StreakPointAnimation
  streak_animation/StreakPointAnimationLoader
  streak_animation/InGameStreakPanel.qml
  streak_animation/QuestProgressPopup.qml

  streak_panel/BadgeDisplay
  streak_panel/DashboardPanelLoader
  streak_panel/StreakPointPanelDisplay
  streak_panel/StreakPointPanel.qml
  streak_panel/StreakTemplates
  streak_panel/StreakBadge.qml
  streak_panel/badges/StreakBadgeTier0.qml
  streak_panel/badges/StreakBadgeTier1.qml
  streak_panel/badges/StreakBadgeTier2.qml
  streak_panel/badges/StreakBadgeTier3.qml
  streak_panel/badges/StreakBadgeTier4.qml
  streak_panel/badges/StreakBadgeDefault.qml

  streak_claim/ClaimButton
  streak_claim/LockDisplay
  streak_claim/StreakPointClaimButton
  streak_claim/StreakClaimButtonView.qml

  quests/QuestClaimButton
  quests/QuestCompleteResult
  quests/QuestDisplay
  quests/QuestListDisplay
  quests/QuestList.qml
  quests/QuestRow.qml
  quests/QuestRewardDisplay
  quests/rewards/DailyConsumptionReward.qml
  quests/rewards/KeepStreakReward.qml
  quests/rewards/PlayerPointsReward.qml
  quests/rewards/QuestRewardItem.qml
  quests/rewards/StreakPointsReward.qml
  quests/rewards/StreakTokensReward.qml
  quests/rewards/TokenReceptacleReward.qml

  receptacles/KeptStreakPopup.qml
  receptacles/KeptStreakPopupWindow
  receptacles/PlayerPointRewardReceptacle
  receptacles/RewardReceptacle
  receptacles/StreakPointRewardReceptacle
  receptacles/StreakTokenRewardReceptacle

  streak_loaders/BadgeLoader
  streak_loaders/RewardLoader
  streak_loaders/StreakLoader

  streak_window/QuestProgressCache
  streak_window/StreakWindow
  streak_window/StreakWindowLoader
  streak_window/StreakWindowView.qml

  streaks/StreakTheme
  streaks/StreakTierLook
  streaks/StreakThemeAsset.qml
)
