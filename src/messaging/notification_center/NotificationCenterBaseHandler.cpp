/*
 * Filters what reaches a page action: the link entry and the message entry each answer false for
 * what is not theirs, and pass the rest on.
 */
#include "messaging/notification_center/NotificationCenterBaseHandler.h"

#include "engine/core/Console.h"
#include "framework/logging/ULog.h"
#include "messaging/chains/PageMessages.h"
#include "messaging/links/DeepLinkInfo.h"

Task<bool> NotificationCenterBaseHandler::Handle(DeepLinkInfo deepLink, EventArgsPtr args) {
  // Null arguments fail this cast just as those of another event do, and neither gets as far as
  // the log.
  if (!std::dynamic_pointer_cast<const NotificationCenterArgs>(args)) co_return false;
  if (deepLink.SourceWasOtherGame() || deepLink.LinkUri().scheme().compare("msgcenter", Qt::CaseInsensitive) != 0) {
    Console::Log("NotificationCenterActionHandler: not handling " + deepLink.ToLogString());
    co_return false;
  }
  co_return co_await ActionHandler::Handle(std::move(deepLink), std::move(args));
}

Task<bool> NotificationCenterBaseHandler::Handle(QString rawJsMessage, Json message,
                                                 std::shared_ptr<const NotificationCenterArgs> ncArgs) {
  const auto action = PageMessages::ActionOf(message);
  if (!action) {
    ULog::LogError("'" + DeepLinkInfo::HideSecretsIn(rawJsMessage) + "' is not formatted correctly");
    co_return false;
  }
  // Another handler's action is an ordinary miss, so it goes unlogged.
  if (!IsThisAction(*action)) co_return false;
  co_return co_await HandleAction(std::move(rawJsMessage), std::move(message), std::move(ncArgs));
}
