// Measures the streak window on the dashboard: from the tap on the streak panel until the window has built and shown
// itself, and its close.
#pragma once

#include "TimedApplication.h"
#include "engine/tasks/Task.h"

/// Starts and ends on a dashboard that has finished its setup.
Task<> MeasureStreakWindow(TimedApplication* qt);

/// Taps the streak panel and waits until the window has built and played its entrance; answers the frame of the tap.
Task<qint64> OpenStreakWindow(TimedApplication* qt);
/// Collects what holds the player inside, and closes the window.
Task<> CollectAndCloseStreakWindow();
