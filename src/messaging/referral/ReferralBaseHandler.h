// The base of the referral page's actions, which that page asks for by message only.
#pragma once

#include "engine/core/Json.h"
#include "messaging/links/ActionHandler.h"
#include "messaging/referral/ReferralArgs.h"

class ReferralBaseHandler : public ActionHandler {
 public:
  static constexpr auto kREFERRAL_ACTION_KEY = "action";

  using ActionHandler::HandleAction;

  /// Referral actions take no links: throws `NotImplementedError`.
  Task<bool> Handle(DeepLinkInfo deepLink, EventArgsPtr args) override;
  /// The page's entry: a message whose "action" is this handler's. One without a usable action is logged.
  Task<bool> Handle(QString rawJsMessage, Json message, std::shared_ptr<const ReferralArgs> ncArgs);

  virtual Task<bool> HandleAction(QString rawJsMessage, Json message, std::shared_ptr<const ReferralArgs> args) = 0;
};
