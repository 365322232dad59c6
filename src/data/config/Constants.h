// Names and facts that several features share: setting keys, event names, templates, web pages and app identities.
#pragma once

#include <QStringList>
#include <QUrl>

#include <map>

namespace Constants::Configs {

inline constexpr auto LATEST_LIVE_BUILD = "latest_live_build";
inline constexpr auto INTERSTITIAL_RATE = "interstitial_rate";
/// Has no in-app default: absent reads as false.
inline constexpr auto OPINION_SURVEY_ENABLED = "opinion_survey_enabled";
inline constexpr auto MAX_AUTH_ATTEMPTS = "max_auth_attempts";
inline constexpr auto AUTH_WAIT_TIME_MINUTES = "auth_wait_time_minutes";

}  // namespace Constants::Configs

/// The UI messages that the scenes send each other.
namespace Constants::Events {

inline constexpr auto ON_SIGN_IN = "OnSignIn";
inline constexpr auto ON_SHOW_LOADING_SCREEN = "OnShowLoad";
inline constexpr auto ON_HIDE_LOADING_SCREEN = "OnHideLoad";
inline constexpr auto ON_UNLOAD_DASHBOARD = "OnUnloadDashboard";
inline constexpr auto ON_DASHBOARD_UNLOADED = "OnDashboardUnloaded";
inline constexpr auto ON_UNLOAD_GAME = "OnUnloadGame";
inline constexpr auto ON_UNLOAD_WIN_SCREEN = "OnUnloadWinScreen";
inline constexpr auto ON_GAME_UNLOADED = "OnGameUnloaded";
inline constexpr auto ON_WIN_SCREEN_UNLOADED = "OnWinScreenUnloaded";

}  // namespace Constants::Events

namespace Constants::Templates {

inline constexpr auto ALERT = "Prefabs/Alert";

}  // namespace Constants::Templates

namespace Constants::Prefs {

/// Games won on this device.
inline constexpr auto kNumWins = "NumWins";
/// Games won or lost since the player last left for the dashboard.
inline constexpr auto kPlaySession = "PlaySession";

/// True throughout the very first run of an installation.
bool IsFirstRun();
/// Once, before the first scene.
void SetFirstRunValue();

}  // namespace Constants::Prefs

namespace Constants::Providers {

inline constexpr auto kFacebookProviderId = "facebook.com";
inline constexpr auto kGoogleProviderId = "google.com";
inline constexpr auto kAppleProviderId = "apple.com";
/// E-mail and password accounts.
inline constexpr auto kPasswordProviderId = "password";
/// The authentication service's own entry, which the provider list of every standard account holds beside its sign-in
/// methods.
inline constexpr auto kServiceProviderId = "zorvo";

/// The name to show for a sign-in provider's id; any other id comes back unchanged.
QString IdToName(const QString& providerID);

}  // namespace Constants::Providers

namespace Constants::URLs {

inline constexpr auto ZORVO_CASHOUT_WEB = "https://account.zorvo.example/";

/// The reward platform's own terms page, from the app's settings. Opened by the dashboard's terms button.
QUrl ZORVO_TERMS();
/// The hosted Apple web sign-in page of the remote settings, told which app to return to.
QUrl ZORVO_WEB_AUTH_URI();

}  // namespace Constants::URLs

namespace Constants::GameUnique::APP_BUNDLE_ID {

inline constexpr auto KELTRUM_SOLITAIRE_ANDROID = "com.tembrix.keltrumsolitaire";
inline constexpr auto KELTRUM_SOLITAIRE_IOS = "com.tembrix.keltrum.solitaire";
inline constexpr auto KELTRUM_MAHJONG_ANDROID = "com.tembrix.keltrummahjong";

/// Every app of the maker, released or not, each once.
const QStringList& ALL_BUNDLE_IDS();
/// The running app, compared exactly.
bool IsSelf(const QString& bundleId);

}  // namespace Constants::GameUnique::APP_BUNDLE_ID

namespace Constants::GameUnique::GAME_NAME {

inline constexpr auto KELTRUM_SOLITAIRE = "Keltrum Solitaire";
inline constexpr auto KELTRUM_MAHJONG = "Keltrum Mahjong";
inline constexpr auto ZORVO = "Zorvo";

/// The names that funnel events may carry.
const QStringList& ValidNames();

}  // namespace Constants::GameUnique::GAME_NAME

namespace Constants::GameUnique::DEEP_LINK_DOMAINS {

/// The universal-link hosts of each app on the attribution service's link domain.
const std::map<QString, QStringList>& PerApp();

}  // namespace Constants::GameUnique::DEEP_LINK_DOMAINS

namespace Constants::Attribution::AppToken {

/// From the app's settings.
QString KeltrumSolitaire();

}  // namespace Constants::Attribution::AppToken
