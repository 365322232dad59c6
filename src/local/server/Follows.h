// The follow of the maker's page on a social network: offered until the player has followed it, rewarded once with
// the points that the settings name, and announced until the player has seen the reward.
#pragma once

#include <nlohmann/json.hpp>

#include "local/server/Accounts.h"

struct ServerContext;

class Follows {
 public:
  using Json = nlohmann::ordered_json;

  explicit Follows(const ServerContext& server) : _server(server) {}

  /// "followNetwork", "followZorvoReward", "notifyRewardFollowNetwork" and "notifyRewardFollowZorvoReward" of the
  /// reward configuration.
  Json ConfigurationFields(const Account& account) const;
  /// Grants the reward of the network on offer the first time; a repeat, or a network not on offer, grants nothing.
  void Followed(const Account& account, const QString& network) const;
  /// The player has seen the reward of `network`, which is announced no more.
  void Notified(const Account& account, const QString& network) const;

 private:
  QString OfferedNetwork() const;

  const ServerContext& _server;
};
