// Calls one of its listeners, drawn at random, each time it is triggered.
#pragma once

#include <QJSValue>

#include "engine/scene/Component.h"

/// `events` is a list of functions set in QML; an entry that is not a function is drawn like any other and calls
/// nothing.
class RandomizedEvent : public Component {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QJSValue events READ Events WRITE SetEvents)

 public:
  QJSValue events;

  QJSValue Events() const { return events; }
  void SetEvents(const QJSValue& list) { events = list; }

  Q_INVOKABLE void TriggerRandomEvent();
};
