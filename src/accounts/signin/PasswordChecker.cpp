/*
 * Hashes a password, asks the range service for the hash's first five digits and looks for the
 * other 35 in the answer. CheckPassword resets the state and starts GetRequest as a routine, which
 * passes a successful answer to Scan; a failed request leaves the outcome Unknown. The outcome
 * counts only once _isDone is set, the routine's last step.
 */
#include "accounts/signin/PasswordChecker.h"

#include <QCryptographicHash>

#include "data/config/AppSettings.h"
#include "engine/net/WebRequest.h"
#include "framework/logging/ULog.h"

namespace {

constexpr int kPrefixLength = 5;

/// Keeps the whole answer, which is small.
class Collected final : public DownloadHandler {
 public:
  bool ReceiveData(const char* data, qsizetype length) override {
    bytes.append(data, length);
    return true;
  }

  QByteArray bytes;
};

}  // namespace

QString PasswordChecker::Sha1Hex(const QString& password) {
  return QString::fromLatin1(QCryptographicHash::hash(password.toUtf8(), QCryptographicHash::Sha1).toHex().toUpper());
}

void PasswordChecker::CheckPassword(const QString& password) {
  _isDone = false;
  _outcome = Outcome::Unknown;
  const QString hash = Sha1Hex(password);
  StartRoutine(GetRequest(hash.left(kPrefixLength), hash.mid(kPrefixLength)));
}

Routine PasswordChecker::GetRequest(QString prefix, QString suffix) {
  const QUrl range = _rangeUrl.isEmpty() ? AppSettings::BreachedPasswordRangeUrl() : _rangeUrl;
  // Resolving replaces whatever follows the last slash of the address, so the address must end in
  // one: .../range/ and 5BAA6 give .../range/5BAA6.
  WebRequest request = WebRequest::Get(range.resolved(QUrl(prefix)));
  const auto answer = std::make_shared<Collected>();
  request.SetDownloadHandler(answer);
  co_await request.SendAsync();
  if (request.GetResult() == WebRequest::Result::ConnectionError) {
    ULog::LogError("PasswordChecker: GetRequest() => Network Error.");
  } else if (request.GetResult() != WebRequest::Result::Success) {
    // An error page lists no passwords, so it says nothing about this one.
    ULog::LogError("PasswordChecker: GetRequest() => " + request.Error());
  } else {
    Scan(QString::fromUtf8(answer->bytes), suffix);
  }
  _isDone = true;
}

void PasswordChecker::Scan(const QString& answer, const QString& suffix) {
  _outcome = Outcome::Secure;
  for (const QString& line : answer.split('\n')) {
    // Trimming removes the carriage return of a CRLF line, which would otherwise stay on the
    // count. A blank line yields an empty first field, which never equals the 35-digit suffix.
    const QStringList fields = line.trimmed().split(':');
    if (fields.value(0) != suffix) continue;
    _outcome = Outcome::Breached;
    ULog::Log("This password was breached " + fields.value(1) + " times!");
    return;
  }
}

#include "moc_PasswordChecker.cpp"
