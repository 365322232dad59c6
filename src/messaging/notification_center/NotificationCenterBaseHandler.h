// The base of the notification centre's page actions, which its page asks for by message and by "msgcenter" link.
#pragma once

#include "engine/core/Json.h"
#include "messaging/links/ActionHandler.h"
#include "messaging/notification_center/NotificationCenterArgs.h"

class NotificationCenterBaseHandler : public ActionHandler {
 public:
  using ActionHandler::HandleAction;

  /// The link entry: only a "msgcenter" link that the centre's page posted, never one from another of the maker's
  /// games or from outside, which come with other arguments.
  Task<bool> Handle(DeepLinkInfo deepLink, EventArgsPtr args) override;

  /// The page's entry: a message whose "action" is this handler's. One without a usable action is logged.
  Task<bool> Handle(QString rawJsMessage, Json message, std::shared_ptr<const NotificationCenterArgs> ncArgs);

  virtual Task<bool> HandleAction(QString rawJsMessage, Json message,
                                  std::shared_ptr<const NotificationCenterArgs> args) = 0;
};
