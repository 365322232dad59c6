// A list of Lightning wallets made in QML: the wallets that the app knows, in the order that its lists start from.
#pragma once

#include <QQmlListProperty>

#include "cashout/lightning/LightningWallet.h"
#include "engine/core/WeakListProperty.h"

class LightningWalletsConfig : public QObject {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QQmlListProperty<LightningWallet> supportedWallets READ SupportedWalletsProperty)
  Q_CLASSINFO("DefaultProperty", "supportedWallets")

 public:
  using QObject::QObject;

  /// Those that still exist, in their order.
  QList<LightningWallet*> SupportedWallets() const;

  QQmlListProperty<LightningWallet> SupportedWalletsProperty() { return WeakListProperty(this, _wallets); }

 private:
  QList<QPointer<LightningWallet>> _wallets;
};
