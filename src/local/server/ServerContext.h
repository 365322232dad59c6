// What one request may use of the server: its database, settings and keys, and the time and address it came at.
#pragma once

#include <QDateTime>
#include <QString>

#include <string>

#include "local/server/Accounts.h"
#include "local/server/OneTimeCodes.h"
#include "local/server/Outbox.h"

class ServerSettings;
class SqliteDatabase;
class TokenSigner;

/// Texts go into answers as UTF-8.
inline std::string Utf8(const QString& text) {
  return text.toStdString();
}

/// Lives for one request, inside its transaction.
struct ServerContext {
  SqliteDatabase& database;
  const ServerSettings& settings;
  const TokenSigner& tokens;
  qint64 nowMs;
  /// Where this server was reached, such as "http://127.0.0.1:4000", for the addresses in answers.
  QString baseUrl;

  qint64 NowSeconds() const { return nowMs / 1000; }
  Accounts AccountStore() const;
  Outbox Mail() const { return Outbox(database); }
  /// By the settings under "codes".
  OneTimeCodes Codes() const;
  QString AvatarUrl(const QString& hash) const { return baseUrl + "/media/avatars/" + hash + ".png"; }

  /// ISO 8601 in UTC, as dates and times are written in answers.
  static QString Timestamp(qint64 ms) {
    return QDateTime::fromMSecsSinceEpoch(ms, Qt::UTC).toString(Qt::ISODateWithMs);
  }
};
