// Hands a stand-in's notifications to the app in a later frame, never inside the call that caused them, and on the
// engine's clock. While the app is paused no frame runs, so what falls due meanwhile arrives once it runs again.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Registration.h"

class LaterFrames {
 public:
  /// After `seconds` of real time, in the order of posting among those due in the same frame.
  void Post(double seconds, std::function<void()> work);
  /// Drops everything that has not run yet.
  void Clear() { _pending.clear(); }

 private:
  struct Pending {
    std::shared_ptr<bool> hasRun;
    Registration registration;
  };

  std::vector<Pending> _pending;
};
