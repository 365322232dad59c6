// Runs the attribution SDK for the app: starts it once the terms are agreed, keeps its device id, hands it the
// milestone events and passes their outcomes back on the main thread, asks for the tracking permission, and passes
// deferred deep links on.
#pragma once

#include "engine/core/Event.h"
#include "framework/lifetime/Singleton.h"
#include "framework/logging/ULogPrefixer.h"
#include "platform/Attribution.h"

class AttributionHandler;

/// Makes the handler from its template.
class AttributionHandlerFactory : public FromResourcesFolderFactory<AttributionHandler> {
 protected:
  QString ResourcePath() const override;
};

/// The SDK's callbacks arrive on its own threads; everything here is touched on the main thread only.
class AttributionHandler : public Singleton<AttributionHandler, AttributionHandlerFactory> {
  Q_OBJECT
  QML_ELEMENT

 public:
  static constexpr auto kRESOURCE_PATH = "Prefabs/AttributionHandler";
  static constexpr int kATT_CONSENT_WAITING_INTERVAL_SECONDS = 120;

  /// Once the SDK has started; it stays so for the run.
  static bool IsReady() { return _isReady; }
  /// The SDK's device id: none until the SDK has answered, then that id, or empty when it has none.
  static const std::optional<QString>& AttributionId() { return _attributionId; }

  /// Runs the observer at once when the SDK has started, else once when it does, unless its owner is gone by then.
  static void OnAttributionStarted(Owner owner, std::function<void()> observer);
  static void TrackEvent(const Attribution::AttributionEvent& event);
  /// The system's tracking question; `OnUserClosedAttDialog` follows its answer.
  static void AskForTrackingPermission();

  /// Each on the main thread.
  static inline Event<> OnUserClosedAttDialog;
  static inline Event<const Attribution::EventSuccess&> OnEventSuccess;
  static inline Event<const Attribution::EventFailure&> OnEventFailure;

  /// Given to the SDK, and called on its threads.
  static void EventSuccessDelegate(Attribution::EventSuccess success);
  static void EventFailureDelegate(Attribution::EventFailure failure);
  static void OnDeferredDeepLink(QString link);

 protected:
  void OnCreate() override;

 private:
  struct Observer {
    Owner owner;
    std::function<void()> observer;
  };

  static const ULogPrefixer& Log();
  static std::vector<Observer>& TrackingStatusObservers();
  /// The Facebook app id under this game's label in the ad network's settings, or empty.
  static QString GetAppId();
  static void OnAttributionIdReceived(const QString& adid);
  static void OnTrackingStatusReceived(int status);
  /// An observer that fails stops the ones after it.
  static void DispatchAttributionInitializedEvent();
  static void ProcessDeferredDeepLink(const QString& link);

  Task<> InitializeAsync(bool sendInBackground);

  Attribution::Environment _environment = Attribution::Environment::Sandbox;
  Attribution::LogLevel _logLevel = Attribution::LogLevel::Verbose;

  static inline bool _isReady = false;
  static inline std::optional<QString> _attributionId;
};
