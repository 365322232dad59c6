// The reading of the messages that web pages post to the app: JSON, where a bare word also reads as a text.
#pragma once

#include <QString>

#include "engine/core/Json.h"

namespace LenientJson {

/// `close` reads as the JSON text "close", as `"close"` does. Throws `FormatError` with the reason for anything else
/// that is no JSON, an empty text included.
Json Parse(const QString& text);

}  // namespace LenientJson
