// Shows what a test push carried, key by key, so that a push can be checked end to end on a phone.
#pragma once

#include <QQmlEngine>

#include "messaging/push_actions/NotificationActionHandler.h"

class TestActionHandler : public NotificationActionHandler {
  Q_OBJECT
  QML_ELEMENT

 public:
  QString Action() const override { return "testAction"; }
  Task<bool> HandleAction(NotificationEventData data, EventArgsPtr args) override;

  /// The action, then one "key=value" line a payload entry, in payload order.
  QString Describe(const NotificationEventData& data) const;
};
