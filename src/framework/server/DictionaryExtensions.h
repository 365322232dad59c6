// Checks and prints the untyped maps that server functions return. A JSON null is an absent map.
#pragma once

#include <QStringList>

#include "engine/core/Json.h"
#include "framework/logging/DebugLogPrefixer.h"

namespace DictionaryExtensions {

/// These two check only in a staging build. `runIfNot` gets the missing keys, joined by commas.
bool CheckHasKeys(const Json& map, const std::function<void(const QString&)>& runIfNot, const QStringList& keys);
void LogIfMissingKeys(const Json& map, const QString& message, const QStringList& keys);

bool HasExactKeys(const Json& map, const QStringList& keys);

/// The entries as texts, in their order. An entry without a value throws.
QList<std::pair<QString, QString>> ToStringDict(const Json& map);

/// One line for each scalar, indented by its depth.
void LogValues(const Json& map, const ICustomLogger& logger, int nestingLevel = 0);

}  // namespace DictionaryExtensions
