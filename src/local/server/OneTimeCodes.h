// Six-digit codes that the server mails to an address to confirm one step of one account: random, single-use,
// expiring, with few tries, and kept only as keyed hashes.
#pragma once

#include <QString>

#include <optional>

class SqliteDatabase;
class TokenSigner;

class OneTimeCodes {
 public:
  struct Rules {
    qint64 lifetimeMs = 0;
    int tries = 0;
    /// Codes that one account may be sent within an hour.
    int perHour = 0;
  };

  enum class Verdict {
    Right,
    /// Another try is left.
    Wrong,
    /// That was the last try; the code is gone.
    Exhausted,
    /// The code ran out of time; it is gone.
    Expired,
    /// No code of this purpose is open for the account.
    None,
  };

  static constexpr int kDigits = 6;

  OneTimeCodes(SqliteDatabase& database, const TokenSigner& signer, Rules rules)
      : _database(database), _signer(signer), _rules(rules) {}

  /// A new code for the account and purpose, which replaces any open one; none when the account has been sent too
  /// many lately. The caller mails it.
  std::optional<QString> Issue(const QString& uid, const QString& purpose, const QString& address, qint64 nowMs);
  /// A right code is used up at once.
  Verdict Check(const QString& uid, const QString& purpose, const QString& code, qint64 nowMs);
  /// The address that the open code went to; empty without one.
  QString AddressOf(const QString& uid, const QString& purpose) const;
  void Forget(const QString& uid, const QString& purpose);

 private:
  QString HashOf(const QString& uid, const QString& purpose, const QString& salt, const QString& code) const;

  SqliteDatabase& _database;
  const TokenSigner& _signer;
  Rules _rules;
};
