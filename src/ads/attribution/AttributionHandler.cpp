/*
 * Starts the attribution SDK after consent and carries its answers back to the app. The start is
 * one chain: terms agreed, tracking identifiers ready, config built, SDK initialised, waiting
 * observers released. The SDK's callbacks are static functions that hand over to the main thread
 * before they change shared state or raise an event. The ready flag, the device id and the waiting
 * observers are static, so other classes can register before a handler object exists.
 */
#include "ads/attribution/AttributionHandler.h"

#include "data/config/AppSettings.h"
#include "data/config/GameConfig.h"
#include "data/identifiers/UserTrackingManager.h"
#include "devtools/test_loops/TestLoops.h"
#include "engine/Application.h"
#include "engine/core/Console.h"
#include "framework/environment/EnvironmentHelper.h"
#include "framework/tasks/TaskExtensions.h"
#include "framework/threading/ThreadHelper.h"
#include "messaging/links/DeepLinkInfo.h"
#include "messaging/links/DeepLinkManager.h"
#include "platform/AdNetworkSettings.h"
#include "shell/consent/TermsAgreement.h"

QString AttributionHandlerFactory::ResourcePath() const {
  return AttributionHandler::kRESOURCE_PATH;
}

const ULogPrefixer& AttributionHandler::Log() {
  static const auto log = ULogPrefixer::Get<AttributionHandler>();
  return log;
}

std::vector<AttributionHandler::Observer>& AttributionHandler::TrackingStatusObservers() {
  // Built on first use, so an early registration does not depend on the order in which static
  // objects are initialised.
  static std::vector<Observer> observers;
  return observers;
}

void AttributionHandler::OnCreate() {
  Singleton::OnCreate();
  // Without this return, an instance that was not initialised would also register for the terms
  // and start the SDK.
  if (!WasInitialized()) return;

  TermsAgreement::AgreedImmediate(this, [this] {
    Log().LogVerbose("terms agreed; starting the attribution SDK");
    // Nothing awaits the start, so its exceptions end in this logger. One thrown before the final
    // dispatch leaves the handler not ready, with the observers still queued.
    TaskExtensions::FireAndForget(InitializeAsync(false), [](const std::exception_ptr& error) {
      Log().Log(error, "AttributionHandler:InitializeAsync");
    });
  });
  if (TermsAgreement::AreTermsAgreed()) return;
  Log().Log("the attribution SDK waits for the terms agreement");
  // Nothing may reach the service before the player has agreed.
  Attribution::Get().Disable();
}

Task<> AttributionHandler::InitializeAsync(bool sendInBackground) {
  const bool isTestScenario = TestLoops::IsTestScenario();
  // All three conditions must hold. A release build outside staging that runs a test scenario
  // gives true && true && false, so it reports to the sandbox with verbose logging.
  const bool isProduction = !Application::Build().isDebug && !EnvironmentHelper::IsStaging() && !isTestScenario;
  if (isTestScenario) Log().Log("starting the attribution SDK in a test scenario");
  Log().Log(isProduction ? "PRODUCTION" : "SANDBOX");

  try {
    // The wait comes before the config because the config reads the device GUID. Cancellation ends
    // the start here: InitSdk is not called, the ready flag stays false and the observers keep
    // waiting. Other exceptions pass this catch and reach the logger in OnCreate.
    co_await UserTrackingManager::Instance()->WaitForReadyAsync();
  } catch (const CancelledError&) {
    Console::Warning("AttributionHandler: the tracking identifiers are not ready; the SDK's start is cancelled");
    co_return;
  }

  _environment = isProduction ? Attribution::Environment::Production : Attribution::Environment::Sandbox;
  _logLevel = isProduction ? Attribution::LogLevel::Error : Attribution::LogLevel::Verbose;
  // The SDK is told not to open deferred links itself; they arrive at OnDeferredDeepLink, and the
  // app's own router handles them.
  const Attribution::Config config{.appToken = GameConfig::AttributionAppToken(),
                                   .environment = _environment,
                                   .logLevel = _logLevel,
                                   .isSendingInBackground = sendInBackground,
                                   .isOpeningDeferredDeepLinks = false,
                                   .eventSuccessCallback = &EventSuccessDelegate,
                                   .eventFailureCallback = &EventFailureDelegate,
                                   .deferredDeepLinkCallback = &OnDeferredDeepLink,
                                   .facebookAppId = GetAppId(),
                                   .externalDeviceId = UserTrackingManager::ZorvoDeviceGuid(),
                                   .attConsentWaitingIntervalSeconds = kATT_CONSENT_WAITING_INTERVAL_SECONDS};
  Console::Log(Format("AttributionHandler: environment {0}, log level {1}", isProduction ? "production" : "sandbox",
                      isProduction ? "error" : "verbose"));
  // An empty GUID is reported but does not stop the start.
  if (config.externalDeviceId.isEmpty()) {
    Log().LogError("cannot set the external device id: the cross-app device GUID is empty");
  }

  Attribution& sdk = Attribution::Get();
  sdk.InitSdk(config);
  // The id arrives by callback and is then queued, so AttributionId() may still be empty of any
  // value when the observers below run.
  sdk.GetAdid([](QString adid) { ThreadHelper::QueueForMainThread([adid] { OnAttributionIdReceived(adid); }); });
  // Undoes the Disable that OnCreate made while the terms were pending. An SDK that is already
  // enabled is left alone.
  sdk.IsEnabled([](bool isEnabled) {
    if (!isEnabled) ThreadHelper::QueueForMainThread([] { Attribution::Get().Enable(); });
  });
  // Last, because a released observer may track events straight away and needs an initialised SDK
  // for that.
  DispatchAttributionInitializedEvent();
}

QString AttributionHandler::GetAppId() {
  const QString gameName = GameConfig::GameName();
  // The first app with a matching label wins. Without a match the result is an empty string, with
  // a warning everywhere but in production.
  for (const AppSettings::NetworkApp& app : AppSettings::AdNetworkApps()) {
    if (app.label == gameName) return app.appId;
  }
  if (!EnvironmentHelper::IsProduction()) {
    Console::Warning("AttributionHandler: the ad network's settings have no app id for " + gameName);
  }
  return {};
}

void AttributionHandler::OnAttributionIdReceived(const QString& adid) {
  if (adid.isEmpty()) Log().LogError("the attribution SDK has no device id");
  // An empty id is stored too, so the optional holds a value in either case and the dereference
  // below is valid.
  _attributionId = adid;
  Log().Log("attribution id: " + *_attributionId);
}

void AttributionHandler::OnAttributionStarted(Owner owner, std::function<void()> observer) {
  // On this path the observer runs inside the call and the owner is not consulted. A caller must
  // therefore finish its own setup first, as DownFunnelEventHandler does by loading its stored
  // lists before it registers.
  if (_isReady) return observer();
  TrackingStatusObservers().push_back({std::move(owner), std::move(observer)});
}

void AttributionHandler::DispatchAttributionInitializedEvent() {
  // Set before the loop, so an observer that registers another one gets it run at once instead of
  // queued in a list that is not dispatched again.
  _isReady = true;
  // The list is emptied before the first call, so an observer runs at most once. If one throws,
  // those after it are dropped, not kept for later.
  for (const Observer& waiting : std::exchange(TrackingStatusObservers(), {})) {
    if (waiting.observer && !waiting.owner.IsGone()) waiting.observer();
  }
}

void AttributionHandler::TrackEvent(const Attribution::AttributionEvent& event) {
  Attribution::Get().TrackEvent(event);
}

void AttributionHandler::EventSuccessDelegate(Attribution::EventSuccess success) {
  Console::Log("AttributionHandler: event tracked: " + success.eventToken);
  // The log line above reads the token first, since this capture moves the whole report away.
  ThreadHelper::RunOnMainThread([success = std::move(success)] { OnEventSuccess.Raise(success); });
}

void AttributionHandler::EventFailureDelegate(Attribution::EventFailure failure) {
  Console::Log(Format("AttributionHandler: event failed: {0}: {1}", failure.eventToken, failure.message));
  ThreadHelper::RunOnMainThread([failure = std::move(failure)] { OnEventFailure.Raise(failure); });
}

void AttributionHandler::AskForTrackingPermission() {
  Attribution::Get().RequestAppTrackingAuthorization(&OnTrackingStatusReceived);
}

void AttributionHandler::OnTrackingStatusReceived(int status) {
  // Only an authorised answer changes the ad network's setting, and it is handed over before the
  // closing event. Every status, unknown ones included, reaches that event.
  switch (status) {
    case Attribution::kNotDetermined:
      Console::Log("AttributionHandler: user has not been asked for app tracking");
      break;
    case Attribution::kRestricted:
      Console::Log("AttributionHandler: user is not allowing app tracking in the device settings");
      break;
    case Attribution::kDenied: Console::Log("AttributionHandler: user does not consent to app tracking"); break;
    case Attribution::kAuthorized:
      Console::Log("AttributionHandler: user consents to app tracking");
      ThreadHelper::RunOnMainThread([] { AdNetworkSettings::Get().SetAdvertiserTrackingEnabled(true); });
      break;
    default: break;
  }
  Console::Log("User selected option in popup window");
  ThreadHelper::RunOnMainThread([] { OnUserClosedAttDialog.Raise(); });
}

void AttributionHandler::OnDeferredDeepLink(QString link) {
  // The link is captured by copy, because the queued call can run after this function has
  // returned.
  ThreadHelper::QueueForMainThread([link] { ProcessDeferredDeepLink(link); });
}

void AttributionHandler::ProcessDeferredDeepLink(const QString& link) {
  // The logs get only this form of the link; the full link goes to the router alone.
  const QString shown = DeepLinkInfo::ForLog(link);
  Log().LogWarning("OnDeferredDeepLink: '" + shown + "'");
  // Asked before Instance(), which would otherwise make a router during shutdown.
  if (DeepLinkManager::IsShuttingDown()) {
    return Log().LogWarning("the link router did not process the deferred link '" + shown + "'");
  }
  // The first deferred link makes the router, if the dashboard has not yet.
  DeepLinkManager::Instance()->ProcessExternalDeepLinkAsync(link).OnFinished(
      Owner::App(), [shown](const Task<bool>& done) {
        // Success is tested first, so the result is read only from a task that has one. A failed
        // task and a refused link end in the same warning.
        if (!done.Succeeded() || !done.Result()) {
          Log().LogWarning("the link router did not process the deferred link '" + shown + "'");
        }
      });
}

#include "moc_AttributionHandler.cpp"
