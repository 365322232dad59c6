// Referral codes, promo codes and Discord verification codes.
#include "local/server/Referrals.h"
#include "local/server/ServerFunctions.h"

namespace ServerFunctions {
namespace {

using Json = nlohmann::ordered_json;

Json CreateReferral(const FunctionCall& call) {
  return Referrals(call.server).CreateReferral(call.User());
}

// The buid goes on as TextField gives it, with no check here, and the answer is whatever Resolve
// returns.
Json ResolveBuid(const FunctionCall& call) {
  return Referrals(call.server).Resolve(call.User(), TextField(call, "buid"));
}

}  // namespace

// Both functions pass call.User() on, so both entries ask for a user.
void AddReferralFunctions(FunctionTable& table) {
  table["zorvosdk-createReferral"] = {.needsUser = true, .run = CreateReferral};
  table["zorvosdk-resolveBuid"] = {.needsUser = true, .run = ResolveBuid};
}

}  // namespace ServerFunctions
