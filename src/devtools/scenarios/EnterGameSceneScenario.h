// A scenario that goes on from the dashboard into the game by pressing play, within a time limit.
#pragma once

#include "devtools/scenarios/LoadToDashboardScenario.h"

class EnterGameSceneScenario : public LoadToDashboardScenario {
  Q_OBJECT

 public:
  static constexpr double kMAX_WAIT_TIME_FOR_GAME = 60;

 protected:
  void OnReachedDashboard() override;
  void OnUpdate() override;
  virtual void BeforePressingPlay() = 0;
  virtual void AfterEnteredGame();

  bool GameWasEntered = false;

 private:
  Routine PressPlay();
};
