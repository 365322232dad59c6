// The named server functions: what a call hands to its function, how a function refuses, and one registration
// function for each topic.
#pragma once

#include <nlohmann/json.hpp>

#include <QString>

#include <functional>
#include <map>
#include <optional>
#include <stdexcept>

#include "local/server/ServerContext.h"

/// A refusal, with the status names of callable functions: "INVALID_ARGUMENT", "PERMISSION_DENIED" and so on.
struct FunctionFailure : std::runtime_error {
  FunctionFailure(const char* status, const std::string& message) : std::runtime_error(message), status(status) {}

  const char* status;
};

/// One call of a function.
struct FunctionCall {
  using Json = nlohmann::ordered_json;

  ServerContext& server;
  /// The request's fields, "sig" among them; an object.
  const Json& data;
  /// The signed-in caller; set whenever the function needs a user.
  const std::optional<Account>& caller;

  /// The caller of a function that needs a user.
  const Account& User() const {
    if (!caller) throw FunctionFailure("UNAUTHENTICATED", "this function needs a signed-in user");
    return *caller;
  }
};

struct ServerFunction {
  /// Refused without a valid ID token.
  bool needsUser = true;
  std::function<nlohmann::ordered_json(const FunctionCall&)> run;
};

using FunctionTable = std::map<QString, ServerFunction>;

namespace ServerFunctions {

/// "zorvosdk-signInToLimitedAccount" and "zorvosdk-linkLimitedAccount".
void AddGuestAccountFunctions(FunctionTable& table);
/// "customAuthToken".
void AddAuthFunctions(FunctionTable& table);
/// "zorvosdk-userRewardConfig" and "zorvosdk-levelComplete".
void AddRewardFunctions(FunctionTable& table);
/// "zorvosdk-cashoutConfig", "userNotifiedOfCashout" and "zorvosdk-cancelLightningCashOut".
void AddCashoutFunctions(FunctionTable& table);
/// "zorvosdk-redeemZorvoPoints" and "handleVerificationCode_V2".
void AddRedeemFunctions(FunctionTable& table);
/// "recordFeedback".
void AddFeedbackFunctions(FunctionTable& table);
/// "zorvosdk-listAvatars".
void AddAvatarFunctions(FunctionTable& table);
/// "zorvosdk-registerProfile".
void AddProfileFunctions(FunctionTable& table);
void AddTermsFunctions(FunctionTable& table);
/// "requiresUpgrade".
void AddUpgradeFunctions(FunctionTable& table);
/// "getGameAdUnitIdList".
void AddAdFunctions(FunctionTable& table);
/// "xPromote_V2" and "getPolaroid_V3".
void AddPromotionFunctions(FunctionTable& table);
/// "zorvosdk-changeZorvoEmail", "deleteAccount" and "handleDeleteVerification".
void AddAccountFunctions(FunctionTable& table);
/// "zorvosdk-getCountries" and "zorvosdk-submitCountry".
void AddCountryFunctions(FunctionTable& table);

/// "zorvosdk-createReferral" and "zorvosdk-resolveBuid".
void AddReferralFunctions(FunctionTable& table);
/// "userFollowed" and "userNotifiedOfFollowReward".
void AddFollowFunctions(FunctionTable& table);
/// "redeemZorvoPointsGift" and "applyUniqueMultiplier".
void AddOfferFunctions(FunctionTable& table);
/// "zorvosdk-redeemStreakPoints" and "zorvosdk-questComplete".
void AddStreakFunctions(FunctionTable& table);

/// Every function of every topic.
FunctionTable All();

/// A text field of the request; empty when absent. Any other kind of value is refused.
QString TextField(const FunctionCall& call, const char* key);

}  // namespace ServerFunctions
