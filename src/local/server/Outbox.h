// The mail that the server sends: codes, password-reset links. It stands in for the players' inboxes, so the
// simulated phone reads every mail from here.
#pragma once

#include <QString>

#include <vector>

class SqliteDatabase;

struct Mail {
  QString to;
  /// What the mail is for, such as "password_reset" or "code".
  QString kind;
  QString subject;
  QString text;
  /// The one-time code or the link that the mail carries; empty without one.
  QString code;
  QString link;
};

struct SentMail {
  qint64 id = 0;
  qint64 sentAtMs = 0;
  Mail mail;
};

class Outbox {
 public:
  /// At most this many mails answer one read.
  static constexpr int kLargestRead = 50;

  explicit Outbox(SqliteDatabase& database) : _database(database) {}

  void Send(const Mail& mail, qint64 nowMs);
  /// Oldest first: those after the mail `afterId` that were sent at `sinceMs` or later.
  std::vector<SentMail> Read(qint64 afterId, qint64 sinceMs) const;

 private:
  SqliteDatabase& _database;
};
