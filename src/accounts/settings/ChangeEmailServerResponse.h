// The typed answer of the e-mail change function: the action it asks for next, and the address or token it brings.
#pragma once

#include "accounts/settings/ChangeEmail.h"

class ChangeEmail::ServerResponse final
    : public ::ServerResponse<ChangeEmail::ChangeEmailResult, ChangeEmail::ChangeEmailResponseCode> {
 public:
  ServerResponse();

  /// The answers that ask for a code, and the one that confirms the change.
  bool Success() const override;

 protected:
  QString ResultCodeKeyName() const override { return "action"; }
  ChangeEmailResult ParseResultFrom(const Json& data) const override;
};
