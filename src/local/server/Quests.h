// The quests of the day: finishing games, or visiting a page of the server by a link made for the player; each is
// claimed once a day for its reward, and all start again when the day ends.
#pragma once

#include <nlohmann/json.hpp>

#include <QString>

#include "local/server/Accounts.h"

struct ServerContext;
class ServerSettings;

class Quests {
 public:
  using Json = nlohmann::ordered_json;

  explicit Quests(const ServerContext& server) : _server(server) {}

  /// Refuses quests without a target, an amount or a reward that the client knows, and repeated ids.
  static void CheckSettings(const ServerSettings& settings);

  /// "questConfig" of the reward configuration.
  Json Configuration(const Account& account) const;
  /// Counts a finished game towards today's quests.
  void GameFinished(const Account& account) const;
  /// The answer to a claim: its status, and with "CLAIM" what it granted.
  Json Claim(const Account& account, const QString& questId) const;
  /// The page of a quest, and whether the visit counted.
  struct Visit {
    /// Empty when no quest of that id asks for a page.
    QString page;
    bool counted = false;
  };

  /// Records the visit of a quest's page through the link made for the player on `day`; a link of another day, or
  /// one that the server did not make, records nothing.
  Visit Visited(const QString& questId, const QString& uid, const QString& day, const QString& key) const;

 private:
  const Json* Find(const QString& questId) const;
  /// Today's finished games, counted from zero each day.
  std::int64_t GamesToday(const Account& account) const;
  std::int64_t Progress(const Account& account, const Json& quest) const;
  bool IsClaimed(const Account& account, const QString& questId) const;
  Json Entry(const Account& account, const Json& quest) const;
  QString VisitKey(const QString& uid, const QString& questId, std::int64_t day) const;
  QString VisitUrl(const Account& account, const QString& questId) const;
  /// Gives the reward; answers the amount given and the tokens after it.
  Json Grant(const Account& account, const Json& quest) const;

  const ServerContext& _server;
};
