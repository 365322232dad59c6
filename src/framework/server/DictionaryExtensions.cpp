/*
 * Compares the keys of a JSON map with a wanted list, and turns its values into text or indented
 * log lines. The key checks share `MissingKeys`, and the conversions share `TextOf`. Nested values
 * go through `LogNested`, which hands maps to `LogMap` and lists to `LogList`; these call it again
 * for deeper levels.
 */
#include "framework/server/DictionaryExtensions.h"

#include "framework/environment/EnvironmentHelper.h"
#include "framework/logging/ULog.h"

namespace DictionaryExtensions {
namespace {

// Edits its own copy of the list. A null map contains no key, so all are returned; a key whose
// value is null counts as present.
QStringList MissingKeys(const Json& map, QStringList keys) {
  keys.removeIf([&](const QString& key) { return map.contains(key.toStdString()); });
  return keys;
}

QString TextOf(const Json& value) {
  if (value.is_null()) return {};
  // Must come before `dump`, which would put quotes around the text.
  if (value.is_string()) return value.get<QString>();
  if (value.is_boolean()) return Format("{0}", value.get<bool>());
  if (value.is_number_float()) return Format("{0}", value.get<double>());
  return QString::fromStdString(value.dump());
}

QString Indent(int level) {
  return QString("  ").repeated(level);
}

void LogNested(const Json& value, const ICustomLogger& logger, int level);

void LogScalarEntry(const std::string& key, const Json& value, const ICustomLogger& logger, int level) {
  logger.Log(Format("{0}{1}: {2}", Indent(level), key, TextOf(value)));
}

void LogMap(const Json& map, const ICustomLogger& logger, int level) {
  for (const auto& [key, value] : map.items()) {
    if (value.is_primitive()) {
      LogScalarEntry(key, value, logger, level);
      continue;
    }
    logger.Log(Indent(level) + QString::fromStdString(key) + (value.is_object() ? ": {" : ": "));
    LogNested(value, logger, level + 1);
    if (value.is_object()) logger.Log(Indent(level) + "}");
  }
}

// `level` is that of the items; the brackets stand one step to the left. At level 1 the items get
// two spaces and the brackets none.
void LogList(const Json& list, const ICustomLogger& logger, int level) {
  logger.Log(Format("{0}- List with {1} items: [", Indent(level - 1), list.size()));
  for (const Json& item : list) {
    if (item.is_primitive()) {
      logger.Log(Format("{0}- {1}", Indent(level), TextOf(item)));
    } else {
      LogNested(item, logger, level + 1);
    }
  }
  logger.Log(Indent(level - 1) + "]");
}

void LogNested(const Json& value, const ICustomLogger& logger, int level) {
  value.is_object() ? LogMap(value, logger, level) : LogList(value, logger, level);
}

}  // namespace

// True may also mean that nothing was checked, so it is no proof that the keys exist.
bool CheckHasKeys(const Json& map, const std::function<void(const QString&)>& runIfNot, const QStringList& keys) {
  if (!EnvironmentHelper::IsStaging()) return true;
  const QStringList missing = MissingKeys(map, keys);
  if (missing.isEmpty()) return true;
  runIfNot(map.is_null() ? "<null dict>" : missing.join(','));
  return false;
}

void LogIfMissingKeys(const Json& map, const QString& message, const QStringList& keys) {
  CheckHasKeys(map, [&](const QString& missing) { ULog::LogError(message + "; missing keys are " + missing); }, keys);
}

bool HasExactKeys(const Json& map, const QStringList& keys) {
  if (map.is_null()) throw ArgumentNullError("thisDict");
  // With distinct keys, equal counts and none missing leave no room for an extra one: a map of a,
  // b, c against a, b fails because 3 is not 2.
  return std::ssize(map) == keys.size() && MissingKeys(map, keys).isEmpty();
}

QList<std::pair<QString, QString>> ToStringDict(const Json& map) {
  if (map.is_null()) throw ArgumentNullError("dict");
  QList<std::pair<QString, QString>> texts;
  for (const auto& [key, value] : map.items()) {
    // `TextOf` would turn null into an empty text, which could not be told from an empty string.
    if (value.is_null()) throw ArgumentError(Format("the entry '{0}' has no value", key));
    texts.emplace_back(QString::fromStdString(key), TextOf(value));
  }
  return texts;
}

void LogValues(const Json& map, const ICustomLogger& logger, int nestingLevel) {
  if (map.is_null()) throw ArgumentNullError("dict");
  for (const auto& [key, value] : map.items()) {
    if (value.is_primitive()) {
      LogScalarEntry(key, value, logger, nestingLevel);
    } else {
      LogNested(value, logger, nestingLevel + 1);
    }
  }
}

}  // namespace DictionaryExtensions
