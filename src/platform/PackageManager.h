// The system's package manager, as far as starting another installed app goes.
#pragma once

#include <QString>

#include <memory>

#include "platform/Service.h"

class PackageManager : public Service<PackageManager> {
 public:
  /// The system's means of starting one installed app. It holds a system object until it is destroyed.
  class LaunchIntent {
   public:
    virtual ~LaunchIntent() = default;
    /// Brings that app to the front, which takes the focus from this one.
    virtual void Start() = 0;
  };

  /// Looks the package up among the installed apps: null when none has that identifier. Throws when the system
  /// refuses to say.
  virtual std::unique_ptr<LaunchIntent> GetLaunchIntentForPackage(const QString& packageName) = 0;
};
