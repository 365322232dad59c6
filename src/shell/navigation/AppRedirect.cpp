/*
 * Launches another app by its bundle identifier, or opens a web or store address when no launch
 * command can be made for it. AppLaunchCommand::Create serves both as the launcher and as the test
 * for an installed app. The answers of that test are kept in one static map, which a regained
 * focus empties; the launch path does not read the map but probes afresh.
 */
#include "shell/navigation/AppRedirect.h"

#include "data/config/Constants.h"
#include "data/config/GameConfig.h"
#include "framework/logging/ULog.h"
#include "messaging/links/AppLaunchCommand.h"
#include "messaging/links/OpenableUrl.h"
#include "platform/UrlOpener.h"

namespace {

constexpr auto kEventName = "app_cross_promote";

}  // namespace

void AppRedirect::OpenAppOrStoreLink(const QString& bundleId, const QString& gameURL, bool isCrossPromote) {
  ULog::LogLong("AppRedirect: OpenAppOrStoreLink() for bundle[" + bundleId + "] and url[" + gameURL + "]");
  if (Constants::GameUnique::APP_BUNDLE_ID::IsSelf(bundleId)) {
    ULog::LogError("AppRedirect: trying to launch ourselves, this is not allowed");
    return;
  }
  if (isCrossPromote) ULog::LogEvent(kEventName, "app_bundle_id", bundleId);

  if (auto command = AppLaunchCommand::Create(bundleId)) {
    if (isCrossPromote) ULog::LogEvent(kEventName, "open_app", bundleId);
    command->Execute();
    return;
  }
  if (isCrossPromote) ULog::LogEvent(kEventName, "download_app", bundleId);
  OpenStoreLink(gameURL);
}

bool AppRedirect::IsAppInstalled(const QString& bundleId) {
  auto& cache = InstalledAppsCache();
  // The test is on the key's presence, not on its value: a remembered false is an answer too, so
  // an app found missing is not probed again.
  if (const auto known = cache.find(bundleId); known != cache.end()) return known->second;
  // Only whether a command could be made counts; it is released at once.
  const bool isInstalled = AppLaunchCommand::Create(bundleId).has_value();
  cache[bundleId] = isInstalled;
  return isInstalled;
}

QString AppRedirect::GetUrlSchemeFromBundleId(const QString& bundleId) {
  // For example, "com.maker.game" becomes "commakergame".
  return QString(bundleId).remove('.');
}

void AppRedirect::OnApplicationFocus(bool hasFocus) {
  // An app installed or removed while the player was away is probed again.
  if (hasFocus) InstalledAppsCache().clear();
}

void AppRedirect::OpenStoreLink(const QString& gameURL) {
  ULog::Log("AppRedirect: opening URL");
  // The fallback is chosen before the check below, so the configured address has to pass
  // IsOpenable as well.
  const QString url = gameURL.isEmpty() ? GameConfig::RateURL() : gameURL;
  ULog::Log("AppRedirect: URL: " + url);
  if (!OpenableUrl::IsOpenable(QUrl(url))) {
    ULog::LogError("AppRedirect: refusing to open " + url + ": only web and store addresses are opened");
    return;
  }
  UrlOpener::Get().OpenUrl(QUrl(url));
}

std::map<QString, bool>& AppRedirect::InstalledAppsCache() {
  static std::map<QString, bool> cache;
  return cache;
}
