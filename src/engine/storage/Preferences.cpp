/*
 * Keeps the preferences in memory as one JSON object and writes them out on request. `Open` fills
 * the store from disk; the getters and setters then touch only memory, and setters and deletions
 * mark it as changed. `Save` does nothing while there are no changes, and clears the mark only
 * once the file has been written.
 */
#include "engine/storage/Preferences.h"

#include <QFile>
#include <QSaveFile>

#include <limits>
#include <utility>

#include "engine/core/Console.h"
#include "engine/core/Json.h"
#include "engine/core/Text.h"

namespace Preferences {
namespace {

struct Store {
  QString path;
  Json values = Json::object();
  bool hasChanges = false;
  // Set while saving fails, so that a run of failed attempts is reported once; the next success
  // clears it.
  bool isFailing = false;
};

Store& TheStore() {
  static Store store;
  return store;
}

const Json* Find(const QString& key) {
  const Json& values = TheStore().values;
  const auto found = values.find(key.toStdString());
  return found == values.end() ? nullptr : &*found;
}

void Set(const QString& key, Json value) {
  TheStore().values[key.toStdString()] = std::move(value);
  TheStore().hasChanges = true;
}

// Unsigned values are tested first, as such: the library also counts them as integers, and one
// above the signed 64-bit range would turn negative in `get<std::int64_t>`.
bool FitsInt(const Json& value) {
  if (value.is_number_unsigned()) return std::in_range<int>(value.get<std::uint64_t>());
  return value.is_number_integer() && std::in_range<int>(value.get<std::int64_t>());
}

std::optional<Json> Read(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
  Json values = Json::parse(file.readAll().toStdString(), nullptr, /*allow_exceptions=*/false);
  // A failed parse yields a discarded value, which is no object either. Nested arrays and objects
  // are refused, since the store is flat.
  if (!values.is_object() || !std::ranges::all_of(values, &Json::is_primitive)) return std::nullopt;
  return std::optional<Json>(std::in_place, std::move(values));
}

void SetAside(Store& store) {
  QString refuge = store.path + ".damaged";
  // Earlier refuges are kept: with `.damaged` taken, the next is `.damaged-2`, then `.damaged-3`.
  for (int n = 2; QFile::exists(refuge); ++n) refuge = Format("{0}.damaged-{1}", store.path, n);
  if (QFile::rename(store.path, refuge)) {
    return Console::Report(Format("The preferences were damaged and have been set aside as {0}.", refuge));
  }
  Console::Report(Format("{0} is damaged and cannot be set aside; preferences will not be saved.", store.path));
  // With no path, `Save` gives false before it opens anything, so the damaged file is not
  // overwritten.
  store.path.clear();
  store.isFailing = true;
}

}  // namespace

bool HasKey(const QString& key) {
  return Find(key) != nullptr;
}

QStringList Keys() {
  QStringList keys;
  for (const auto& entry : TheStore().values.items()) keys << QString::fromStdString(entry.key());
  return keys;
}

int GetInt(const QString& key, int fallback) {
  const Json* value = Find(key);
  return value && FitsInt(*value) ? value->get<int>() : fallback;
}

float GetFloat(const QString& key, float fallback) {
  const Json* value = Find(key);
  // JSON has no form for a float that is not finite; it is written as null.
  if (value && value->is_null()) return std::numeric_limits<float>::quiet_NaN();
  return value && value->is_number_float() ? value->get<float>() : fallback;
}

QString GetString(const QString& key, const QString& fallback) {
  const Json* value = Find(key);
  return value && value->is_string() ? value->get<QString>() : fallback;
}

void SetInt(const QString& key, int value) {
  Set(key, value);
}

void SetFloat(const QString& key, float value) {
  Set(key, value);
}

void SetString(const QString& key, const QString& value) {
  Set(key, value);
}

int CountOneMore(const QString& key) {
  // The clamp comes before the addition: a stored -5 gives 1, and the largest int stays as it is.
  const int count = std::clamp(GetInt(key), 0, std::numeric_limits<int>::max() - 1) + 1;
  SetInt(key, count);
  Save();
  return count;
}

void DeleteKey(const QString& key) {
  TheStore().hasChanges |= TheStore().values.erase(key.toStdString()) > 0;
}

void DeleteAll() {
  TheStore().values.clear();
  TheStore().hasChanges = true;
}

bool Save() {
  Store& store = TheStore();
  if (!store.hasChanges) return true;
  if (store.path.isEmpty()) return false;

  // Text that is not valid UTF-8 gets replacement characters; by default `dump` would throw.
  const auto text = QByteArray::fromStdString(store.values.dump(2, ' ', false, Json::error_handler_t::replace) + '\n');
  QSaveFile file(store.path);
  // Without the flush, `commit` would overlook a failure to write what is still buffered.
  const bool isSaved =
      file.open(QIODevice::WriteOnly) && file.write(text) == text.size() && file.flush() && file.commit();
  if (!isSaved && !store.isFailing) {
    Console::Report(Format("The preferences could not be saved to {0}: {1}", store.path, file.errorString()));
  }
  store.isFailing = store.hasChanges = !isSaved;
  return isSaved;
}

void Open(const QString& path) {
  // Replaces the whole store, so no values or flags of an earlier one remain. A missing file
  // leaves it empty and unchanged.
  Store& store = TheStore() = {.path = path};
  if (!QFile::exists(path)) return;
  if (auto values = Read(path)) {
    store.values = std::move(*values);
  } else {
    SetAside(store);
  }
}

}  // namespace Preferences
