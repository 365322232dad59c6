// A scenario that plays one game to its end with the hint bot, on a deal seeded from the clock.
#pragma once

#include "devtools/scenarios/EnterGameSceneScenario.h"

/// It carries no scenario data, so no launch runs it; a subclass that gives it a number does.
class PlaySolitaireScenario : public EnterGameSceneScenario {
  Q_OBJECT

 public:
  static constexpr double kSCENARIO_PLAY_TIME = 120;
  /// After this long in play the game runs at top speed.
  static constexpr double kINCREASE_TIMESCALE_AFTER = 15;
  static constexpr int kREPLAYS = 1;

  void Fail(const QString& reason) override;
  int Seed() const { return _seed; }

 protected:
  void OnReachedDashboard() override;
  void OnUpdate() override;
  void BeforePressingPlay() override;
  void AfterEnteredGame() override;

 private:
  Routine RunScenario();
  Routine PlayGameWithHints();
  Routine HandleFinishedGame(bool startNewGame);

  double _gameStartTime = 0;
  int _seed = 0;
};
