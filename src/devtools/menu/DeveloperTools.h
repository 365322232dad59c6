// The developer menu's own entries: the cheats, the crash hooks, the emulator window and the spring-bone commands.
#pragma once

namespace DeveloperTools {

/// Once a run, before the first scene. Nothing in a production build.
void Register();

}  // namespace DeveloperTools
