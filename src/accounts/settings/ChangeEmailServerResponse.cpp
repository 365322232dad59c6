#include "accounts/settings/ChangeEmailServerResponse.h"

namespace {

using Code = ChangeEmail::ChangeEmailResponseCode;

/// Missing, or no text: empty.
QString TextOrEmpty(const Json& data, const char* key) {
  const auto value = data.find(key);
  return value != data.end() && value->is_string() ? value->get<QString>() : QString();
}

}  // namespace

ChangeEmail::ServerResponse::ServerResponse() {
  AddResponseMapping("zorvoEmailChangeConfirmation", Code::NewEmailVerification);
  AddResponseMapping("zorvoEmailChangeVerification", Code::CurrentEmailVerification);
  AddResponseMapping("codeWrongRetry", Code::WrongCodeRetry);
  AddResponseMapping("retriesExhausted", Code::RetriesExhausted);
  AddResponseMapping("invalidEmail", Code::InvalidEmail);
  AddResponseMapping("unavailable", Code::Unavailable);
  AddResponseMapping("internalError", Code::InternalError);
  AddResponseMapping("emailChangeConfirmed", Code::EmailChangedSuccessfully);
  AddResponseMapping("emailAlreadyTaken", Code::EmailAlreadyTaken);
}

bool ChangeEmail::ServerResponse::Success() const {
  switch (ResponseCode()) {
    case Code::EmailChangedSuccessfully:
    case Code::CurrentEmailVerification:
    case Code::NewEmailVerification: return true;
    default: return false;
  }
}

ChangeEmail::ChangeEmailResult ChangeEmail::ServerResponse::ParseResultFrom(const Json& data) const {
  return {.VerifyEmail = TextOrEmpty(data, "verifyEmail"), .AuthToken = TextOrEmpty(data, "authToken")};
}
