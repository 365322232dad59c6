// Sends the player to another app of the maker: launches it when it is installed, and otherwise opens its store page.
#pragma once

#include <map>

#include "framework/lifetime/Singleton.h"

/// Its operations are static. The instance, which the root object makes, is there to hear the app regain the focus.
class AppRedirect : public Singleton<AppRedirect> {
 public:
  /// Nothing happens for this app itself. Only web and store addresses are opened (`OpenableUrl`).
  static void OpenAppOrStoreLink(const QString& bundleId, const QString& gameURL, bool isCrossPromote);
  /// Remembered until the app next regains the focus.
  static bool IsAppInstalled(const QString& bundleId);
  /// The identifier without its dots, as the apps' link schemes are named.
  static QString GetUrlSchemeFromBundleId(const QString& bundleId);

 protected:
  void OnApplicationFocus(bool hasFocus) override;

 private:
  /// An empty address stands for this game's own page.
  static void OpenStoreLink(const QString& gameURL);
  static std::map<QString, bool>& InstalledAppsCache();
};
