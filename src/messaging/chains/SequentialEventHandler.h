// One handler of an ordered handler chain: it takes an event, or passes it on to the next handler.
#pragma once

#include <QObject>

#include "engine/tasks/Task.h"
#include "messaging/chains/EventArgs.h"

/// A configuration object that every walk shares, so it keeps no state between events.
template <class TEvent>
class SequentialEventHandler : public QObject {
 public:
  using Event = TEvent;

  /// True when this handler took the event, which ends the walk.
  virtual Task<bool> Handle(TEvent data, EventArgsPtr args) = 0;
};
