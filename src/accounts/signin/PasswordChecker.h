// Asks a breached-password range lookup service whether a password is known from breaches. Only the first five
// hexadecimal digits of the password's SHA-1 leave the device.
#pragma once

#include <QUrl>

#include "engine/scene/Component.h"

/// Nothing in the app calls it yet. Until a check has succeeded the password does not count as secure.
class PasswordChecker : public Component {
  Q_OBJECT
  QML_ELEMENT
  /// The service's range address, to which the prefix is appended; without one, the app's setting.
  Q_PROPERTY(QUrl rangeUrl MEMBER _rangeUrl)

 public:
  Q_INVOKABLE void CheckPassword(const QString& password);
  Q_INVOKABLE bool IsDone() const { return _isDone; }
  /// Only after a lookup that answered and did not list the password.
  Q_INVOKABLE bool PasswordIsSecure() const { return _isDone && _outcome == Outcome::Secure; }
  /// The lookup could not tell: the service was unreachable or refused.
  Q_INVOKABLE bool HasFailed() const { return _isDone && _outcome == Outcome::Unknown; }

  /// The upper-case hexadecimal SHA-1 of the UTF-8 text: 40 digits.
  static QString Sha1Hex(const QString& password);

 private:
  enum class Outcome { Unknown, Secure, Breached };

  Routine GetRequest(QString prefix, QString suffix);
  /// Each line of the answer is a suffix, a colon and a count.
  void Scan(const QString& answer, const QString& suffix);

  QUrl _rangeUrl;
  bool _isDone = false;
  Outcome _outcome = Outcome::Unknown;
};
