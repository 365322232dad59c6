#include "local/server/Outbox.h"

#include "local/server/SqliteDatabase.h"

namespace {

SqliteDatabase::Value Nullable(const QString& text) {
  if (text.isEmpty()) return nullptr;
  return text;
}

}  // namespace

void Outbox::Send(const Mail& mail, qint64 nowMs) {
  _database.Execute(
      "INSERT INTO outbox (address, kind, sent_at, subject, body, code, link) VALUES (?, ?, ?, ?, ?, ?, ?)",
      {mail.to, mail.kind, nowMs, mail.subject, mail.text, Nullable(mail.code), Nullable(mail.link)});
}

std::vector<SentMail> Outbox::Read(qint64 afterId, qint64 sinceMs) const {
  std::vector<SentMail> mails;
  for (const auto& row : _database.Query(
           "SELECT id, sent_at, address, kind, subject, body, code, link FROM outbox WHERE id > ? AND sent_at >= ? "
           "ORDER BY id LIMIT ?",
           {afterId, sinceMs, std::int64_t(kLargestRead)})) {
    mails.push_back({.id = row.Integer(0),
                     .sentAtMs = row.Integer(1),
                     .mail = {.to = row.Text(2),
                              .kind = row.Text(3),
                              .subject = row.Text(4),
                              .text = row.Text(5),
                              .code = row.Text(6),
                              .link = row.Text(7)}});
  }
  return mails;
}
