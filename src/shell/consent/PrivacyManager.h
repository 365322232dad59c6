// Whether tracking is allowed, and the code that waits until it is.
#pragma once

#include "engine/tasks/Cancellation.h"
#include "framework/lifetime/Singleton.h"

/// On Android tracking is allowed exactly once the terms are agreed. On iOS it also takes the system's tracking
/// permission, which the attribution service asks for.
class PrivacyManager : public Singleton<PrivacyManager> {
  Q_OBJECT
  QML_ELEMENT

 public:
  enum class ATTAuthStatusCode { StatusNotDetermined, StatusRestricted, StatusDenied, StatusAuthorized };
  Q_ENUM(ATTAuthStatusCode)

  /// Makes the manager when missing.
  static bool IsTrackingAllowed();
  /// Runs the action at once when tracking is allowed, else once when it becomes so, unless its owner is gone by
  /// then. Makes the manager when missing.
  static void WhenTrackingAllowed(std::function<void()> action);
  static void WhenTrackingAllowed(Owner owner, std::function<void()> action);

  /// The system's own status is not read: agreeing to the terms stands for it.
  static ATTAuthStatusCode AppTrackingTransparencyAuthStatus();
  static bool HasAttConsent() { return true; }
  static bool CanAskTrackingPermission() { return true; }
  static bool IsRunningOnMac() { return false; }

  /// iOS only: the ad mediation SDK has started, or the system's permission dialog has closed.
  void OnMediationSdkInitialized();
  /// Ends the one-shot wait for the mediation SDK's start.
  CancellationSource _mediationStart;
  void OnUserClosedAttDialogFromAttribution();

 protected:
  void OnCreate() override;

 private:
  struct Observer {
    Owner owner;
    std::function<void()> action;
  };

  static std::vector<Observer>& TrackingStatusObservers();
  /// A failing observer is logged, and the others still run.
  static void Dispatch();
  static bool IsTrackingConditionMet();

  static inline bool _isTrackingAllowed = false;
};
