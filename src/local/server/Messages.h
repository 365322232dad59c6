// The messages that the server keeps for each player and shows in the notification centre: a welcome, a gift and a
// point multiplier wait for every new player, the first two also as popups.
#pragma once

#include <nlohmann/json.hpp>

#include <QString>

#include <optional>
#include <vector>

#include "local/server/ServerContext.h"

class Messages {
 public:
  using Json = nlohmann::ordered_json;

  struct Message {
    std::int64_t id = 0;
    /// "welcome", "gift" or "multiplier".
    QString kind;
    QString title;
    QString body;
    /// The gift or multiplier that the message offers; empty for the others.
    QString offer;
    bool isPopup = false;
    bool popupSeen = false;
    bool isRead = false;
  };

  explicit Messages(const ServerContext& server) : _server(server) {}

  /// The player's messages, newest first, with the first ones made if the player has none yet.
  std::vector<Message> For(const QString& uid);
  std::optional<Message> Find(const QString& uid, std::int64_t id);

  /// "newMessages" and "popupMessages" for the reward configuration.
  Json NotificationCenterData(const QString& uid);

  /// A guest linked to an account was the same player: an account that has not welcomed anyone yet does not
  /// welcome them, nor offer the first gift, again.
  void CarryWelcome(const QString& guestUid, const QString& uid);

  void MarkAllRead(const QString& uid);
  void MarkPopupSeen(const QString& uid, std::int64_t id);

 private:
  void WelcomeIfNew(const QString& uid);

  const ServerContext& _server;
};
