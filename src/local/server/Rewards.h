// The economy: what a finished game earns, the reward period and its party power, and the reward configuration that
// tells a player all of it, the quests and the streak among it.
#pragma once

#include <nlohmann/json.hpp>

#include <optional>

#include "local/server/Accounts.h"

struct ServerContext;

class Rewards {
 public:
  using Json = nlohmann::ordered_json;

  explicit Rewards(const ServerContext& server) : _server(server) {}

  /// The reward configuration, with every key at the top level of the map.
  Json ConfigurationOf(const Account& account) const;
  /// Counts a finished game. The answer holds what it earned beside the refreshed configuration. A game earns at
  /// most the quoted reward, also when `requestedPoints` asks for more.
  Json CompleteLevel(const Account& account, std::optional<std::int64_t> requestedPoints) const;

  /// Games that the account finished in its current reward period.
  std::int64_t GamesThisPeriod(const Account& account) const;
  int GamesPerPeriod() const;
  /// Gives all the points of `from` to `to`; returns how many there were.
  std::int64_t MoveAllPoints(const Account& from, const Account& to) const;
  /// The public profile, as the reward configuration carries it.
  Json Profile(const Account& account) const;

 private:
  struct Player {
    QString uid;
    std::int64_t points = 0;
    std::int64_t games = 0;
    std::int64_t period = 0;
    std::int64_t periodPoints = 0;
    std::int64_t periodGames = 0;
  };
  /// A span of time counted in equal steps from the account's creation.
  struct Round {
    std::int64_t index;
    std::int64_t startMs;
    std::int64_t endMs;
  };

  /// The player's row, with the counts of a period that has ended set back to zero.
  Player Load(const Account& account) const;
  void Store(const Player& player) const;

  Round RoundOf(const Account& account, std::int64_t minutes) const;
  Round RewardPeriodOf(const Account& account) const;
  std::int64_t PartyPower(const Player& player) const;
  /// The boost that the player's games earn with, 1 for none: the economy's, or the player's own while it lasts.
  double Multiplier(const QString& uid) const;
  /// What a game with party power earns: the points per game with the boost.
  std::int64_t QuotedPoints(const QString& uid) const;

  Json Configuration(const Account& account, const Player& player) const;

  const ServerContext& _server;
};
