/*
 * Picks the running game's token at creation and, on firing, passes it to the milestone handler
 * before telling its listeners.
 */
#include "ads/attribution/DownFunnelEvent.h"

#include "ads/attribution/DownFunnelEventHandler.h"
#include "data/config/GameConfig.h"
#include "engine/core/Console.h"

void DownFunnelEvent::OnCreate() {
  const QString gameName = GameConfig::GameName();
  _eventToken = QString();
  for (const QVariant& pair : std::as_const(eventTokens)) {
    const QVariantMap entry = pair.toMap();
    if (entry.value("gameName").toString() == gameName) {
      _eventToken = entry.value("eventToken").toString();
      break;
    }
  }
  // The state is kept per type and token: a CashoutTracker with token "abc" uses
  // "CashoutTracker_abc". The token must therefore be chosen first.
  _prefsKey = QString(metaObject()->className()) + "_" + _eventToken;
  _log = ULogPrefixer::Get(_prefsKey);
  if (HaveTokenForCurrentGame()) Console::Log(_prefsKey + ": awake");
}

void DownFunnelEvent::OnDestroy() {
  if (HaveTokenForCurrentGame()) Console::Log(_prefsKey + ": destroyed");
}

void DownFunnelEvent::Trigger() {
  Log().LogVerbose("triggered");
  DownFunnelEventHandler::Instance()->SendEvent(_eventToken);
  OnTriggered.Raise(*this);
}

#include "moc_DownFunnelEvent.cpp"
