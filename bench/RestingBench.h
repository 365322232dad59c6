// Measures what a screen costs while the player looks at it and touches nothing: the pictures it draws and the
// processor time it takes.
#pragma once

#include "TimedApplication.h"
#include "engine/tasks/Task.h"

struct Rest {
  double picturesPerSecond = 0;
  /// Percent of one core, the web engine's processes included.
  double processor = 0;
};

/// Over a stretch of real time, from now.
Task<Rest> MeasureRest(TimedApplication* qt);

/// The screens where a player rests on the dashboard, each beside the figures of the still table. Starts and ends on
/// a dashboard that has finished its setup.
Task<> MeasureRestingScreens(TimedApplication* qt, Rest stillTable);
