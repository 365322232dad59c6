// The level that the player sees, which only grows, and the real level that it stands for.
#pragma once

namespace DisplayLevelManager {

/// At least 1. Reading folds in the loops that older versions stored apart.
int CurrentLevel();
/// Saved at once.
void SetCurrentLevel(int level);

int RealLevel();
int ConvertDisplayToRealLevel(int displayLevel);

/// Gives both levels to the crash reporter.
void SetAnalyticsKeys();

}  // namespace DisplayLevelManager
