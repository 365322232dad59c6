/*
 * Pins down that with B3 not enabled there is no wallet: making one and reading its address or key
 * throw InvalidOperationError with fixed messages, and HasWallet stays false afterwards.
 */
#include "engagement/b3/B3Wallet.h"
#include "engine/core/Errors.h"
#include "support/Matchers.h"

namespace {

TEST(B3Wallets, NoneExistsAndNoneCanBeMadeOrRead) {
  EXPECT_FALSE(B3Wallet::HasWallet());
  EXPECT_THAT([] { B3Wallet::GenerateWallet(); },
              Fails<InvalidOperationError>("B3 is not enabled, so wallets cannot be generated"));
  EXPECT_THAT([] { B3Wallet::GetWalletAddress(); }, Fails<InvalidOperationError>("No wallet exists"));
  EXPECT_THAT([] { B3Wallet::GetPrivateKey(); }, Fails<InvalidOperationError>("No wallet exists"));
  EXPECT_FALSE(B3Wallet::HasWallet()) << "a failed attempt leaves none behind";
}

}  // namespace
