// A SHA-256 value as 64 upper-case hexadecimal characters: made from data, compared, and recognised in file names.
#pragma once

#include <QByteArray>
#include <QCryptographicHash>
#include <QString>

#include <optional>

class QIODevice;

/// Immutable, so any thread may use one.
class Sha256Hash {
 public:
  /// The 63 characters that a 64-character name may hold to count as a hash: wider than hexadecimal.
  static constexpr QStringView kValidHashChars = u"0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz-";

  /// The result of a finished computation.
  static Sha256Hash Create(const QCryptographicHash& managed);
  static Sha256Hash CreateFromBytes(QByteArrayView data);
  /// Of the text's UTF-8 bytes.
  static Sha256Hash CreateFromText(const QString& text);
  /// From the device's position to its end, in blocks; the device is closed afterwards.
  static Sha256Hash CreateFromStream(QIODevice& source);
  /// Throws `Error` when the file cannot be read.
  static Sha256Hash CreateFromFile(const QString& filename);

  /// Accepts 64 characters of `kValidHashChars`, taken as they stand, and base64 or base64url text of 32 bytes.
  static std::optional<Sha256Hash> IsHash(const QString& maybeHash);
  /// Base64url without padding of `byteCount` random bytes from the system's secure generator.
  static QString GenerateNonce(int byteCount);

  const QString& Value() const { return _value; }

  /// Ordinal, by value.
  int CompareTo(const Sha256Hash& other) const;
  /// As the value `IsHash` makes of the text; -1 when it makes none.
  int CompareTo(const QString& other) const;
  bool Equals(const Sha256Hash& other) const { return _value == other._value; }
  /// With the text as it stands: lower-case hex is not equal.
  bool Equals(const QString& other) const { return _value == other; }
  bool operator==(const Sha256Hash& other) const { return Equals(other); }

 private:
  /// Drops every "-" and upper-cases the rest.
  explicit Sha256Hash(const QString& text);

  QString _value;
};
