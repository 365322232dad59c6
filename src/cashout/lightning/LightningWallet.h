// A Lightning wallet app that can receive a cash-out: how it is named and drawn, whether it is installed, and how an
// invoice link is handed to it.
#pragma once

#include <QQmlComponent>
#include <QStringList>

#include <map>

#include "framework/analytics/AnalyticsEvents.h"

/// A description made in QML, kept for the run. Main thread only.
class LightningWallet : public QObject {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QString displayName MEMBER DisplayName)
  Q_PROPERTY(QString bundleId MEMBER BundleId)
  /// A picture of the app's art, by its name.
  Q_PROPERTY(QString icon MEMBER Icon)
  Q_PROPERTY(QStringList urlSchemes MEMBER urlSchemes)
  Q_PROPERTY(QString walletID MEMBER WalletID)
  Q_PROPERTY(QQmlComponent* displayTemplate MEMBER DisplayTemplate)
  Q_PROPERTY(QQmlComponent* pendingTemplate MEMBER PendingTemplate)
  Q_PROPERTY(QQmlComponent* summaryTemplate MEMBER SummaryTemplate)

 public:
  enum class InstallState { NotInstalled = 0, Installed = 1, RecentlyInstalled = 2 };

  /// By `WalletID`, shared by all wallets. It starts empty with each run and is never stored.
  static std::map<QString, InstallState>& WalletInstallationStates();

  using QObject::QObject;

  QString DisplayName;
  QString BundleId;
  QString Icon;
  /// Tried in order; each is put in front of the invoice link.
  QStringList urlSchemes;
  QString WalletID;
  QPointer<QQmlComponent> DisplayTemplate;
  QPointer<QQmlComponent> PendingTemplate;
  QPointer<QQmlComponent> SummaryTemplate;

  /// False for a wallet app; true for a way to be paid without one.
  virtual bool IsPseudoWallet() const { return false; }
  /// True when the link was handed over. Why not is written to the log; the link never is.
  virtual bool HandleUrl(const QString& lnurl);

  /// Asks the system, and records the first answer and a later change from missing to installed.
  bool IsInstalled();
  /// Seen missing earlier in this run and installed now.
  bool IsRecentlyInstalled();
  /// The store's page of the app.
  QString StoreUrl() const;
  /// What the analytics events tell of it. Probes the install state.
  AnalyticsEvents::Wallet ForAnalytics();

 protected:
  /// Hands the address to the app of that package; throws when the system refuses.
  virtual void TryCreateAndLaunchIntent(const QString& url, const QString& package);
};
