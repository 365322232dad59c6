/*
 * Issues three-part tokens authenticated with HMAC-SHA256 and random refresh tokens that carry no
 * data. `ForKeyFile` comes first, since it starts libsodium and is the way to obtain a signer with
 * a key of the right length. `Mint` encodes header and payload and signs that text; `Verify`
 * checks the signature over the same text before it parses the payload. The refresh token
 * functions are static and use no key.
 */
#include "local/server/TokenSigner.h"

#include <nlohmann/json.hpp>
#include <sodium.h>

#include <QFile>
#include <QSaveFile>

#include <stdexcept>

namespace {

using Json = nlohmann::ordered_json;

constexpr auto kIssuer = "zorvo-local-server";
// Encoding and decoding must share this alphabet and the missing padding, or minted tokens would
// not verify.
constexpr QByteArray::Base64Options kBase64Url = QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals;
constexpr int kRefreshTokenBytes = 32;

// Written into the payload by `Mint` and compared by `Verify`, so a custom sign-in token is not
// accepted as an ID token.
const char* UseName(TokenSigner::Use use) {
  return use == TokenSigner::Use::Id ? "id" : "custom";
}

QByteArray Encode(const Json& part) {
  return QByteArray::fromStdString(part.dump()).toBase64(kBase64Url);
}

std::optional<Json> Decode(const QByteArray& part) {
  const auto decoded = QByteArray::fromBase64Encoding(part, kBase64Url | QByteArray::AbortOnBase64DecodingErrors);
  if (!decoded) return std::nullopt;
  Json json = Json::parse(decoded.decoded.toStdString(), nullptr, /*allow_exceptions=*/false);
  // With exceptions off, a failed parse gives a discarded value, which is no object either, so
  // this one test covers broken JSON too.
  if (!json.is_object()) return std::nullopt;
  return json;
}

QByteArray RandomBytes(int count) {
  QByteArray bytes(count, Qt::Uninitialized);
  randombytes_buf(bytes.data(), bytes.size());
  return bytes;
}

}  // namespace

TokenSigner TokenSigner::ForKeyFile(const QString& keyFile) {
  // A repeated call returns 1, which is no failure; only a negative result is.
  if (sodium_init() < 0) throw std::runtime_error("libsodium cannot start");
  QFile existing(keyFile);
  if (existing.exists()) {
    if (!existing.open(QIODevice::ReadOnly)) throw std::runtime_error("cannot read " + keyFile.toStdString());
    QByteArray key = existing.readAll();
    // A wrong length stops the start instead of replacing the file, because a new key would make
    // every token signed so far invalid.
    if (key.size() != crypto_auth_hmacsha256_KEYBYTES) {
      throw std::runtime_error(keyFile.toStdString() + " is damaged; move it away to make a new key");
    }
    return TokenSigner(std::move(key));
  }

  QByteArray key(crypto_auth_hmacsha256_KEYBYTES, Qt::Uninitialized);
  crypto_auth_hmacsha256_keygen(reinterpret_cast<unsigned char*>(key.data()));
  // `QSaveFile` puts the content in place only on `commit`, so a failed write leaves no partial
  // key. The permissions are narrowed before the key is written.
  QSaveFile file(keyFile);
  if (!file.open(QIODevice::WriteOnly) || !file.setPermissions(QFile::ReadOwner | QFile::WriteOwner) ||
      file.write(key) != key.size() || !file.commit()) {
    throw std::runtime_error("cannot write " + keyFile.toStdString());
  }
  return TokenSigner(std::move(key));
}

QString TokenSigner::Mint(Use use, const QString& uid, qint64 nowSeconds, qint64 lifetimeSeconds) const {
  const Json header = {{"alg", "HS256"}, {"typ", "JWT"}};
  const Json payload = {{"iss", kIssuer},           {"use", UseName(use)}, {"user_id", uid.toStdString()},
                        {"sub", uid.toStdString()}, {"iat", nowSeconds},   {"exp", nowSeconds + lifetimeSeconds}};
  // The signature covers the encoded text with its dot, so `Verify` can check the received
  // characters without encoding anything again.
  const QByteArray signedPart = Encode(header) + '.' + Encode(payload);
  return QString::fromLatin1(signedPart + '.' + Sign(signedPart).toBase64(kBase64Url));
}

std::optional<QString> TokenSigner::Verify(Use use, const QString& token, qint64 nowSeconds) const {
  const QList<QByteArray> parts = token.toLatin1().split('.');
  if (parts.size() != 3) return std::nullopt;
  const auto signature = QByteArray::fromBase64Encoding(parts[2], kBase64Url | QByteArray::AbortOnBase64DecodingErrors);
  const QByteArray signedPart = parts[0] + '.' + parts[1];
  // The length is tested first because the verify function reads a fixed number of bytes. The
  // header is never consulted: the algorithm is fixed here, whatever "alg" says.
  if (!signature || signature.decoded.size() != crypto_auth_hmacsha256_BYTES ||
      crypto_auth_hmacsha256_verify(reinterpret_cast<const unsigned char*>(signature.decoded.constData()),
                                    reinterpret_cast<const unsigned char*>(signedPart.constData()), signedPart.size(),
                                    reinterpret_cast<const unsigned char*>(_key.constData())) != 0) {
    return std::nullopt;
  }
  const auto payload = Decode(parts[1]);
  if (!payload || payload->value("iss", "") != kIssuer || payload->value("use", "") != UseName(use)) {
    return std::nullopt;
  }
  // A missing claim becomes a null value, which fails the type tests below.
  const Json& expiry = payload->value("exp", Json());
  const Json& uid = payload->value("user_id", Json());
  // A token minted at 1000 for 3600 seconds is accepted at 4599 and refused at 4600.
  if (!expiry.is_number_integer() || expiry.get<qint64>() <= nowSeconds || !uid.is_string()) return std::nullopt;
  return QString::fromStdString(uid.get<std::string>());
}

QString TokenSigner::NewRefreshToken() {
  // 32 random bytes become 43 characters.
  return QString::fromLatin1(RandomBytes(kRefreshTokenBytes).toBase64(kBase64Url));
}

// Hashes the token's text, not the bytes it encodes. Equal tokens give equal digests of 64 hex
// digits, so a presented token can be matched with a stored one.
QString TokenSigner::HashOfRefreshToken(const QString& token) {
  const QByteArray text = token.toUtf8();
  QByteArray digest(crypto_hash_sha256_BYTES, Qt::Uninitialized);
  crypto_hash_sha256(reinterpret_cast<unsigned char*>(digest.data()),
                     reinterpret_cast<const unsigned char*>(text.constData()), text.size());
  return QString::fromLatin1(digest.toHex());
}

// Also serves `KeyedHash`. It reads a fixed number of key bytes, which the length check in
// `ForKeyFile` guarantees.
QByteArray TokenSigner::Sign(const QByteArray& signedPart) const {
  QByteArray signature(crypto_auth_hmacsha256_BYTES, Qt::Uninitialized);
  crypto_auth_hmacsha256(reinterpret_cast<unsigned char*>(signature.data()),
                         reinterpret_cast<const unsigned char*>(signedPart.constData()), signedPart.size(),
                         reinterpret_cast<const unsigned char*>(_key.constData()));
  return signature;
}
