#include "local/server/Messages.h"

#include <algorithm>

#include "local/server/ServerSettings.h"
#include "local/server/SqliteDatabase.h"

namespace {

struct Seed {
  const char* kind;
  const char* title;
  const char* body;
  const char* offer;
  bool isPopup;
};

/// In the order they are made, so the welcome is the oldest.
constexpr Seed kFirstMessages[] = {
    {"welcome", "Welcome to Keltrum Solitaire!",
     "Every game you finish earns reward points, and points turn into Keltrum that you can cash out.", "", true},
    {"gift", "A welcome gift", "Here are some points to start you off. Tap the gift to open it.", "welcome-gift", true},
    {"multiplier", "Double points", "Turn on a points multiplier for your next games.", "welcome-boost", false},
};

Messages::Message MessageOf(const SqliteDatabase::Row& row) {
  return {.id = row.Integer(0),
          .kind = row.Text(1),
          .title = row.Text(2),
          .body = row.Text(3),
          .offer = row.Text(4),
          .isPopup = row.Integer(5) != 0,
          .popupSeen = row.Integer(6) != 0,
          .isRead = row.Integer(7) != 0};
}

constexpr auto kColumns = "id, kind, title, body, offer, is_popup, popup_seen, is_read";

}  // namespace

void Messages::WelcomeIfNew(const QString& uid) {
  if (_server.database.QueryOne("SELECT 1 FROM message_seeds WHERE uid = ?", {uid})) return;
  _server.database.Execute("INSERT INTO message_seeds (uid, at) VALUES (?, ?)", {uid, _server.nowMs});
  // Without them the player starts with an empty centre, also under later settings.
  if (!_server.settings.Flag("messages/firstMessages")) return;
  for (const Seed& seed : kFirstMessages) {
    _server.database.Execute(
        "INSERT INTO messages (uid, kind, title, body, offer, is_popup, created_at) VALUES (?, ?, ?, ?, ?, ?, ?)",
        {uid, QString(seed.kind), QString(seed.title), QString(seed.body), QString(seed.offer),
         std::int64_t(seed.isPopup), _server.nowMs});
  }
}

void Messages::CarryWelcome(const QString& guestUid, const QString& uid) {
  if (!_server.database.QueryOne("SELECT 1 FROM message_seeds WHERE uid = ?", {guestUid})) return;
  _server.database.Execute("INSERT OR IGNORE INTO message_seeds (uid, at) VALUES (?, ?)", {uid, _server.nowMs});
}

std::vector<Messages::Message> Messages::For(const QString& uid) {
  WelcomeIfNew(uid);
  std::vector<Message> messages;
  const std::string sql = std::string("SELECT ") + kColumns + " FROM messages WHERE uid = ? ORDER BY id DESC";
  for (const auto& row : _server.database.Query(sql.c_str(), {uid})) messages.push_back(MessageOf(row));
  return messages;
}

std::optional<Messages::Message> Messages::Find(const QString& uid, std::int64_t id) {
  WelcomeIfNew(uid);
  const std::string sql = std::string("SELECT ") + kColumns + " FROM messages WHERE uid = ? AND id = ?";
  const auto row = _server.database.QueryOne(sql.c_str(), {uid, id});
  if (!row) return std::nullopt;
  return MessageOf(*row);
}

Messages::Json Messages::NotificationCenterData(const QString& uid) {
  Json popups = Json::object();
  int unread = 0;
  // Oldest first, so that the popups come in the order they were sent.
  std::vector<Message> messages = For(uid);
  std::ranges::reverse(messages);
  for (const Message& message : messages) {
    if (!message.isRead) ++unread;
    if (message.isPopup && !message.popupSeen) {
      popups[std::to_string(message.id)] = {{"mid", message.id}, {"type", Utf8(message.kind)}};
    }
  }
  return {{"newMessages", unread}, {"popupMessages", std::move(popups)}};
}

void Messages::MarkAllRead(const QString& uid) {
  _server.database.Execute("UPDATE messages SET is_read = 1 WHERE uid = ?", {uid});
}

void Messages::MarkPopupSeen(const QString& uid, std::int64_t id) {
  _server.database.Execute("UPDATE messages SET popup_seen = 1, is_read = 1 WHERE uid = ? AND id = ?", {uid, id});
}
