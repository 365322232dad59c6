/*
 * Maps the server's error texts to codes, and takes "profile" as the sign of success when no error
 * code is present.
 */
#include "accounts/profile/ProfileUpdateResponse.h"

ProfileUpdateResponse::ProfileUpdateResponse() {
  AddResponseMapping("INVALID_USERNAME", Code::InvalidUsername);
  AddResponseMapping("INVALID_DISPLAY_NAME", Code::InvalidDisplayName);
  AddResponseMapping("USERNAME_TAKEN", Code::UsernameTaken);
}

ProfileUpdateResponse::Code ProfileUpdateResponse::ParseResponseCode(const Json& data,
                                                                     const QString& resultCodeKey) const {
  // The error code wins: an answer with both "error_code" and "profile" is judged by its code.
  if (data.contains(resultCodeKey.toStdString())) return ServerResponse::ParseResponseCode(data, resultCodeKey);
  if (data.contains("profile")) return Code::Success;
  throw InvalidOperationError("result does not contain 'profile' key as expected");
}

std::shared_ptr<const UserProfile> ProfileUpdateResponse::ParseResultFrom(const Json& data) const {
  auto profile = UserProfile::From(data);
  // A null profile becomes an error here, so a result that was parsed is not null.
  if (!profile) throw Error("failed to parse profile");
  return profile;
}

#include "moc_ProfileUpdateResponse.cpp"
