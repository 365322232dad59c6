keltrum_sources(
  b3/B3Wallet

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
