/*
 * Takes a user id out of an ID token, with the id that the user object reports as the fallback.
 * The token's middle part is decoded to a JSON object, and two of its claims are tried against
 * `IsValidUserId`. A malformed token throws, while a claim that breaks the rule is logged and
 * skipped.
 */
#include "framework/server/BackendUserExtensions.h"

#include <QRegularExpression>

#include "engine/core/Json.h"
#include "framework/logging/ULog.h"

namespace BackendUserExtensions {
namespace {

Json GetJwtPayload(const QString& idToken) {
  if (idToken.isEmpty()) throw ArgumentNullError("idToken");
  const QStringList parts = idToken.split('.');
  if (parts.size() != 3) throw ArgumentError("JWT must consist of header, payload, and signature");

  const auto bytes = QByteArray::fromBase64Encoding(
      parts[1].toUtf8(), QByteArray::Base64UrlEncoding | QByteArray::AbortOnBase64DecodingErrors);
  // Qt overlooks a last digit that is too short for a byte.
  if (!bytes || parts[1].size() % 4 == 1) throw FormatError("the JWT's payload is not Base64");
  // Bad syntax yields a discarded value here, not an exception, and that is no object either, so
  // the next check catches both.
  Json payload = Json::parse(bytes.decoded.toStdString(), nullptr, false);
  if (!payload.is_object()) throw FormatError("the JWT's payload is not a JSON object");
  return payload;
}

std::optional<QString> ValidClaim(const Json& payload, const char* name, const QString& warning) {
  // A missing claim becomes an empty string, which the id rule rejects, so it ends in the warning
  // too.
  const Json claim = payload.value(name, Json(""));
  QString text = claim.is_string() ? claim.get<QString>() : QString::fromStdString(claim.dump());
  // Without the type test, the claim `true` would pass as the text "true".
  if (claim.is_string() && IsValidUserId(text)) return text;
  ULog::LogWarning(warning + (claim.is_null() ? "<null>" : text) + "'");
  return std::nullopt;
}

}  // namespace

bool IsValidUserId(const QString& uid) {
  // Anchored so that a trailing line break does not pass, as it would before "$".
  static const QRegularExpression kAlphaNumericOnlyCheck(QRegularExpression::anchoredPattern("[a-zA-Z0-9_]*"));
  static const QRegularExpression kNumericOnlyCheck(QRegularExpression::anchoredPattern("[0-9]*"));
  // Both patterns match an empty text, hence the first test. "42" fails, "42a" passes.
  return !uid.isEmpty() && kAlphaNumericOnlyCheck.match(uid).hasMatch() && !kNumericOnlyCheck.match(uid).hasMatch();
}

bool HasValidUid(const IBackendUser* user) {
  return user && IsValidUserId(user->UserId());
}

std::optional<QString> DecodeUserIdFromJwt(const QString& idToken) {
  const Json payload = GetJwtPayload(idToken);
  // Both are read before the choice, so a bad "sub" is logged even when "user_id" wins.
  const auto uid = ValidClaim(payload, "user_id", "UserIdFromUserIdToken: payload contains an invalid uid '");
  const auto subject = ValidClaim(payload, "sub", "UserIdFromUserIdToken: payload contains an invalid subject '");
  return uid ? uid : subject;
}

Task<std::optional<QString>> UserIdFromJwtAsync(std::shared_ptr<IBackendUser> user, bool forceRefresh) {
  if (!user) co_return std::nullopt;
  const Task<QString> token = co_await user->TokenAsync(forceRefresh).Settled();
  if (token.IsCancelled()) {
    ULog::LogError("UserIdFromJwtAsync: couldn't fetch token, task was canceled");
    co_return user->UserId();
  }
  if (token.Failed()) {
    ULog::Log(token.Failure(), "UserIdFromJwtAsync");
  } else if (const auto decoded = DecodeUserIdFromJwt(token.Result())) {
    co_return decoded;
  }
  // A failed fetch gets here too, and so writes two log entries.
  ULog::LogError("UserIdFromJwtAsync: failed to decode uid from jwt!");
  co_return user->UserId();
}

}  // namespace BackendUserExtensions
