/*
 * Reads the action from a page message and passes the message to the derived handler's
 * HandleAction only if IsThisAction accepts it; link events are refused with an exception.
 */
#include "messaging/referral/ReferralBaseHandler.h"

#include "framework/logging/ULog.h"
#include "messaging/chains/PageMessages.h"
#include "messaging/links/DeepLinkInfo.h"

Task<bool> ReferralBaseHandler::Handle(DeepLinkInfo, EventArgsPtr) {
  throw NotImplementedError("referral actions handle page messages only");
}

Task<bool> ReferralBaseHandler::Handle(QString rawJsMessage, Json message, std::shared_ptr<const ReferralArgs> ncArgs) {
  const auto action = PageMessages::ActionOf(message);
  if (!action) {
    ULog::LogError("'" + DeepLinkInfo::HideSecretsIn(rawJsMessage) + "' is not formatted correctly");
    co_return false;
  }
  // Another handler's action is an ordinary case, so it answers false without a log line.
  if (!IsThisAction(*action)) co_return false;
  co_return co_await HandleAction(std::move(rawJsMessage), std::move(message), std::move(ncArgs));
}
