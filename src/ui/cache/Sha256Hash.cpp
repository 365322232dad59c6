/*
 * Builds hash values from bytes, text, streams, files or existing hash text. The ways of computing
 * one end in a hex string given to the private constructor, which brings it to the upper-case form
 * that comparisons rely on. Recognising text is separate: it tries the 64-character form first and
 * base64 second.
 */
#include "ui/cache/Sha256Hash.h"

#include <QFile>
#include <QRandomGenerator>

#include "engine/core/Errors.h"

namespace {

constexpr qsizetype kHashLength = 64;
constexpr qsizetype kDigestBytes = 32;
constexpr qint64 kBlockSize = 10'240;

// Maps the two URL-specific characters back and restores the padding: 43 characters get one "=" to
// make 44.
QByteArray Base64UrlToBase64(QString text) {
  text.replace('-', '+').replace('_', '/');
  while (text.size() % 4 != 0) text += '=';
  return text.toLatin1();
}

}  // namespace

Sha256Hash::Sha256Hash(const QString& text) : _value(QString(text).remove('-').toUpper()) {}

Sha256Hash Sha256Hash::Create(const QCryptographicHash& managed) {
  return Sha256Hash(QString::fromLatin1(managed.result().toHex()));
}

Sha256Hash Sha256Hash::CreateFromBytes(QByteArrayView data) {
  return Sha256Hash(QString::fromLatin1(QCryptographicHash::hash(data, QCryptographicHash::Sha256).toHex()));
}

Sha256Hash Sha256Hash::CreateFromText(const QString& text) {
  return CreateFromBytes(text.toUtf8());
}

Sha256Hash Sha256Hash::CreateFromStream(QIODevice& source) {
  QCryptographicHash digest(QCryptographicHash::Sha256);
  QByteArray block(kBlockSize, Qt::Uninitialized);
  // `read` gives 0 at the end and -1 on an error, and both leave the loop; for a file the error
  // code below tells them apart.
  for (qint64 read = 0; (read = source.read(block.data(), kBlockSize)) > 0;)
    digest.addData(QByteArrayView(block).first(read));
  const auto* file = qobject_cast<QFileDevice*>(&source);
  const bool failed = file && file->error() != QFileDevice::NoError;
  // Taken before `close()`, which clears the device's error text.
  const QString why = source.errorString();
  source.close();
  if (failed) throw Error("could not read for hashing: " + why);
  return Create(digest);
}

Sha256Hash Sha256Hash::CreateFromFile(const QString& filename) {
  QFile file(filename);
  if (!file.open(QIODevice::ReadOnly))
    throw Error(QString("could not open '%1': %2").arg(filename, file.errorString()));
  return CreateFromStream(file);
}

std::optional<Sha256Hash> Sha256Hash::IsHash(const QString& maybeHash) {
  if (maybeHash.isEmpty()) return std::nullopt;
  if (maybeHash.size() == kHashLength &&
      std::ranges::all_of(maybeHash, [](QChar c) { return kValidHashChars.contains(c); })) {
    return Sha256Hash(maybeHash);
  }
  const auto decoded =
      QByteArray::fromBase64Encoding(Base64UrlToBase64(maybeHash), QByteArray::AbortOnBase64DecodingErrors);
  // The decoded length decides: 43 base64url characters are padded to 44, decode to 32 bytes and
  // become 64 hex digits. Text that decodes to any other length is no hash.
  if (decoded && decoded.decoded.size() == kDigestBytes)
    return Sha256Hash(QString::fromLatin1(decoded.decoded.toHex()));
  return std::nullopt;
}

QString Sha256Hash::GenerateNonce(int byteCount) {
  if (byteCount <= 0) throw ArgumentOutOfRangeError("byteCount must be positive");
  QByteArray bytes(byteCount, Qt::Uninitialized);
  QRandomGenerator::system()->generate(bytes.begin(), bytes.end());
  // The text is longer than the byte count: 16 bytes give 22 characters, 32 give 43.
  return QString::fromLatin1(bytes.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
}

int Sha256Hash::CompareTo(const Sha256Hash& other) const {
  return _value.compare(other._value);
}

int Sha256Hash::CompareTo(const QString& other) const {
  // Parsing upper-cases the text, so lower-case hex can compare as 0 here although `Equals` with
  // the same text is false.
  const auto parsed = IsHash(other);
  return parsed ? CompareTo(*parsed) : -1;
}
