// Whether tracking is allowed, and the code that waits until it is.
#pragma once

#include "framework/lifetime/Singleton.h"

class PrivacyManager : public Singleton<PrivacyManager> {
  Q_OBJECT
  QML_ELEMENT

 public:
  /// Makes the manager when missing.
  static bool IsTrackingAllowed();
  /// Runs the action at once when tracking is allowed, else once when it becomes so.
  static void WhenTrackingAllowed(std::function<void()> action);
};
