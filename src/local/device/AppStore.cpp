/*
 * Mirrors one JSON file in memory: reads are answered from _values, while Write and Delete save
 * the whole object before they let memory change.
 */
#include "local/device/AppStore.h"

#include <QFile>

#include "engine/core/Console.h"
#include "engine/core/Text.h"
#include "local/device/DeviceFiles.h"

AppStore::AppStore(QString path) : _path(std::move(path)) {
  if (!QFile::exists(_path)) return;
  const Json read = DeviceFiles::Read(_path);
  if (!read.is_object()) {
    Console::Error(Format("The simulated store {0} cannot be read; it starts empty", _path));
    return;
  }
  for (const auto& [key, value] : read.items()) {
    // Other types are dropped here, so Value can convert whatever it finds to a string.
    if (value.is_string()) _values[key] = value;
  }
}

bool AppStore::Has(const QString& key) const {
  return _values.contains(key.toStdString());
}

std::optional<QString> AppStore::Value(const QString& key) const {
  const auto found = _values.find(key.toStdString());
  if (found == _values.end()) return std::nullopt;
  return found->get<QString>();
}

void AppStore::Write(const QString& key, const QString& value) {
  // Edited as a copy that replaces _values only after the file is written; a throw in between
  // leaves memory and file in agreement.
  Json changed = _values;
  changed[key.toStdString()] = value;
  DeviceFiles::Write(_path, changed);
  _values = std::move(changed);
}

void AppStore::Delete(const QString& key) {
  if (!Has(key)) return;
  Json changed = _values;
  changed.erase(key.toStdString());
  DeviceFiles::Write(_path, changed);
  _values = std::move(changed);
}

void AppStore::Erase() {
  _values = Json::object();
  QFile::remove(_path);
}
