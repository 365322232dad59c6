// Loads the web engine's library on first use, so that a run that shows no page never maps it.
#pragma once

#include "engine/web/WebEngineModule.h"

namespace WebEngine {

/// What the web engine needs before the application object exists. It loads nothing.
void PrepareProcess();

/// Loads the library beside the program on the first call; throws when it cannot.
WebEngineModule& Module();
bool IsLoaded();

}  // namespace WebEngine
