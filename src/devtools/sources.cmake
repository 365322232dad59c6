keltrum_sources(
  autoplay/SolitaireAutoplay
  autoplay/SolitaireBot

  cheats/LevelCompleteCheatButton
  cheats/ZorvoSdkCheats

  hooks/CrashTester
  hooks/EmulatorConfigHandler
  hooks/SignatureTestingHelper

  menu/DeveloperMenu
  menu/DeveloperMenuKey
  menu/DeveloperMenuOpener
  menu/DeveloperTools
  menu/DeveloperMenuOpener.qml
  menu/DeveloperMenuPanel.qml

  replay/GameReplay
  replay/ReplayTable
  replay/SolitaireReplay

  scenarios/BaseScenario
  scenarios/DashboardTestScenario
  scenarios/DeviceTestScenarios
  scenarios/EnterGameSceneScenario
  scenarios/LevelRolloverScenario
  scenarios/LoadToDashboardScenario
  scenarios/LoginEmailScenario
  scenarios/LogoutScenario
  scenarios/PlaySolitaireScenario
  scenarios/SkipScenarioAttribute

  test_loops/TestLoops
)
