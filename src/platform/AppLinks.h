// The links that the system hands to the app: the one that started it, and those activated while it runs.
#pragma once

#include <QString>

#include "engine/core/Event.h"
#include "platform/Service.h"

/// Main thread only.
class AppLinks : public Service<AppLinks> {
 public:
  /// Raised in a later frame for each link that the system hands to the running app, in the order they came. The
  /// system keeps the newest link that came while nobody listened, and raises it in the frame after the first listener
  /// subscribed.
  Event<QString> LinkActivated;

  /// The link that started this process; empty when it was started without one.
  virtual QString LaunchLink() const = 0;
};
