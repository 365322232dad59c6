// The hosted backend suite as a whole: its check of its own dependencies, and its default app.
#pragma once

#include "engine/tasks/Task.h"
#include "platform/AuthService.h"
#include "platform/FunctionsService.h"
#include "platform/RemoteConfigService.h"

/// The services of one configured backend app.
class BackendApp {
 public:
  virtual ~BackendApp() = default;

  virtual AuthService& Auth() = 0;
  virtual FunctionsService& Functions() = 0;
  virtual RemoteConfigService& RemoteConfig() = 0;
};

class BackendSdk : public Service<BackendSdk> {
 public:
  enum class DependencyStatus {
    Available,
    UnavailableDisabled,
    UnavailableInvalid,
    UnavailableMissing,
    UnavailableOther
  };

  /// Answers in a later frame.
  virtual Task<DependencyStatus> CheckAndFixDependenciesAsync() = 0;
  /// Null when the suite was not configured.
  virtual BackendApp* DefaultApp() = 0;
};
