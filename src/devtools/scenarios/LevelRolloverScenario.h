// Device test 4: enters the game with the displayed level one past the last, which must wrap around.
#pragma once

#include "devtools/scenarios/EnterGameSceneScenario.h"

class LevelRolloverScenario : public EnterGameSceneScenario {
  Q_OBJECT

 public:
  static constexpr TestScenarioAttribute kAttribute{"level.rollover", 4};
  /// Checked displayed levels: several wraps of any game's level list.
  static constexpr int kCheckedDisplayLevels = 900;

  std::optional<TestScenarioAttribute> InfoAttribute() const override { return kAttribute; }
  std::optional<SkipScenarioAttribute> SkipAttribute() const override;

  void CheckReplayLoops();

 protected:
  void BeforePressingPlay() override;
  void AfterEnteredGame() override;

 private:
  void CheckWrapIntoGame();
  void CheckLegacyReplayConversion(int displayLevel, int expected);
};
