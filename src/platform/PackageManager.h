// The system's package manager, as far as starting another installed app, or handing it a link, goes.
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
  /// Hands `link` to the app of that package to view, which takes the focus from this one; any app that claims the
  /// link when `packageName` is empty. Throws when no such app takes it.
  virtual void StartViewActivity(const QString& link, const QString& packageName) = 0;
};
