// What a server function answered.
#pragma once

#include "engine/core/Json.h"

/// Its data is null when the answer had none; usually it is an object.
struct CallableResult {
  Json Data;
};
