/*
 * Keeps the displayed level, which may pass the number of levels that exist, and maps it to a real
 * one. Reading it first folds a stored replay count into it.
 */
#include "framework/helpers/DisplayLevelManager.h"

#include <algorithm>
#include <limits>

#include "engine/storage/Preferences.h"
#include "framework/FrameworkHooks.h"

namespace DisplayLevelManager {
namespace {

constexpr auto kOpenLevel = "OpenLevel";
constexpr auto kGameReplayCount = "GameReplayCount";
constexpr auto kConvertedCompleteFlag = "ConvertedCompleteFlag";

int StoredLevel() {
  return Preferences::GetInt(kOpenLevel, 1);
}

int LoopLength(const FrameworkHooks::Levels& levels) {
  // Both ends count: with offset 11 and 50 levels, the loop is 40 long.
  return levels.numLevels - levels.levelOffset + 1;
}

void AddLoopsToDisplayLevel() {
  const int loops = Preferences::GetInt(kGameReplayCount);
  if (loops <= 0) return;
  // Cleared first, since setting the level reads it again. Both changes reach the disk in one save.
  Preferences::SetInt(kGameReplayCount, 0);
  // With that loop, level 20 after two replays becomes 100, which maps back to real level 20. The
  // sum is 64-bit, so it can be capped before it is narrowed.
  const qint64 level = StoredLevel() + qint64{loops} * LoopLength(FrameworkHooks::Get().levels());
  SetCurrentLevel(static_cast<int>(std::min<qint64>(level, std::numeric_limits<int>::max())));
}

void ConvertLegacyLevel() {
  if (Preferences::GetInt(kConvertedCompleteFlag) != 0) return;
  Preferences::SetInt(kConvertedCompleteFlag, 1);
  AddLoopsToDisplayLevel();
  Preferences::SetInt(kGameReplayCount, 0);
  Preferences::Save();
}

}  // namespace

int CurrentLevel() {
  ConvertLegacyLevel();
  AddLoopsToDisplayLevel();
  return std::max(1, StoredLevel());
}

void SetCurrentLevel(int level) {
  Preferences::SetInt(kOpenLevel, level);
  Preferences::Save();
  // The keys include the real level, which is worked out from the hooks' level data, so they are
  // set only once there are levels.
  if (FrameworkHooks::Get().levels().hasLevels) SetAnalyticsKeys();
}

int RealLevel() {
  return ConvertDisplayToRealLevel(CurrentLevel());
}

int ConvertDisplayToRealLevel(int displayLevel) {
  const auto levels = FrameworkHooks::Get().levels();
  if (displayLevel <= levels.numLevels) return std::max(1, displayLevel);
  // Beyond the last level, play repeats from `levelOffset`: with 50 levels and offset 11, 51 gives
  // 11, 90 gives 50 and 91 gives 11 again.
  return levels.levelOffset + (displayLevel - levels.numLevels - 1) % LoopLength(levels);
}

void SetAnalyticsKeys() {
  const auto& setKey = FrameworkHooks::Get().setCrashReportKey;
  setKey("DisplayedLevel", QString::number(CurrentLevel()));
  setKey("RealLevel", QString::number(RealLevel()));
}

}  // namespace DisplayLevelManager
