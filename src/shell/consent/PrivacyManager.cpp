/*
 * Keeps one static flag and a list of actions that wait for it. OnCreate works the flag out and
 * hooks up the events that may change it: the terms agreement and, off Android, the closed
 * tracking dialog and the mediation SDK's start. The handlers set the flag before Dispatch runs
 * the waiting actions, so an action that asks IsTrackingAllowed sees the new value.
 */
#include "shell/consent/PrivacyManager.h"

#include "ads/attribution/AttributionHandler.h"
#include "devtools/test_loops/TestLoops.h"
#include "framework/environment/EnvironmentHelper.h"
#include "framework/logging/ULog.h"
#include "platform/AdMediation.h"
#include "shell/consent/TermsAgreement.h"

bool PrivacyManager::IsTrackingAllowed() {
  EnsureCreated();
  return _isTrackingAllowed;
}

void PrivacyManager::WhenTrackingAllowed(std::function<void()> action) {
  WhenTrackingAllowed(Owner::App(), std::move(action));
}

void PrivacyManager::WhenTrackingAllowed(Owner owner, std::function<void()> action) {
  // On this path the owner is not checked and an exception reaches the caller; for a queued
  // action, Dispatch takes care of both.
  if (IsTrackingAllowed()) return action();
  TrackingStatusObservers().push_back({std::move(owner), std::move(action)});
}

PrivacyManager::ATTAuthStatusCode PrivacyManager::AppTrackingTransparencyAuthStatus() {
  return TermsAgreement::AreTermsAgreed() ? ATTAuthStatusCode::StatusAuthorized
                                          : ATTAuthStatusCode::StatusNotDetermined;
}

std::vector<PrivacyManager::Observer>& PrivacyManager::TrackingStatusObservers() {
  static std::vector<Observer> observers;
  return observers;
}

bool PrivacyManager::IsTrackingConditionMet() {
  // A test loop counts as met whatever the stored terms record says.
  return TestLoops::IsTestScenario() || (TermsAgreement::AreTermsAgreed() &&
                                         AppTrackingTransparencyAuthStatus() == ATTAuthStatusCode::StatusAuthorized);
}

void PrivacyManager::Dispatch() {
  // The list is emptied before the first action runs, so each entry runs at most once, and an
  // action may register new ones without disturbing this loop.
  for (const Observer& observer : std::exchange(TrackingStatusObservers(), {})) {
    if (!observer.action || observer.owner.IsGone()) continue;
    // One broken observer must not keep tracking from those that come after it.
    try {
      observer.action();
    } catch (...) {
      ULog::Log(std::current_exception(), "PrivacyManager:WhenTrackingAllowed", false, true);
    }
  }
}

void PrivacyManager::OnCreate() {
  if (!Application::IsPlaying()) return Console::Log("PrivacyManager: not initializing -- app isn't running");
  Singleton::OnCreate();
  if (!WasInitialized()) return;

  // The flag is static and outlives an instance, so a new one must not start from its
  // predecessor's answer.
  _isTrackingAllowed = false;
  if (EnvironmentHelper::IsAndroid()) {
    // When the terms are agreed already, this runs the lambda inside OnCreate; otherwise the
    // lambda waits in the list of TermsAgreement.
    TermsAgreement::AgreedImmediate(this, [] {
      _isTrackingAllowed = true;
      Dispatch();
    });
  } else {
    TermsAgreement::AgreedImmediate(this, [] {
      _isTrackingAllowed = IsTrackingConditionMet();
      if (_isTrackingAllowed) Dispatch();
    });
    _isTrackingAllowed = IsTrackingConditionMet();
    // Otherwise the system's permission dialog, which the attribution service shows, and the mediation SDK's start
    // decide, through the two handlers below.
    if (!_isTrackingAllowed) {
      AttributionHandler::OnUserClosedAttDialog.Subscribe(this, &PrivacyManager::OnUserClosedAttDialogFromAttribution);
      AdMediation::Get().SdkInitialized.Subscribe(
          Owner(_mediationStart.Token(), this),
          [this](const AdMediation::SdkConfiguration&) { OnMediationSdkInitialized(); });
    }
  }
  // A lambda that ran above has emptied the list already, and then this does nothing.
  if (_isTrackingAllowed && !TrackingStatusObservers().empty()) Dispatch();
}

void PrivacyManager::OnMediationSdkInitialized() {
  // Ends the subscription first, so that a repeated start event does not come back here.
  _mediationStart.Cancel();
  _isTrackingAllowed = IsTrackingConditionMet();
  if (_isTrackingAllowed) {
    ULog::Log("PrivacyManager: user consents to tracking");
    return Dispatch();
  }
  switch (AppTrackingTransparencyAuthStatus()) {
    case ATTAuthStatusCode::StatusRestricted:
    case ATTAuthStatusCode::StatusDenied: ULog::Log("PrivacyManager: user has denied tracking permission"); break;
    case ATTAuthStatusCode::StatusNotDetermined:
      ULog::LogWarning("PrivacyManager: tracking permission undetermined");
      break;
    case ATTAuthStatusCode::StatusAuthorized:
      ULog::LogError("ATTAuthStatusCode.StatusAuthorized is unexpected here: tracking should be allowed");
      return Dispatch();
  }
  TrackingStatusObservers().clear();
}

void PrivacyManager::OnUserClosedAttDialogFromAttribution() {
  AttributionHandler::OnUserClosedAttDialog.Unsubscribe(this, &PrivacyManager::OnUserClosedAttDialogFromAttribution);
  _isTrackingAllowed = IsTrackingConditionMet();
  if (_isTrackingAllowed) Dispatch();
}

#include "moc_PrivacyManager.cpp"
