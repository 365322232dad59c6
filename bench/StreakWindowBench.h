// Measures the streak window on the dashboard: from the tap on the streak panel until the window has built and shown
// itself, and its close.
#pragma once

#include "TimedApplication.h"
#include "engine/tasks/Task.h"

/// Starts and ends on a dashboard that has finished its setup.
Task<> MeasureStreakWindow(TimedApplication* qt);
