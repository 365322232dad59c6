// What the framework asks of the features above it. Each answer starts as the right one for "it has not started yet".
#pragma once

#include <QString>

#include <functional>

#include "engine/core/Event.h"

/// A feature replaces its own entries. Main thread only.
struct FrameworkHooks {
  static FrameworkHooks& Get() {
    static FrameworkHooks hooks;
    return hooks;
  }

  std::function<bool()> startedInBootScene = [] { return true; };
  std::function<bool()> isBackendCreated = [] { return false; };
  std::function<bool()> isAnalyticsEnabled = [] { return false; };
  /// True only once the remote settings exist, have been fetched, and have "enable_verbose_logging" on.
  std::function<bool()> isVerboseLoggingEnabled = [] { return false; };

  std::function<bool()> areTermsAgreed = [] { return false; };
  std::function<bool()> isTrackingAllowed = [] { return false; };
  std::function<bool()> canAskTrackingPermission = [] { return true; };
  std::function<bool()> hasAttConsent = [] { return true; };
  /// The name of the tracking authorisation status, as the app and as the attribution service see it.
  std::function<QString()> trackingStatus = [] { return "StatusNotDetermined"; };
  std::function<QString()> attributionTrackingStatus = [] { return "StatusNotDetermined"; };

  std::function<bool()> isTestScenario = [] { return false; };
  /// Before sign-in the player is a guest, and guests count as authenticated.
  std::function<bool()> isUserAuthenticated = [] { return true; };
  std::function<bool()> isLimitedAccount = [] { return true; };
  std::function<bool()> shakeToggleState = [] { return false; };
  std::function<bool()> isTablet = [] { return false; };
  std::function<void(const QString& key, const QString& value)> setCrashReportKey = [](auto&&...) {};

  /// After the last numbered level, play loops back to `levelOffset`.
  struct Levels {
    bool hasLevels = false;
    int numLevels = 100;
    int levelOffset = 30;
  };
  std::function<Levels()> levels = [] { return Levels(); };

  /// A feature raises these along with its own event of the same meaning.
  Event<> identityChanged;
  Event<> shakeToggleChanged;
  Event<> userRewardConfigUpdated;
  Event<> remoteConfigBecameReady;
};
