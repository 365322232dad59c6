keltrum_sources(
  b3/B3Wallet

  battle/BattleConfig
  battle/BattleModeManager
  battle/BattleResult
  battle/BattleUtil
  battle/GameController
  battle/PostBattleDialogController
  battle/PreBattleDialogController
)
