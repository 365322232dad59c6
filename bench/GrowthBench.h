// Measures how the memory grows over a long session: game after game played to its end, each reported and rewarded,
// with every dialog between two games answered as a player would.
#pragma once

#include "BenchClock.h"
#include "engine/tasks/Task.h"

/// Starts and ends in the game scene. Needs a server whose reward period never runs out of games.
Task<> MeasureMemoryGrowth(BenchClock* clock);
