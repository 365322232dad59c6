// The gifts and multipliers that the player's messages offer: each is taken once, and only by the player whose
// message names it.
#pragma once

#include <QString>

#include <cstdint>

#include "local/server/ServerContext.h"

class Offers {
 public:
  enum class Outcome {
    /// Taken now.
    Taken,
    /// No message of the player offers it, or it has run out.
    Expired,
    /// Taken before.
    AlreadyTaken,
  };

  struct Gift {
    Outcome outcome = Outcome::Expired;
    std::int64_t points = 0;
  };

  struct Multiplier {
    Outcome outcome = Outcome::Expired;
    double value = 1.0;
  };

  explicit Offers(const ServerContext& server) : _server(server) {}

  Gift RedeemGift(const QString& uid, const QString& giftId) const;
  Multiplier ApplyMultiplier(const QString& uid, const QString& multiplierId) const;

  /// The player's multiplier while it lasts, else none.
  struct Active {
    double value = 1.0;
    std::int64_t expiresAtMs = 0;
  };
  Active ActiveMultiplier(const QString& uid) const;

 private:
  bool IsOffered(const QString& uid, const char* kind, const QString& offer) const;
  /// Records the claim; false when it was there before.
  bool Claim(const QString& uid, const QString& offer) const;

  const ServerContext& _server;
};
