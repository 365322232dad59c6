// The typed answer of "zorvosdk-registerProfile": the stored profile, or the field that the server refused.
#pragma once

#include "data/models/ServerResponse.h"
#include "data/models/UserProfile.h"

namespace ProfileUpdate {
Q_NAMESPACE

enum class ResponseCode { InvalidUsername = 0, InvalidDisplayName = 1, UsernameTaken = 2, Success = 3 };
Q_ENUM_NS(ResponseCode)

}  // namespace ProfileUpdate

/// An answer without "error_code" is a success when it holds "profile", and an error when it holds neither.
class ProfileUpdateResponse final
    : public ServerResponse<std::shared_ptr<const UserProfile>, ProfileUpdate::ResponseCode> {
 public:
  using Code = ProfileUpdate::ResponseCode;

  ProfileUpdateResponse();

  bool Success() const override { return ResponseCode() == Code::Success; }

 protected:
  QString ResultCodeKeyName() const override { return "error_code"; }
  Code ParseResponseCode(const Json& data, const QString& resultCodeKey) const override;
  std::shared_ptr<const UserProfile> ParseResultFrom(const Json& data) const override;
};
