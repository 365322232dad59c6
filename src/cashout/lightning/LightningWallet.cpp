/*
 * Probes whether a wallet app is installed, remembers what was seen during the run, and hands
 * invoice links to the app. HandleUrl, IsRecentlyInstalled and ForAnalytics all go through
 * IsInstalled, so each of them can also update the shared record of install states.
 */
#include "cashout/lightning/LightningWallet.h"

#include "engine/core/Errors.h"
#include "engine/core/Text.h"
#include "framework/logging/ULogPrefixer.h"
#include "messaging/links/AppLaunchCommand.h"
#include "platform/PackageManager.h"

namespace {

const ULogPrefixer& Log() {
  static const auto log = ULogPrefixer::Get<LightningWallet>();
  return log;
}

QString NameOf(LightningWallet::InstallState state) {
  switch (state) {
    case LightningWallet::InstallState::NotInstalled: return "NotInstalled";
    case LightningWallet::InstallState::Installed: return "Installed";
    case LightningWallet::InstallState::RecentlyInstalled: return "RecentlyInstalled";
  }
  // Reached only by a value outside the enum.
  return "Unknown";
}

}  // namespace

std::map<QString, LightningWallet::InstallState>& LightningWallet::WalletInstallationStates() {
  static std::map<QString, InstallState> states;
  return states;
}

// The record moves one way only. Missing at the first probe and found at a later one gives
// NotInstalled, then RecentlyInstalled, which stays for the rest of the run. An app found at the
// first probe stays Installed. A pseudo wallet is never probed, so it is recorded as NotInstalled
// and the result is false.
bool LightningWallet::IsInstalled() {
  bool installed = false;
  if (!IsPseudoWallet()) {
    std::optional<AppLaunchCommand> command = AppLaunchCommand::Create(BundleId);
    installed = command.has_value();
    // The command was made only to learn whether the package can be launched; it is released
    // without being run.
    if (command) command->Dispose();
    Log().LogWarning(Format("Wallet {0} is installed = {1}", WalletID, installed));
  }
  auto& states = WalletInstallationStates();
  const auto recorded = states.find(WalletID);
  if (recorded == states.end()) {
    const InstallState state = installed ? InstallState::Installed : InstallState::NotInstalled;
    states.emplace(WalletID, state);
    Log().LogVerbose(Format("Wallet {0} initial state: {1}", WalletID, NameOf(state)));
  } else if (installed && recorded->second == InstallState::NotInstalled) {
    recorded->second = InstallState::RecentlyInstalled;
    Log().Log("Wallet " + WalletID + " was recently installed");
  }
  return installed;
}

bool LightningWallet::IsRecentlyInstalled() {
  // IsInstalled has to come before the lookup: it writes the state that is read next, and it rules
  // out an app that has been removed since.
  if (IsPseudoWallet() || !IsInstalled()) return false;
  const auto recorded = WalletInstallationStates().find(WalletID);
  return recorded != WalletInstallationStates().end() && recorded->second == InstallState::RecentlyInstalled;
}

QString LightningWallet::StoreUrl() const {
  // This is a text for the analytics events, not an address that can be opened.
  if (IsPseudoWallet()) return "No Url: PseudoWallet " + WalletID;
  return "market://details?id=" + BundleId;
}

AnalyticsEvents::Wallet LightningWallet::ForAnalytics() {
  return {.walletId = WalletID,
          .storeUrl = StoreUrl(),
          .isPseudoWallet = IsPseudoWallet(),
          .isRecentlyInstalled = IsRecentlyInstalled()};
}

// The base version needs an installed app, so for a pseudo wallet it returns false unless the
// subclass overrides it.
bool LightningWallet::HandleUrl(const QString& lnurl) {
  const auto log = ULogPrefixer::Get(DisplayName);
  // Whoever holds the link can take the payout, and the log goes to analytics: it says only that there is one.
  log.Log(Format("handing an invoice link of {0} characters to {1} ({2})", lnurl.size(), WalletID, BundleId));
  if (!IsInstalled()) {
    log.LogError("wallet is not installed");
    return false;
  }
  // Each prefix is joined to the link as it stands, so it has to bring its own colon. With two
  // schemes, the second is tried only if the first throws; an empty list ends in the error below.
  for (const QString& prefix : urlSchemes) {
    log.LogLong("Opening url: " + prefix + "<invoice link>");
    try {
      TryCreateAndLaunchIntent(prefix + lnurl, BundleId);
      // True means that the launch did not throw, not that the wallet has claimed the payout.
      return true;
    } catch (...) {
      log.LogError("failed to open with " + prefix + " scheme: " + MessageOf(std::current_exception()));
    }
  }
  log.LogError("failed to open wallet with every scheme");
  return false;
}

void LightningWallet::TryCreateAndLaunchIntent(const QString& url, const QString& package) {
  // Only the part before the first colon is logged: "lightning:abc" appears as "lightning:<invoice
  // link>".
  Log().Log("Opening bundle id " + package + " w/ url " + url.section(':', 0, 0) + ":<invoice link>");
  PackageManager::Get().StartViewActivity(url, package);
}

#include "moc_LightningWallet.cpp"
