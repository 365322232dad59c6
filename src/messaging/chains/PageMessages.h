// What the chains of web pages do with a page message before their handlers see it.
#pragma once

#include <optional>

#include "engine/core/Json.h"
#include "framework/logging/ULogPrefixer.h"

namespace PageMessages {

/// The message for the handlers: an object whose "action" is a text, a bare text standing for such an object. One
/// that is JSON of another shape is logged through `log` and gives nothing, and no handler sees it. What is no
/// usable JSON is logged too, and becomes a JSON text holding the raw message, in which no handler finds an action.
std::optional<Json> Read(const QString& rawMessage, const ULogPrefixer& log);

/// The message's action, when it is a text that is not empty.
std::optional<QString> ActionOf(const Json& message);

}  // namespace PageMessages
