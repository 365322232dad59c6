// Creates the persistent services one at a time, a few frames apart, so that no frame carries the whole start-up.
#pragma once

#include "engine/tasks/Task.h"

namespace Startup {

/// Once, after the first scene has loaded.
Task<> CreateServices();

}  // namespace Startup
