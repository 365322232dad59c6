// Loads the web engine's library and starts the engine on first use, so that a run that shows no page never maps it.
#pragma once

#include "engine/tasks/Task.h"
#include "engine/web/WebEngineModule.h"

namespace WebEngine {

/// What the web engine needs before the application object exists. It loads nothing.
void PrepareProcess();

/// Maps the library on a worker thread, so that the first page need not wait on the main thread while the system
/// loads it. Creates nothing of the engine, and leaves any failure to the first page.
void MapInBackground();

/// Loads the library beside the program on the first call; throws when it cannot.
WebEngineModule& Module();
bool IsLoaded();

/// Starts the engine in a turn for heavy work of its own, once the library is mapped, and ends in the frame after it,
/// so that the first page is neither made nor first drawn in the frame that pays for the start. Fails when the library
/// cannot be loaded.
Task<> Start();
bool IsStarted();

}  // namespace WebEngine
