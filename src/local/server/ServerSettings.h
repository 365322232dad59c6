// The server's economy and remote settings: a readable JSON file built in, which a settings.json in the data folder
// may override key by key.
#pragma once

#include <nlohmann/json.hpp>

#include <QString>

#include <stdexcept>

/// A settings file that is not valid JSON or lacks a value of the right kind.
struct SettingsError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

class ServerSettings {
 public:
  using Json = nlohmann::ordered_json;

  /// The largest count that a setting may hold: the client reads counts as 32-bit numbers.
  static constexpr std::int64_t kLargestCount = 1'000'000'000;

  /// Throws `SettingsError` saying `what` unless `holds`.
  static void Require(bool holds, const std::string& what) {
    if (!holds) throw SettingsError(what);
  }
  /// Whether `item[key]` is a whole number from `lowest` to `kLargestCount`.
  static bool IsCount(const Json& item, const char* key, std::int64_t lowest) {
    return item.is_object() && item.contains(key) && item[key].is_number_integer() &&
           item[key].get<std::int64_t>() >= lowest && item[key].get<std::int64_t>() <= kLargestCount;
  }

  /// The built-in file with `defaults`, then `DATA/settings.json`, merged over it. Throws `SettingsError`.
  static ServerSettings Load(const QString& dataFolder, const Json& defaults = Json::object());
  /// The built-in file, or that file with `patch` merged over it.
  static ServerSettings FromPatch(const Json& patch = Json::object());

  /// The whole merged file, for the sections that answers copy as they stand.
  const Json& All() const { return _all; }
  /// A value at a path such as "economy/pointsPerGame"; throws `SettingsError` when it is missing.
  const Json& At(const char* path) const;

  std::int64_t Integer(const char* path) const;
  /// The whole number at `path`, which must lie from `lowest` to `highest`.
  std::int64_t IntegerFrom(const char* path, std::int64_t lowest, std::int64_t highest) const;
  double Number(const char* path) const;
  QString Text(const char* path) const;
  bool Flag(const char* path) const;

 private:
  explicit ServerSettings(Json all) : _all(std::move(all)) {}
  void Merge(const Json& patch);
  static Json BuiltIn();

  Json _all;
};
