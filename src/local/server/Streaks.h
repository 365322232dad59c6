// The streak programme of one player: tokens that hold a tier, the day's consumption of them, the streak points that
// games earn at the tier's rate, and their redemption into the balance.
#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>

#include "local/server/Accounts.h"

struct ServerContext;
class ServerSettings;

class Streaks {
 public:
  using Json = nlohmann::ordered_json;

  /// What a redemption did: the status that the answer names, the streak points it moved and the balance after it.
  struct Redemption {
    const char* status;
    std::int64_t redeemedPoints = 0;
    std::int64_t balance = 0;
  };

  /// What a quest's reward did to the streak.
  struct Grant {
    /// The tokens, days or points that the player got; fewer tokens than asked when they reach the top tier.
    std::int64_t granted = 0;
    std::int64_t totalTokens = 0;
    /// The tokens reach the top tier's requirement, which they never exceed.
    bool maxed = false;
  };

  explicit Streaks(const ServerContext& server) : _server(server) {}

  /// Refuses a file whose tiers, day or intervals the client could not divide by or count with.
  static void CheckSettings(const ServerSettings& settings);

  /// The days that quests reset on and tokens are consumed on, counted from 1970 in UTC, and when the next begins.
  static std::int64_t Today(const ServerContext& server);
  static std::int64_t NextResetMs(const ServerContext& server);

  /// "streakConfig" of the reward configuration.
  Json Configuration(const Account& account) const;
  /// Puts the tier's share of a game's `awardedPoints` into the piggy bank; returns that share.
  std::int64_t GameFinished(const Account& account, std::int64_t awardedPoints) const;
  /// Moves the piggy bank into the balance, once it may be and holds enough.
  Redemption Redeem(const Account& account) const;

  Grant AddTokens(const Account& account, std::int64_t tokens) const;
  /// Days whose consumption of tokens is waived.
  Grant AddKeptDays(const Account& account, std::int64_t days) const;
  Grant AddStreakPoints(const Account& account, std::int64_t points) const;
  /// The tokens as they stand, for a reward that does not change them.
  Grant Standing(const Account& account) const;

 private:
  struct State {
    QString uid;
    std::int64_t points = 0;
    std::int64_t tokens = 0;
    /// Days whose consumption is still waived.
    std::int64_t keptDays = 0;
    /// The day up to which consumption has been counted.
    std::int64_t day = 0;
    std::int64_t redeemableAtMs = 0;
  };

  /// The player's state with the consumption of every day since the last one counted.
  State Load(const Account& account) const;
  void Store(const State& state) const;
  void ConsumeDays(State& state, std::int64_t days) const;

  const Json& Levels() const;
  const Json& LevelOf(std::int64_t tokens) const;
  std::int64_t TopTokens() const;
  Grant GrantOf(const State& state, std::int64_t granted) const;

  const ServerContext& _server;
};
