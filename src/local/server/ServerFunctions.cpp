#include "local/server/ServerFunctions.h"

namespace ServerFunctions {

FunctionTable All() {
  FunctionTable table;
  AddGuestAccountFunctions(table);
  AddAuthFunctions(table);
  AddRewardFunctions(table);
  AddCashoutFunctions(table);
  AddRedeemFunctions(table);
  AddFeedbackFunctions(table);
  AddAvatarFunctions(table);
  AddProfileFunctions(table);
  AddTermsFunctions(table);
  AddUpgradeFunctions(table);
  AddAdFunctions(table);
  AddPromotionFunctions(table);
  AddAccountFunctions(table);
  AddCountryFunctions(table);
  AddReferralFunctions(table);
  AddFollowFunctions(table);
  AddOfferFunctions(table);
  AddStreakFunctions(table);
  return table;
}

QString TextField(const FunctionCall& call, const char* key) {
  const auto found = call.data.find(key);
  if (found == call.data.end() || found->is_null()) return {};
  if (!found->is_string()) throw FunctionFailure("INVALID_ARGUMENT", std::string(key) + " must be a text");
  return QString::fromStdString(found->get<std::string>());
}

}  // namespace ServerFunctions
