// The typed answers of the two server functions that sign a guest in and link a guest to a standard account.
#pragma once

#include "backend/auth/Auth.h"
#include "data/models/ServerResponse.h"

struct LimitedSignInResponse {
  QString luid;
  QString token;
};

class LimitedSignInServerResponse final
    : public ServerResponse<LimitedSignInResponse, Auth::LimitedSignInResponseCode> {
 public:
  LimitedSignInServerResponse();

  bool Success() const override { return ResponseCode() == Auth::LimitedSignInResponseCode::Success; }

 protected:
  QString ResultCodeKeyName() const override { return "responseCode"; }
  LimitedSignInResponse ParseResultFrom(const Json& data) const override;
};

struct LimitedLinkResponse {
  QString uid;
  QString luid;
};

class LimitedLinkServerResponse final : public ServerResponse<LimitedLinkResponse, Auth::LimitedLinkResponseCode> {
 public:
  LimitedLinkServerResponse();

  bool Success() const override { return ResponseCode() == Auth::LimitedLinkResponseCode::Success; }

 protected:
  QString ResultCodeKeyName() const override { return "responseCode"; }
  LimitedLinkResponse ParseResultFrom(const Json& data) const override;
};
