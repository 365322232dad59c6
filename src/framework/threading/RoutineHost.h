// Runs routines for code that has no component of its own.
#pragma once

#include "engine/tasks/Routine.h"

namespace RoutineHost {

/// Runs the first step now. The routine goes on whatever scenes load meanwhile. Main thread only.
RoutineHandle Start(Routine routine);

}  // namespace RoutineHost
