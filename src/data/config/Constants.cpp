#include "data/config/Constants.h"

#include "data/config/GameConfig.h"
#include "engine/core/Text.h"
#include "engine/storage/Preferences.h"
#include "framework/FrameworkHooks.h"
#include "framework/helpers/DisplayLevelManager.h"

namespace Constants::Prefs {
namespace {

constexpr auto kHasRunKey = "__first_run";

bool isFirstRun = false;

bool HasMadeProgress() {
  return GameConfig::HasLevels() ? DisplayLevelManager::RealLevel() > 1 : Preferences::GetInt(kNumWins) > 0;
}

}  // namespace

bool IsFirstRun() {
  return isFirstRun;
}

void SetFirstRunValue() {
  isFirstRun = !HasMadeProgress() && Preferences::GetInt(kHasRunKey) == 0;
  FrameworkHooks::Get().setCrashReportKey("FirstRun", Format("{0}", isFirstRun));
  Preferences::SetInt(kHasRunKey, 1);
  Preferences::Save();
}

}  // namespace Constants::Prefs
