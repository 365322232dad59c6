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
)
