/*
 * Wires the program together in one constructor. The members come first, in their declared order:
 * the locale, the platform, then the engine, so the body can already ask the platform for its
 * device and server address. The body then hands functions to the framework, links singletons,
 * registers scenes and resources, and subscribes work to the application's scene events.
 */
#include "app/App.h"

#include <QLocale>

#include "ads/mediator/AdMediator.h"
#include "app/Catalogue.h"
#include "backend/crash_keys/CrashReportKeys.h"
#include "backend/functions/CloudFunctions.h"
#include "backend/remote_config/RemoteConfig.h"
#include "backend/startup/BackendManager.h"
#include "backend/startup/Tracking.h"
#include "data/config/AppSettings.h"
#include "data/config/Constants.h"
#include "data/config/GameConfig.h"
#include "data/identifiers/UserTrackingManager.h"
#include "data/user_data/UserDataManager.h"
#include "devtools/menu/DeveloperMenu.h"
#include "devtools/menu/DeveloperTools.h"
#include "devtools/scenarios/DeviceTestScenarios.h"
#include "devtools/test_loops/TestLoops.h"
#include "engine/core/Console.h"
#include "engine/net/NetworkGate.h"
#include "framework/lifetime/RootSingleton.h"
#include "framework/logging/QueuedLogMessages.h"
#include "framework/threading/ThreadHelper.h"
#include "framework/time/TimeEx.h"
#include "game/lifecycle/SolitaireAdMediatorConfiguration.h"
#include "local/backend/LocalSisterAppAccount.h"
#include "shell/boot/LoadingHandler.h"
#include "shell/consent/PrivacyManager.h"
#include "shell/consent/TermsAgreement.h"
#include "shell/navigation/AppRedirect.h"
#include "ui/gestures/GyroShake.h"

namespace {

// A build that is not for iOS gets the Android identifier, whatever it runs on.
QString BundleIdentifier(const BuildSwitches& build) {
  using namespace Constants::GameUnique::APP_BUNDLE_ID;
  return build.isIos ? KELTRUM_SOLITAIRE_IOS : KELTRUM_SOLITAIRE_ANDROID;
}

/// The framework asks the features above it through these.
void ConnectFrameworkHooks() {
  // Must be a reference: functions set on a copy would be gone when this function ends. They are
  // stored here, not called, so an answer is worked out when the framework asks.
  auto& hooks = FrameworkHooks::Get();
  hooks.startedInBootScene = LoadingHandler::StartedInBootScene;
  hooks.isAnalyticsEnabled = Tracking::AnalyticsEnabled;
  hooks.isVerboseLoggingEnabled = RemoteConfig::IsVerboseLoggingOn;
  hooks.areTermsAgreed = TermsAgreement::AreTermsAgreed;
  // Asking must not make the manager, which the boot makes in its turn.
  hooks.isTrackingAllowed = [] { return PrivacyManager::IsCreated() && PrivacyManager::IsTrackingAllowed(); };
  hooks.canAskTrackingPermission = PrivacyManager::CanAskTrackingPermission;
  hooks.hasAttConsent = PrivacyManager::HasAttConsent;
  hooks.trackingStatus = [] { return EnumName(PrivacyManager::AppTrackingTransparencyAuthStatus()); };
  hooks.isTestScenario = TestLoops::IsTestScenario;
  hooks.shakeToggleState = GyroShake::ToggleState;
  hooks.levels = GameConfig::Levels;
  // The framework names a key by text; a text that matches no known key is reported on the console
  // and its value dropped.
  hooks.setCrashReportKey = [](const QString& key, const QString& value) {
    if (const auto known = ParseEnum<CrashReportKeys::Key>(key)) return CrashReportKeys::Set(*known, value);
    Console::Error("there is no crash report key " + key);
  };
}

}  // namespace

App::DefaultLocale::DefaultLocale() {
  // On a device set to German, a default `QLocale` would write 1.5 as 1,5; with this it keeps the
  // point.
  QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
}

App::App(const Settings& settings)
    : _platform(settings.profile, {.server = settings.server,
                                   .clock = settings.clock,
                                   .scenario = settings.scenario,
                                   .resultsFile = settings.resultsFile,
                                   .launchLink = settings.launchLink}),
      _engine({.identifier = BundleIdentifier(settings.build),
               .dataPath = settings.profile,
               .build = settings.build,
               .clock = settings.clock,
               .speaker = settings.speaker}) {
  Console::SetEnabled(settings.isVerbose);
  // Asked of the platform, not of `settings.server`, which is empty when the local server runs
  // inside the app.
  AppSettings::SetServerUrl(_platform.ServerUrl());
  // A sister app signs its requests as this app's gateway does.
  _platform.Device().SetAccountFactory([this](const QString& bundleId, const QString& folder) {
    // May run long after the constructor, through the captured `this`, so the App must stay in
    // place for as long as the device can ask for an account.
    return std::make_unique<LocalSisterAppAccount>(_platform.GetJournal(), folder, _platform.ServerUrl(), bundleId,
                                                   &CloudFunctions::InsertSignature);
  });
  // The device is captured by reference, so each question gets its present state.
  NetworkGate::SetIsOnline([&device = _platform.Device()] { return device.IsOnline(); });
  ConnectFrameworkHooks();
  // Whatever makes the player's data makes the identifiers that its requests carry.
  RootSingleton::Link<UserTrackingManager, UserDataManager>();
  // The backend is what readies analytics, so the queue that waits for it comes with it.
  RootSingleton::Link<ULog::QueuedLogMessages, BackendManager>();
  Catalogue::Register();
  DeviceTestScenarios::Register();
  DeveloperTools::Register();
  RootSingleton::Link<AppRedirect, RootSingleton>();
  RootSingleton::Link<SolitaireAdMediatorConfiguration, AdMediator>();
  // Only the functions are handed over here; they run when the application raises the event.
  Application::BeforeFirstScene.Subscribe(Constants::Prefs::SetFirstRunValue);
  Application::BeforeFirstScene.Subscribe(TimeEx::Install);
  Application::AfterFirstScene.Subscribe(ThreadHelper::Poller::EnsureCreated);
  Application::AfterFirstScene.Subscribe(DeveloperMenu::AttachOpener);
}
