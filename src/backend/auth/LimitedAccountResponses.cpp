/*
 * Turns the server's answers to guest sign-in and guest linking into typed results. The
 * constructors register which response text stands for which code, and the parsers read the
 * payload through OptionalText. An absent or null field becomes an empty text while a wrong type
 * throws, so callers have to check for empty values themselves.
 */
#include "backend/auth/LimitedAccountResponses.h"

namespace {

/// A text, or empty when the key is absent; any other kind fails the parse.
QString OptionalText(const Json& data, const char* key) {
  const auto value = data.find(key);
  if (value == data.end() || value->is_null()) return {};
  if (!value->is_string()) throw InvalidCastError(QString("'") + key + "' is not a text");
  return value->get<QString>();
}

}  // namespace

LimitedSignInServerResponse::LimitedSignInServerResponse() {
  using Code = Auth::LimitedSignInResponseCode;
  AddResponseMapping("SUCCESS", Code::Success);
  AddResponseMapping("INVALID_LUID_FORMAT", Code::InvalidLuidFormat);
  AddResponseMapping("FAILED", Code::Failed);
}

LimitedSignInResponse LimitedSignInServerResponse::ParseResultFrom(const Json& data) const {
  if (data.is_null()) throw ArgumentNullError("data");
  return {.luid = OptionalText(data, "luid"), .token = OptionalText(data, "token")};
}

LimitedLinkServerResponse::LimitedLinkServerResponse() {
  using Code = Auth::LimitedLinkResponseCode;
  AddResponseMapping("SUCCESS", Code::Success);
  AddResponseMapping("ALREADY_USED", Code::AlreadyUsed);
  AddResponseMapping("TOO_MANY_LINKS_RECENTLY", Code::TooManyLinksRecently);
  AddResponseMapping("TOO_MUCH_CROSSOVER", Code::TooMuchCrossover);
  AddResponseMapping("FAILED", Code::Failed);
}

LimitedLinkResponse LimitedLinkServerResponse::ParseResultFrom(const Json& data) const {
  if (data.is_null()) throw ArgumentNullError("data");
  // Each field is optional on its own: {"uid": "u1"} gives uid "u1" and an empty luid, while
  // {"uid": 5} throws.
  return {.uid = OptionalText(data, "uid"), .luid = OptionalText(data, "luid")};
}
