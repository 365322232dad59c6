// The gift and the multiplier that a message of the notification centre offers. The settings, not the request, say
// what each is worth.
#include "local/server/Offers.h"
#include "local/server/ServerFunctions.h"

namespace ServerFunctions {
namespace {

using Json = nlohmann::ordered_json;

const char* NameOf(Offers::Outcome outcome, const char* taken, const char* already) {
  switch (outcome) {
    case Offers::Outcome::Taken: return taken;
    case Offers::Outcome::AlreadyTaken: return already;
    case Offers::Outcome::Expired: break;
  }
  return "Expired";
}

Json RedeemGift(const FunctionCall& call) {
  const Offers::Gift gift = Offers(call.server).RedeemGift(call.User().uid, TextField(call, "giftId"));
  Json answer = {{"action", NameOf(gift.outcome, "Redeemed", "AlreadyRedeemed")}};
  if (gift.outcome == Offers::Outcome::Taken) answer["zorvoPoints"] = gift.points;
  return answer;
}

Json ApplyMultiplier(const FunctionCall& call) {
  const Offers::Multiplier multiplier =
      Offers(call.server).ApplyMultiplier(call.User().uid, TextField(call, "multiplierId"));
  Json answer = {{"action", NameOf(multiplier.outcome, "Activated", "AlreadyActivated")}};
  if (multiplier.outcome == Offers::Outcome::Taken) answer["multiplierValue"] = multiplier.value;
  return answer;
}

}  // namespace

void AddOfferFunctions(FunctionTable& table) {
  table["redeemZorvoPointsGift"] = {.needsUser = true, .run = RedeemGift};
  table["applyUniqueMultiplier"] = {.needsUser = true, .run = ApplyMultiplier};
}

}  // namespace ServerFunctions
