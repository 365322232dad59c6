/*
 * A link that fails either check is answered with false before any action runs, while a match gets
 * the answer of `HandleAction`, so it can still end in false.
 */
#include "messaging/links/ActionHandler.h"

#include "engine/core/Console.h"

Task<bool> ActionHandler::Handle(DeepLinkInfo deepLink, EventArgsPtr args) {
  if (!deepLink.TargetsSelf()) co_return false;
  const QString host = deepLink.Host().toLower();
  Console::Log("ActionHandler: action " + host + " -> checking against " + ActionName().toLower());
  if (!IsThisAction(host)) co_return false;
  co_return co_await HandleAction(std::move(deepLink), std::move(args));
}

bool ActionHandler::IsThisAction(const QString& action) const {
  return action.compare(ActionName(), Qt::CaseInsensitive) == 0;
}
