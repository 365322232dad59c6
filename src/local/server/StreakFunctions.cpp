// The claims of the streak programme: a quest's reward, and the streak points into the balance. Each grants once;
// the settings and the server's records, not the request, say what.
#include "local/server/Quests.h"
#include "local/server/ServerFunctions.h"
#include "local/server/Streaks.h"

namespace ServerFunctions {
namespace {

using Json = nlohmann::ordered_json;

Json RedeemStreakPoints(const FunctionCall& call) {
  const Streaks::Redemption redemption = Streaks(call.server).Redeem(call.User());
  return {{"status", redemption.status},
          {"redeemedStreakPoints", redemption.redeemedPoints},
          {"updatedZorvoPoints", redemption.balance}};
}

Json QuestComplete(const FunctionCall& call) {
  return Quests(call.server).Claim(call.User(), TextField(call, "questId"));
}

}  // namespace

void AddStreakFunctions(FunctionTable& table) {
  table["zorvosdk-redeemStreakPoints"] = {.needsUser = true, .run = RedeemStreakPoints};
  table["zorvosdk-questComplete"] = {.needsUser = true, .run = QuestComplete};
}

}  // namespace ServerFunctions
