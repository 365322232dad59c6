// The store of the player's B3 wallet. The B3 feature is retired: no wallet exists on any device, and none can be
// made, so every reader sees "no wallet" and every request for one fails.
#pragma once

#include <QString>

class B3Wallet {
 public:
  B3Wallet() = delete;

  static bool HasWallet() { return false; }
  /// Throws `InvalidOperationError`.
  static void GenerateWallet();
  /// Both throw `InvalidOperationError`.
  static QString GetWalletAddress();
  static QString GetPrivateKey();
};
