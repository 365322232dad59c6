// The way to be paid without a wallet app on this phone: the invoice link goes to the clipboard, to be pasted into any
// wallet.
#pragma once

#include "cashout/lightning/LightningWallet.h"

class ManualInvoiceWallet : public LightningWallet {
  Q_OBJECT
  QML_ELEMENT

 public:
  using LightningWallet::LightningWallet;

  bool IsPseudoWallet() const override { return true; }
  /// Copies the link and says so. False, with an alert that says why, when the clipboard refuses it.
  bool HandleUrl(const QString& lnurl) override;

  Q_INVOKABLE void ShowHelpAlert();
};
