/*
 * Each function here throws instead of returning, so callers must catch the error rather than test
 * for an empty result.
 */
#include "engagement/b3/B3Wallet.h"

#include "engine/core/Errors.h"

void B3Wallet::GenerateWallet() {
  throw InvalidOperationError("B3 is not enabled, so wallets cannot be generated");
}

QString B3Wallet::GetWalletAddress() {
  throw InvalidOperationError("No wallet exists");
}

QString B3Wallet::GetPrivateKey() {
  throw InvalidOperationError("No wallet exists");
}
