// The analytics events that several features share. Main thread only.
#pragma once

#include <QObject>

#include <optional>

namespace AnalyticsEvents {
Q_NAMESPACE

/// The platform's reasons for the end of a process. The names are sent as they stand, misspelling included.
enum class ExitReason {
  Unknown,
  ExitSelf,
  Signaled,
  LowMemory,
  Crash,
  CrashNative,
  ANR,
  InititalizationFailure,
  PermissionChange,
  ExcessiveResourceUsage,
  UserRequested,
  UserStopped,
  DependencyDied,
  Other,
  Freezer,
  PackageStateChange,
  PackageUpdated,
};
Q_ENUM_NS(ExitReason)

struct LaunchData {
  /// The member name of the notification's id.
  QString notificationId;
  QString action;
};

struct Wallet {
  QString walletId;
  QString storeUrl = {};
  bool isPseudoWallet = false;
  bool isRecentlyInstalled = false;
};

struct AdRevenue {
  QString adUnitId = {};
  QString adNetwork = {};
  /// The member name of the ad's type.
  QString adType = {};
  QString creativeId = {};
  double revenueUsd = 0;
  QString precision = {};
};

void SendAppOpenedUsingNotification(const LaunchData& launchData);

/// Without a wallet these send nothing. The last two refuse a pseudo wallet with an error line.
void SendLnWalletLaunched(const std::optional<Wallet>& wallet, bool promoted, bool recommended, bool cashoutIsPending);
void SendLnWalletStoreClick(const std::optional<Wallet>& wallet, bool promoted, bool recommended);
void SendLnWalletRecentlyInstalled(const std::optional<Wallet>& wallet, bool promoted, bool recommended);

void SendExitReasonEvent(ExitReason reason, const std::optional<QString>& description, int pid);
void SendAdRevenueEvent(const AdRevenue& ad);

}  // namespace AnalyticsEvents
