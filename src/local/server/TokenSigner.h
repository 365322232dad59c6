// Mints and checks the server's tokens: ID tokens and custom sign-in tokens, signed with the data folder's own key,
// and opaque refresh tokens, of which the server keeps only a hash.
#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

class TokenSigner {
 public:
  enum class Use { Id, CustomSignIn };

  /// Reads the key from `keyFile`, or makes one there, readable by its owner only. Throws `std::runtime_error`.
  static TokenSigner ForKeyFile(const QString& keyFile);

  /// Three dot-separated Base64url parts; the payload holds "user_id", "sub", "iat" and "exp".
  QString Mint(Use use, const QString& uid, qint64 nowSeconds, qint64 lifetimeSeconds) const;
  /// The uid of a well-formed token of that use, signed with this key and not expired at `nowSeconds`.
  std::optional<QString> Verify(Use use, const QString& token, qint64 nowSeconds) const;

  /// A hash that only the holder of the key can make, for small secrets that are stored, such as one-time codes.
  QByteArray KeyedHash(const QByteArray& text) const { return Sign(text); }

  static QString NewRefreshToken();
  /// What the server stores in place of a refresh token.
  static QString HashOfRefreshToken(const QString& token);

 private:
  explicit TokenSigner(QByteArray key) : _key(std::move(key)) {}
  QByteArray Sign(const QByteArray& signedPart) const;

  QByteArray _key;
};
