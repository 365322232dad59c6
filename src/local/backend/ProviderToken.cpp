/*
 * Packs sign-in claims into a text token and back. Issue writes them as JSON, encodes that as
 * unpadded base64url and sets a fixed prefix before it; Read undoes these steps in reverse and
 * returns nothing at the first that does not fit.
 */
#include "local/backend/ProviderToken.h"

#include "engine/core/Json.h"

namespace ProviderToken {
namespace {

constexpr auto kPrefix = "simulated.";
constexpr QByteArray::Base64Options kBase64Url = QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals;

}  // namespace

QString Issue(const Claims& claims) {
  const Json body = {
      {"iss", claims.providerId}, {"sub", claims.subject}, {"email", claims.email}, {"name", claims.name}};
  return kPrefix + QString::fromLatin1(QByteArray::fromStdString(body.dump()).toBase64(kBase64Url));
}

std::optional<Claims> Read(const QString& token) {
  if (!token.startsWith(kPrefix)) return std::nullopt;
  const auto decoded = QByteArray::fromBase64Encoding(token.mid(QString(kPrefix).size()).toLatin1(),
                                                      kBase64Url | QByteArray::AbortOnBase64DecodingErrors);
  if (!decoded) return std::nullopt;
  const Json body = Json::parse(decoded.decoded.toStdString(), nullptr, /*allow_exceptions=*/false);
  if (!body.is_object()) return std::nullopt;
  // Checked up front because the reads below take for granted that each key exists and holds a
  // string.
  for (const char* key : {"iss", "sub", "email", "name"}) {
    if (!body.value(key, Json()).is_string()) return std::nullopt;
  }
  Claims claims{body["iss"].get<QString>(), body["sub"].get<QString>(), body["email"].get<QString>(),
                body["name"].get<QString>()};
  // An empty email or name still passes, since provider and subject alone identify the account.
  if (claims.providerId.isEmpty() || claims.subject.isEmpty()) return std::nullopt;
  return claims;
}

}  // namespace ProviderToken
