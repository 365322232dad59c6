// The attribution SDK: started once with the app's token, it tracks the app's events with the attribution service,
// keeps a device id of its own, asks for the system's tracking permission and passes on deferred deep links. Its
// callbacks arrive on threads of its own, never on the main thread.
#pragma once

#include <QString>

#include <functional>

#include "engine/core/Json.h"
#include "platform/Service.h"

class Attribution : public Service<Attribution> {
 public:
  enum class Environment { Sandbox, Production };
  enum class LogLevel { Verbose, Error };

  /// One event for the attribution service, known there by its token.
  struct AttributionEvent {
    QString eventToken;
  };
  struct EventSuccess {
    QString eventToken;
    QString message;
    QString adid;
    QString callbackId;
    QString timestamp;
    Json jsonResponse = Json::object();
  };
  struct EventFailure {
    QString eventToken;
    QString message;
    QString adid;
    QString callbackId;
    QString timestamp;
    Json jsonResponse = Json::object();
    /// The SDK keeps the event and sends it again itself.
    bool willRetry = false;
  };

  /// The tracking permission's answers, as the system numbers them.
  enum TrackingStatus : int { kNotDetermined = 0, kRestricted = 1, kDenied = 2, kAuthorized = 3 };

  struct Config {
    QString appToken;
    Environment environment = Environment::Sandbox;
    LogLevel logLevel = LogLevel::Verbose;
    bool isSendingInBackground = false;
    /// Off: deferred links go to `deferredDeepLinkCallback` only, and the SDK opens none itself.
    bool isOpeningDeferredDeepLinks = false;
    std::function<void(EventSuccess)> eventSuccessCallback;
    std::function<void(EventFailure)> eventFailureCallback;
    std::function<void(QString)> deferredDeepLinkCallback;
    QString facebookAppId;
    /// Empty for none.
    QString externalDeviceId;
    int attConsentWaitingIntervalSeconds = 0;
  };

  /// Once; the callbacks of the configuration hold from then on.
  virtual void InitSdk(const Config& config) = 0;
  /// Switched off, it sends nothing and answers no event.
  virtual void Disable() = 0;
  virtual void Enable() = 0;
  virtual void IsEnabled(std::function<void(bool)> answer) = 0;
  /// The device id that the service knows this installation by; empty when it has none.
  virtual void GetAdid(std::function<void(QString)> answer) = 0;
  /// The outcome reaches the configuration's success or failure callback.
  virtual void TrackEvent(const AttributionEvent& event) = 0;
  /// Shows the system's tracking question, then answers with a `TrackingStatus`, or another number.
  virtual void RequestAppTrackingAuthorization(std::function<void(int)> answer) = 0;
};
