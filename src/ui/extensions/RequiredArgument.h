// The check that the extensions make on an object they cannot do without.
#pragma once

#include "engine/core/Errors.h"

void RequireArgument(const auto& argument, const char* name,
                     std::source_location origin = std::source_location::current()) {
  if (!argument) throw ArgumentNullError(name, {}, origin);
}
