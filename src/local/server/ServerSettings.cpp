#include "local/server/ServerSettings.h"

#include <QDir>
#include <QFile>

namespace {

constexpr auto kBuiltIn = ":/server/settings.json";
constexpr auto kOverride = "settings.json";

ServerSettings::Json ParseFile(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) throw SettingsError("cannot read " + path.toStdString());
  try {
    return ServerSettings::Json::parse(file.readAll().toStdString());
  } catch (const ServerSettings::Json::exception& error) {
    throw SettingsError(path.toStdString() + " is not valid JSON: " + error.what());
  }
}

}  // namespace

ServerSettings ServerSettings::Load(const QString& dataFolder, const Json& defaults) {
  const QString path = QDir(dataFolder).filePath(kOverride);
  // Each patch goes over what the one before made, so that a null in the file takes away a default too.
  ServerSettings settings = FromPatch(defaults);
  if (QFile::exists(path)) settings.Merge(ParseFile(path));
  return settings;
}

ServerSettings ServerSettings::FromPatch(const Json& patch) {
  ServerSettings settings(BuiltIn());
  settings.Merge(patch);
  return settings;
}

void ServerSettings::Merge(const Json& patch) {
  if (!patch.is_object()) throw SettingsError("the settings must be an object");
  _all.merge_patch(patch);
}

ServerSettings::Json ServerSettings::BuiltIn() {
  // A static library's resources are registered by hand.
  [[maybe_unused]] static const bool registered = [] {
    Q_INIT_RESOURCE(server);
    return true;
  }();
  return ParseFile(kBuiltIn);
}

const ServerSettings::Json& ServerSettings::At(const char* path) const {
  try {
    return _all.at(Json::json_pointer(std::string("/") + path));
  } catch (const Json::exception&) {
    throw SettingsError(std::string("the settings lack ") + path);
  }
}

std::int64_t ServerSettings::Integer(const char* path) const {
  const Json& value = At(path);
  if (!value.is_number_integer()) throw SettingsError(std::string(path) + " must be a whole number");
  return value.get<std::int64_t>();
}

std::int64_t ServerSettings::IntegerFrom(const char* path, std::int64_t lowest, std::int64_t highest) const {
  const std::int64_t value = Integer(path);
  Require(value >= lowest && value <= highest,
          std::string(path) + " must be from " + std::to_string(lowest) + " to " + std::to_string(highest));
  return value;
}

double ServerSettings::Number(const char* path) const {
  const Json& value = At(path);
  if (!value.is_number()) throw SettingsError(std::string(path) + " must be a number");
  return value.get<double>();
}

QString ServerSettings::Text(const char* path) const {
  const Json& value = At(path);
  if (!value.is_string()) throw SettingsError(std::string(path) + " must be a text");
  return QString::fromStdString(value.get<std::string>());
}

bool ServerSettings::Flag(const char* path) const {
  const Json& value = At(path);
  if (!value.is_boolean()) throw SettingsError(std::string(path) + " must be true or false");
  return value.get<bool>();
}
