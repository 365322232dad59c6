// Reads the parameters of a page message.
#pragma once

#include <optional>

#include "engine/core/Json.h"

namespace PageMessageValues {

/// The value under `key` as text: a JSON text as it is, any other value as JSON. Nothing when the key is missing.
std::optional<QString> TextOf(const Json& message, const char* key);

}  // namespace PageMessageValues
