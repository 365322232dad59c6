// Reads and writes the simulated device's JSON files. A write replaces the whole file or leaves it as it was.
#pragma once

#include <QString>

#include "engine/core/Json.h"

namespace DeviceFiles {

/// Null for a file that is missing or damaged.
Json Read(const QString& path);
/// Throws when the file cannot be written.
void Write(const QString& path, const Json& content);

}  // namespace DeviceFiles
