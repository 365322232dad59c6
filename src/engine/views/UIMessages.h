// App-wide UI messages. A message is only a name, and every listener receives every message.
#pragma once

#include "engine/core/Event.h"

namespace UIMessages {

inline Event<const QString&> Received;

inline void Send(const QString& message) {
  Received.Raise(message);
}

}  // namespace UIMessages
