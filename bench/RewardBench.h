// Measures the reward display's biggest celebration: the third tier's coin flight with its word and confetti.
#pragma once

#include "TimedApplication.h"
#include "engine/tasks/Task.h"

/// In the game scene, from the first frame of a flight to the last of its confetti: once as the first flight of a
/// run, whose pictures are new, and once more.
Task<> MeasureRewardFlight(TimedApplication* qt);
