/*
 * Holds the shared values that need code: the first-run flag, display names of sign-in providers,
 * web addresses, and lists of apps, names and link hosts. The lists are built on first use and
 * handed out by reference for the rest of the process. The first-run flag depends on order, since
 * it is worked out once from stored preferences and then only read.
 */
#include "data/config/Constants.h"

#include <QUrlQuery>

#include "backend/crash_keys/CrashReportKeys.h"
#include "backend/remote_config/RemoteConfig.h"
#include "data/config/AppSettings.h"
#include "data/config/GameConfig.h"
#include "engine/Application.h"
#include "engine/core/Text.h"
#include "engine/storage/Preferences.h"
#include "framework/helpers/DisplayLevelManager.h"

namespace Constants::Prefs {
namespace {

constexpr auto kHasRunKey = "__first_run";

// Stays false until SetFirstRunValue has run.
bool isFirstRun = false;

bool HasMadeProgress() {
  // Being on level 1 is no progress, level 2 is. In a game without levels a single win is enough.
  return GameConfig::HasLevels() ? DisplayLevelManager::RealLevel() > 1 : Preferences::GetInt(kNumWins) > 0;
}

}  // namespace

bool IsFirstRun() {
  return isFirstRun;
}

void SetFirstRunValue() {
  // Has to be read before the marker is written below. An installation with progress but no marker
  // does not count as new. A second call in the same run would find the marker at 1 and turn the
  // flag false.
  isFirstRun = !HasMadeProgress() && Preferences::GetInt(kHasRunKey) == 0;
  CrashReportKeys::Set(CrashReportKeys::Key::FirstRun, Format("{0}", isFirstRun));
  Preferences::SetInt(kHasRunKey, 1);
  Preferences::Save();
}

}  // namespace Constants::Prefs

namespace Constants::Providers {

QString IdToName(const QString& providerID) {
  if (providerID == kFacebookProviderId) return "Facebook";
  if (providerID == kGoogleProviderId) return "Google";
  if (providerID == kAppleProviderId) return "Apple";
  // "google.com" becomes "Google", while "password" has no name here and is returned as it is.
  return providerID;
}

}  // namespace Constants::Providers

namespace Constants::URLs {

QUrl ZORVO_TERMS() {
  return AppSettings::WebPageUrl("privacy");
}

QUrl ZORVO_WEB_AUTH_URI() {
  QUrl page(RemoteConfig::Instance()->TembrixAppleAuthUrl());
  // Starts from the page's existing query, so parameters already in the remote address are kept.
  QUrlQuery query(page);
  // The dots are removed: "com.tembrix.keltrumsolitaire" is sent as "comtembrixkeltrumsolitaire".
  query.addQueryItem("game", Application::Identifier().remove('.'));
  page.setQuery(query);
  return page;
}

}  // namespace Constants::URLs

namespace Constants::GameUnique::APP_BUNDLE_ID {
namespace {

/// Apps that are made but not yet in the stores.
const QStringList UNRELEASED_APP_IDS;

}  // namespace

const QStringList& ALL_BUNDLE_IDS() {
  static const QStringList all = [] {
    QStringList ids =
        QStringList{KELTRUM_SOLITAIRE_ANDROID, KELTRUM_SOLITAIRE_IOS, KELTRUM_MAHJONG_ANDROID} + UNRELEASED_APP_IDS;
    // Keeps the first of equal ids and the order of the rest.
    ids.removeDuplicates();
    return ids;
  }();
  return all;
}

bool IsSelf(const QString& bundleId) {
  return bundleId == Application::Identifier();
}

}  // namespace Constants::GameUnique::APP_BUNDLE_ID

namespace Constants::GameUnique::GAME_NAME {

const QStringList& ValidNames() {
  static const QStringList names{KELTRUM_SOLITAIRE, KELTRUM_MAHJONG, ZORVO};
  return names;
}

}  // namespace Constants::GameUnique::GAME_NAME

namespace Constants::GameUnique::DEEP_LINK_DOMAINS {

const std::map<QString, QStringList>& PerApp() {
  // Both Solitaire ids share one host, and the Mahjong id has no entry, so a lookup has to allow
  // for an absent key.
  static const std::map<QString, QStringList> hosts{
      {APP_BUNDLE_ID::KELTRUM_SOLITAIRE_ANDROID, {"keltrumsolitaire.links.example"}},
      {APP_BUNDLE_ID::KELTRUM_SOLITAIRE_IOS, {"keltrumsolitaire.links.example"}},
  };
  return hosts;
}

}  // namespace Constants::GameUnique::DEEP_LINK_DOMAINS

namespace Constants::Attribution::AppToken {

QString KeltrumSolitaire() {
  // Reads the settings, so it is bound to the main thread and throws when the token is absent.
  return AppSettings::AttributionAppToken();
}

}  // namespace Constants::Attribution::AppToken
