#include "backend/startup/BackendSettings.h"

#include <QFile>

#include "engine/core/Errors.h"
#include "engine/core/Json.h"

namespace BackendSettings {
namespace {

constexpr auto kSettingsResource = ":/config/backend.json";

QUrl serverUrl;

const Json& Settings() {
  static const Json settings = [] {
    QFile file(kSettingsResource);
    if (!file.open(QIODevice::ReadOnly)) throw Error(QString("the backend settings are missing: ") + kSettingsResource);
    return Json::parse(file.readAll().toStdString());
  }();
  return settings;
}

QString Text(const char* key) {
  const Json& value = Settings().at(key);
  if (!value.is_string()) throw Error(QString("the backend setting ") + key + " is not a text");
  return value.get<QString>();
}

}  // namespace

QString RequestSigningConstant() {
  return Text("requestSigningConstant");
}

QUrl ReachabilityProbeUrl() {
  const QUrl probe(Text("reachabilityProbeUrl"));
  return probe.isRelative() ? serverUrl.resolved(probe) : probe;
}

void SetServerUrl(const QUrl& url) {
  serverUrl = url;
}

}  // namespace BackendSettings
