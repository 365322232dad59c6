keltrum_sources(
  arcade/ArcadeProgress
  arcade/HomeController
  arcade/MapController
  arcade/PopUpRateController

  crystals/B3DravelinAnimation
  crystals/B3DravelinCrystal
  crystals/DravelinCrystal.qml
  crystals/DravelinOverlay.qml
  crystals/PartyPowerLink

  lifecycle/AutoDestroyChildlessParents
  lifecycle/ButtonManager
  lifecycle/EarlyRatingRequest.qml
  lifecycle/EarlyRatingRequestTrigger
  lifecycle/GameHandler
  lifecycle/PlatformGameManager
  lifecycle/PlatformGameState
  lifecycle/SolitaireAdMediatorConfiguration
  lifecycle/ZorvoSDKGameContainer

  rules/Board
  rules/CardControl
  rules/CardValue
  rules/Hint
  rules/Rule

  screen/CounterChip.qml
  screen/GameRecords
  screen/GameSceneManager
  screen/Panel
  screen/PlayGameController
  screen/PlayScreen.qml
  screen/PopupController
  screen/SolitaireGameHandler

  settings/AudioController
  settings/CardBackPanel.qml
  settings/CardPackController
  settings/DashboardDrawSetting.qml
  settings/DashboardSettingController
  settings/DrawMode
  settings/DrawModeChoice.qml
  settings/SettingController
  settings/SettingsPanel.qml

  table/CameraPositionAdjuster
  table/Card
  table/CardArt.qml
  table/CardMover
  table/CardView.qml
  table/Compute
  table/Config
  table/DrawCard
  table/Finale
  table/GameControl
  table/GameData
  table/HintBorder.qml
  table/HintDisplay
  table/RecordedMove
  table/RectangleWinAnimation
  table/Table
  table/TableInput
  table/TableView.qml
  table/Timings
  table/World
)
