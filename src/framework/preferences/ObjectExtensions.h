// Keeps small records in the preference store, each as one compact JSON object under a key.
#pragma once

#include <tuple>

#include "engine/core/Errors.h"
#include "engine/core/Json.h"
#include "engine/storage/Preferences.h"

/// Not a `std::pair`, which a tuple of one would take apart.
template <class Record, class Value>
struct StoredField {
  StoredField(const char* name, Value Record::* member) : name(name), member(member) {}

  const char* name;
  Value Record::* member;
};

/// A record names the fields that are stored, in order:
/// `static auto StoredFields() { return std::tuple{StoredField{"triggered", &PersistentData::triggered}}; }`
template <class T>
concept StoredRecord = requires { T::StoredFields(); };

template <StoredRecord T>
struct nlohmann::adl_serializer<T, void> {
  static void to_json(Json& json, const T& record) {
    json = Json::object();
    ForEachField([&](const char* name, auto field) { json[name] = record.*field; });
  }

  static void from_json(const Json& json, T& record) {
    if (!json.is_object()) throw FormatError("a stored record must be a JSON object");
    ForEachField([&](const char* name, auto field) {
      if (json.contains(name)) json.at(name).get_to(record.*field);
    });
  }

 private:
  static void ForEachField(auto visit) {
    std::apply([&](auto... fields) { (visit(fields.name, fields.member), ...); }, T::StoredFields());
  }
};

/// A load answers whether anything was stored. Malformed text throws a `FormatError` and leaves the target as it was.
namespace ObjectExtensions {

/// For records of either kind, loaded in place or replaced. Saves the store at once.
void SaveToPrefs(const StoredRecord auto& saveData, const QString& key) {
  Preferences::SetString(key, QString::fromStdString(Json(saveData).dump()));
  Preferences::Save();
}

/// Fields that the text lacks keep their values.
bool LoadFromPrefs(StoredRecord auto& loadData, const QString& key) {
  const QString text = Preferences::GetString(key);
  if (text.isEmpty()) return false;
  auto loaded = loadData;
  try {
    Json::parse(text.toStdString()).get_to(loaded);
  } catch (const Json::exception& error) {
    throw FormatError(error.what());
  }
  loadData = std::move(loaded);
  return true;
}

/// Fields that the text lacks take their defaults.
template <StoredRecord T>
bool LoadStructFromPrefs(T& loadData, const QString& key) {
  T fresh{};
  if (!LoadFromPrefs(fresh, key)) return false;
  loadData = std::move(fresh);
  return true;
}

}  // namespace ObjectExtensions
