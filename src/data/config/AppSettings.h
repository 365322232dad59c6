// The settings that ship beside the app rather than inside its code: service tokens and the addresses of web pages.
#pragma once

#include <QStringList>
#include <QUrl>

#include <vector>

/// Read from the resource "AppSettings" on first use and kept for the run. Main thread only. A missing resource, or
/// one that lacks a setting, throws when that setting is read.
namespace AppSettings {

inline constexpr auto kResourcePath = "AppSettings";

/// The attribution service's token for this app.
QString AttributionAppToken();

/// One app of the maker as the ad network's SDK knows it: its label there, and its app id.
struct NetworkApp {
  QString label;
  QString appId;
};
/// The maker's apps in the ad network's settings, in their order there.
std::vector<NetworkApp> AdNetworkApps();
/// The notification centre's page, the default of the remote setting "nc_uri". A relative address is taken on the
/// server.
QUrl NotificationCenterUrl();
/// The hosted Apple web sign-in page of the production or the staging backend.
QUrl AppleWebSignInUrl(bool isProduction);
/// A page that is always up, whose answer proves that the internet can be reached. A relative address is taken on
/// the server.
QUrl NetworkCheckUrl();
/// The web pages of the maker and the reward platform, by their name in the settings: "terms", "privacy",
/// "helpCenter", "gamePrivacy" and "gameHelpCenter". A relative address is taken on the server.
QUrl WebPageUrl(const QString& page);
/// The origins of the server and of the pages above, which alone may see the player's token and speak to the app.
QList<QUrl> WebPageOrigins();
/// This app's page in the store of the platform it was built for. A relative address is taken on the server.
QUrl StoreListingUrl(bool isIos);
/// Agreed with the server functions, which recompute the signature of each request.
QString RequestSigningConstant();

/// The Google sign-in client of the backend project.
QString GoogleWebClientId();
/// Where a breached-password range lookup is asked, with the first five hexadecimal digits of the SHA-1 appended.
QUrl BreachedPasswordRangeUrl();

/// The schemes of the links with which the device lab starts a game loop and hears that it ended; compared exactly.
QStringList TestLabSchemes();
/// The start of the content address through which the lab's companion app hands a game loop over.
QString TestLabCompanionPrefix();

/// A relative address is taken on the server; any other stays as it is.
QUrl OnServer(const QUrl& page);

/// The server that the backend services talk to, set once at start-up.
void SetServerUrl(const QUrl& url);

}  // namespace AppSettings
