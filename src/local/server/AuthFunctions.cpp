// Functions around sign-in: a custom token with which the caller can sign in again later.
#include "local/server/ServerFunctions.h"
#include "local/server/ServerSettings.h"
#include "local/server/TokenSigner.h"

namespace ServerFunctions {
namespace {

/// Only for the caller: the signature covers the caller's uid, so a request signed for another user is refused.
nlohmann::ordered_json CustomAuthToken(const FunctionCall& call) {
  const ServerContext& server = call.server;
  return {{"token", Utf8(server.tokens.Mint(TokenSigner::Use::CustomSignIn, call.User().uid, server.NowSeconds(),
                                            server.settings.Integer("customTokenLifetimeSeconds")))}};
}

}  // namespace

void AddAuthFunctions(FunctionTable& table) {
  table["customAuthToken"] = {.needsUser = true, .run = CustomAuthToken};
}

}  // namespace ServerFunctions
