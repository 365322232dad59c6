#include "local/server/OneTimeCodes.h"

#include <sodium.h>

#include "local/server/SqliteDatabase.h"
#include "local/server/TokenSigner.h"

namespace {

constexpr qint64 kMsPerHour = qint64{60} * 60 * 1000;
constexpr std::uint32_t kCodeSpace = 1'000'000;
constexpr int kSaltBytes = 16;

QString RandomCode() {
  return QString::number(randombytes_uniform(kCodeSpace)).rightJustified(OneTimeCodes::kDigits, '0');
}

QString RandomSalt() {
  QByteArray salt(kSaltBytes, Qt::Uninitialized);
  randombytes_buf(salt.data(), salt.size());
  return QString::fromLatin1(salt.toHex());
}

}  // namespace

std::optional<QString> OneTimeCodes::Issue(const QString& uid, const QString& purpose, const QString& address,
                                           qint64 nowMs) {
  const auto recent =
      _database.QueryNumber("SELECT COUNT(*) FROM codes_sent WHERE uid = ? AND sent_at > ?", {uid, nowMs - kMsPerHour});
  if (recent >= _rules.perHour) return std::nullopt;

  QString code = RandomCode();
  const QString salt = RandomSalt();
  _database.Execute(
      "INSERT OR REPLACE INTO one_time_codes (uid, purpose, address, salt, code_hash, expires_at, tries_left) "
      "VALUES (?, ?, ?, ?, ?, ?, ?)",
      {uid, purpose, address, salt, HashOf(uid, purpose, salt, code), nowMs + _rules.lifetimeMs,
       std::int64_t(_rules.tries)});
  _database.Execute("INSERT INTO codes_sent (uid, sent_at) VALUES (?, ?)", {uid, nowMs});
  return code;
}

OneTimeCodes::Verdict OneTimeCodes::Check(const QString& uid, const QString& purpose, const QString& code,
                                          qint64 nowMs) {
  const auto open = _database.QueryOne(
      "SELECT salt, code_hash, expires_at, tries_left FROM one_time_codes WHERE uid = ? AND purpose = ?",
      {uid, purpose});
  if (!open) return Verdict::None;
  if (open->Integer(2) <= nowMs) {
    Forget(uid, purpose);
    return Verdict::Expired;
  }
  const QByteArray given = HashOf(uid, purpose, open->Text(0), code).toLatin1();
  const QByteArray stored = open->Text(1).toLatin1();
  if (given.size() == stored.size() && sodium_memcmp(given.constData(), stored.constData(), given.size()) == 0) {
    Forget(uid, purpose);
    return Verdict::Right;
  }
  if (open->Integer(3) <= 1) {
    Forget(uid, purpose);
    return Verdict::Exhausted;
  }
  _database.Execute("UPDATE one_time_codes SET tries_left = tries_left - 1 WHERE uid = ? AND purpose = ?",
                    {uid, purpose});
  return Verdict::Wrong;
}

QString OneTimeCodes::AddressOf(const QString& uid, const QString& purpose) const {
  const auto open =
      _database.QueryOne("SELECT address FROM one_time_codes WHERE uid = ? AND purpose = ?", {uid, purpose});
  return open ? open->Text(0) : QString();
}

void OneTimeCodes::Forget(const QString& uid, const QString& purpose) {
  _database.Execute("DELETE FROM one_time_codes WHERE uid = ? AND purpose = ?", {uid, purpose});
}

QString OneTimeCodes::HashOf(const QString& uid, const QString& purpose, const QString& salt,
                             const QString& code) const {
  // The code space is small: only a hash keyed by the server's own key keeps a copy of the database from telling it.
  return QString::fromLatin1(
      _signer.KeyedHash(("one-time code\n" + uid + "\n" + purpose + "\n" + salt + "\n" + code).toUtf8()).toHex());
}
