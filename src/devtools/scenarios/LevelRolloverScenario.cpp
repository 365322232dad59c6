/*
 * Checks that displayed levels beyond the last real one wrap round to the level offset.
 * BeforePressingPlay sets a display level one past the end, the base class enters the game, and
 * AfterEnteredGame checks that wrap before running the longer replay loop. The checks share state
 * through DisplayLevelManager and the stored preferences, which they overwrite, so their order
 * matters.
 */
#include "devtools/scenarios/LevelRolloverScenario.h"

#include "data/config/Constants.h"
#include "data/config/GameConfig.h"
#include "engine/core/Text.h"
#include "engine/storage/Preferences.h"
#include "engine/time/Time.h"
#include "framework/helpers/DisplayLevelManager.h"

namespace {

constexpr auto kOpenLevel = "OpenLevel";
constexpr auto kReplayCount = "GameReplayCount";

}  // namespace

std::optional<SkipScenarioAttribute> LevelRolloverScenario::SkipAttribute() const {
  // The mahjong game numbers its levels differently and has its own rollover test.
  return SkipScenarioAttribute({Constants::GameUnique::APP_BUNDLE_ID::KELTRUM_MAHJONG_ANDROID});
}

void LevelRolloverScenario::BeforePressingPlay() {
  // With 100 levels and an offset of 10, this sets display level 101, which must later read as
  // real level 10.
  DisplayLevelManager::SetCurrentLevel(GameConfig::NumLevels() + 1);
  // PressPlay reads this setting after the present call and restores it once loading ends, so
  // errors go on failing the scenario during the checks.
  SetErrorMessagesFailScenario(true);
}

void LevelRolloverScenario::AfterEnteredGame() {
  if (!GameConfig::HasLevels()) {
    return Succeed(Format("Success -- loaded into game without levels in {0:.2f} seconds", Time::Now()));
  }
  CheckWrapIntoGame();
  // A failure may be delayed rather than immediate, so both states must stop the replay loop from
  // overwriting the preferences.
  if (State() == ScenarioState::Failed || State() == ScenarioState::DelayedFailure) return;
  CheckReplayLoops();
  Succeed(Format("SUCCESS - level rollover test completed in {0:.2f} seconds", Time::Now()));
}

void LevelRolloverScenario::CheckWrapIntoGame() {
  if (DisplayLevelManager::RealLevel() != GameConfig::LevelOffset()) {
    Results(Format("Failure -- expected wrap to {0}, but real level is {1} (display level {2})",
                   GameConfig::LevelOffset(), DisplayLevelManager::RealLevel(), DisplayLevelManager::CurrentLevel()));
    return Fail("wrap failed");
  }
  if (DisplayLevelManager::CurrentLevel() != Preferences::GetInt(kOpenLevel)) {
    Results(Format("Failure -- DisplayLevelManager currentLevel does not match player prefs level ({0} vs {1})",
                   DisplayLevelManager::CurrentLevel(), Preferences::GetInt(kOpenLevel)));
    Fail("unexpected player prefs level");
  }
}

void LevelRolloverScenario::CheckReplayLoops() {
  int replays = 0;
  int expected = 1;
  for (int displayLevel = 1; displayLevel <= kCheckedDisplayLevels; ++displayLevel) {
    // Past the last level the expected value restarts at the offset, not at 1. With 100 levels and
    // an offset of 10, display levels 1 to 100 map to themselves, 101 maps to 10, 191 to 100, and
    // 192 to 10 again as the second replay.
    if (expected > GameConfig::NumLevels()) {
      expected = GameConfig::LevelOffset();
      ++replays;
      Preferences::SetInt(kReplayCount, replays);
      Preferences::SetInt(kOpenLevel, expected);
      Preferences::Save();
      // Must come before SetCurrentLevel below, so that the check sees what the manager makes of
      // the two stored values and not a display level that was just handed to it.
      CheckLegacyReplayConversion(displayLevel, expected);
    }
    DisplayLevelManager::SetCurrentLevel(displayLevel);
    if (DisplayLevelManager::RealLevel() != expected) {
      Results(
          Format("FAILED -- display level manager did not convert correctly; expected real level {0} but got {1} "
                 "for display level {2}",
                 expected, DisplayLevelManager::RealLevel(), displayLevel));
      Fail(Format("conversion failed, expected {0} but got {1} for display level {2}", expected,
                  DisplayLevelManager::RealLevel(), displayLevel));
    }
    ++expected;
  }
}

void LevelRolloverScenario::CheckLegacyReplayConversion(int displayLevel, int expected) {
  if (DisplayLevelManager::CurrentLevel() != displayLevel) {
    Results(Format("FAILED -- legacy replay conversion failed (display level {0}, converted to {1})", displayLevel,
                   DisplayLevelManager::CurrentLevel()));
    Fail("legacy conversion (display level) failed");
  }
  if (DisplayLevelManager::RealLevel() != expected) {
    Results(Format("FAILED -- legacy replay conversion failed (actual level {0}, converted to real level {1})",
                   expected, DisplayLevelManager::RealLevel()));
    Fail("legacy conversion (real level) failed");
  }
}

#include "moc_LevelRolloverScenario.cpp"
