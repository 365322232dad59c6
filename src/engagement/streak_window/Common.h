// The way into the streak window that the message and push actions share.
#pragma once

#include "engine/tasks/Task.h"

namespace Common {

/// How long an opening waits after it asked for the window, so that its caller goes on once the window is up.
inline constexpr double Delay = 3.0;

/// Once no loading screen or splash is up: asks a window loader of the loaded scenes for the window, one outside the
/// persistent scene first. Does nothing but warn while a window is open; fails when no scene has a loader.
Task<> OpenStreakWindowAsync();

}  // namespace Common
