/*
 * Parses the settings resource once and answers each getter from the parsed document. Single
 * settings go through Text, which throws when one is absent, while the lists fall back to empty.
 * Most page addresses then pass through OnServer, which resolves relative ones against the address
 * given to SetServerUrl, so that call has to come before they are read.
 */
#include "data/config/AppSettings.h"

#include "engine/core/Errors.h"
#include "engine/core/Json.h"
#include "engine/scene/Resources.h"
#include "framework/threading/ThreadDetect.h"

namespace AppSettings {
namespace {

QUrl serverUrl;

const Json& Settings() {
  ThreadDetect::ThrowIfNotMainThread();
  // An initializer that throws leaves the static unset, so a missing or malformed resource throws
  // again on the next call instead of leaving an empty document behind.
  static const Json settings = [] {
    const auto text = Resources::LoadText(kResourcePath);
    if (!text) throw InvalidOperationError(QString("the settings resource '") + kResourcePath + "' is missing");
    return Json::parse(text->toStdString());
  }();
  return settings;
}

QString Text(const Json::json_pointer& setting) {
  const Json& settings = Settings();
  // A setting of another type, such as a number, is reported as missing too.
  if (!settings.contains(setting) || !settings.at(setting).is_string()) {
    throw InvalidOperationError(
        QString("the setting '%1' is missing").arg(QString::fromStdString(setting.to_string())));
  }
  return settings.at(setting).get<QString>();
}

}  // namespace

QUrl OnServer(const QUrl& page) {
  return page.isRelative() ? serverUrl.resolved(page) : page;
}

QString AttributionAppToken() {
  return Text("/attributionAppToken"_json_pointer);
}

std::vector<NetworkApp> AdNetworkApps() {
  std::vector<NetworkApp> apps;
  // Without the list there are no apps, but an entry that lacks its label or app id throws.
  for (const Json& app : Settings().value("adNetworkApps", Json::array())) {
    apps.push_back({app.at("label").get<QString>(), app.at("appId").get<QString>()});
  }
  return apps;
}

QUrl NotificationCenterUrl() {
  return OnServer(Text("/notificationCenterUrl"_json_pointer));
}

QUrl AppleWebSignInUrl(bool isProduction) {
  // Returned as written, not resolved on the server, so the setting has to hold a full address.
  return Text(isProduction ? "/appleWebSignInUrl/production"_json_pointer : "/appleWebSignInUrl/staging"_json_pointer);
}

QUrl NetworkCheckUrl() {
  return OnServer(Text("/networkCheckUrl"_json_pointer));
}

QUrl WebPageUrl(const QString& page) {
  // The name becomes part of a JSON pointer: "terms" reads "/webPages/terms". A slash inside the
  // name would be taken as a further level.
  return OnServer(Text(Json::json_pointer("/webPages/" + page.toStdString())));
}

QList<QUrl> WebPageOrigins() {
  QList<QUrl> pages{serverUrl, NotificationCenterUrl()};
  const Json webPages = Settings().value("webPages", Json::object());
  for (const Json& page : webPages) pages << OnServer(QUrl(page.get<QString>()));
  QList<QUrl> origins;
  // Scheme, host and port remain. Two pages at "/terms" and "/help" on the server both reduce to
  // the server's own origin, which is listed once; an address without a host is dropped.
  for (const QUrl& page : pages) {
    const QUrl origin =
        page.adjusted(QUrl::RemovePath | QUrl::RemoveQuery | QUrl::RemoveFragment | QUrl::RemoveUserInfo);
    if (origin.isValid() && !origin.host().isEmpty() && !origins.contains(origin)) origins << origin;
  }
  return origins;
}

QStringList TestLabSchemes() {
  QStringList schemes;
  // Either level may be absent, which gives an empty list, whereas the companion prefix below is
  // required.
  for (const Json& scheme : Settings().value("testLab", Json::object()).value("linkSchemes", Json::array())) {
    schemes << scheme.get<QString>();
  }
  return schemes;
}

QString TestLabCompanionPrefix() {
  return Text("/testLab/companionContentPrefix"_json_pointer);
}

QUrl StoreListingUrl(bool isIos) {
  return OnServer(Text(isIos ? "/storeListing/ios"_json_pointer : "/storeListing/android"_json_pointer));
}

QString RequestSigningConstant() {
  return Text("/requestSigningConstant"_json_pointer);
}

QString GoogleWebClientId() {
  return Text("/googleWebClientId"_json_pointer);
}

QUrl BreachedPasswordRangeUrl() {
  return OnServer(Text("/breachedPasswordRangeUrl"_json_pointer));
}

void SetServerUrl(const QUrl& url) {
  serverUrl = url;
}

}  // namespace AppSettings
