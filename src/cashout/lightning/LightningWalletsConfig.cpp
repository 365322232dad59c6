/*
 * Hands out the configured wallets as plain pointers, in order, skipping entries that have since
 * been destroyed.
 */
#include "cashout/lightning/LightningWalletsConfig.h"

QList<LightningWallet*> LightningWalletsConfig::SupportedWallets() const {
  QList<LightningWallet*> wallets;
  for (const auto& wallet : _wallets) {
    if (wallet) wallets << wallet.data();
  }
  return wallets;
}

#include "moc_LightningWalletsConfig.cpp"
