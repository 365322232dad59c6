// The authentication service's operations: sign-up and the ways to sign in, refreshing an ID token, the signed-in
// account and its providers, and the e-mail look-ups.
#pragma once

#include <nlohmann/json.hpp>

#include <QString>

#include <functional>
#include <map>
#include <optional>
#include <stdexcept>

#include "local/server/ServerContext.h"

/// A refusal, with a code such as "WRONG_PASSWORD".
struct AuthFailure : std::runtime_error {
  AuthFailure(const char* code, const std::string& message, int httpStatus = 400)
      : std::runtime_error(message), code(code), httpStatus(httpStatus) {}

  const char* code;
  int httpStatus;
};

struct AuthRequest {
  ServerContext& server;
  /// An object.
  const nlohmann::ordered_json& body;
  /// The holder of the ID token; set whenever the operation needs one.
  const std::optional<Account>& caller;

  /// The holder of the ID token of an operation that needs one; refused as the table refuses a missing token.
  const Account& Caller() const {
    if (!caller) throw AuthFailure("INVALID_ID_TOKEN", "this operation needs an ID token", 401);
    return *caller;
  }
};

struct AuthEndpoint {
  /// Refused without a valid ID token.
  bool needsUser = false;
  std::function<nlohmann::ordered_json(const AuthRequest&)> run;
};

using AuthEndpointTable = std::map<QString, AuthEndpoint>;

namespace AuthEndpoints {

/// By the last part of their paths, such as "signUp" for "/auth/signUp".
AuthEndpointTable All();

}  // namespace AuthEndpoints
