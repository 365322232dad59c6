keltrum_sources(
  autoplay/SolitaireAutoplay
  autoplay/SolitaireBot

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
