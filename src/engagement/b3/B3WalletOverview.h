// The window of the retired B3 wallet: the balance in Dravelin, the wallet's address and key with copy buttons, and
// the page about the wallet. The wallet is off in this app, so the window closes itself whenever it is shown.
#pragma once

#include <QPointer>
#include <QQmlEngine>

#include "engine/scene/Component.h"
#include "framework/logging/ULogPrefixer.h"

class UserRewardConfig;

class B3WalletOverview : public Component {
  Q_OBJECT
  QML_ELEMENT
  /// Text items get `text`.
  Q_PROPERTY(QQuickItem* walletBalance MEMBER walletBalance)
  Q_PROPERTY(QQuickItem* walletBalanceUnavailableContainer MEMBER walletBalanceUnavailableContainer)
  Q_PROPERTY(QQuickItem* walletAddress MEMBER walletAddress)
  Q_PROPERTY(QQuickItem* walletAddressCopied MEMBER walletAddressCopied)
  Q_PROPERTY(QQuickItem* walletPrivateKey MEMBER walletPrivateKey)
  Q_PROPERTY(QQuickItem* privateKeyCopied MEMBER privateKeyCopied)

 public:
  /// The page about the wallet, by its name among the app's web pages in the settings.
  static constexpr auto kWALLET_URL = "b3Wallet";

  QPointer<QQuickItem> walletBalance;
  QPointer<QQuickItem> walletBalanceUnavailableContainer;
  QPointer<QQuickItem> walletAddress;
  QPointer<QQuickItem> walletAddressCopied;
  QPointer<QQuickItem> walletPrivateKey;
  QPointer<QQuickItem> privateKeyCopied;

  /// "0.50000000 DRV": eight decimals, whatever the device's language.
  static QString FormatBalance(double balance);

  /// Shows the balance of the configuration, or "N/A" without one.
  void OnUserRewardConfigUpdated(std::shared_ptr<UserRewardConfig> config);

  Q_INVOKABLE void OnClipWalletAddressButtonPressed();
  Q_INVOKABLE void OnClipPrivateKeyButtonPressed();
  Q_INVOKABLE void OnWalletUrlButtonPressed();
  Q_INVOKABLE void OnCloseButtonPressed();
  Q_INVOKABLE void OnUnavailableBalancePressed();
  Q_INVOKABLE void OnResetDeprecationWarningButtonPressed();

 protected:
  void OnEnable() override;

 private:
  static const ULogPrefixer& Log();

  Routine OpenWhenAllowed();
  void ShowWallet();
  void Close();
  /// Copies what `read` gives and shows the marker; the wallet has nothing to give, which is logged.
  void Copy(const std::function<QString()>& read, QQuickItem* copiedMarker, const QString& what);
};
