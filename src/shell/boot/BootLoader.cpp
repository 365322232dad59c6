/*
 * Runs the start-up as one coroutine, Boot, spread over many frames. It notes the scene's root
 * items, takes the service table row by row through Initialize, frees memory and loads the splash
 * beside its own scene. OnSplashLoaded then makes the splash active, moves over the roots that
 * appeared in the meantime and unloads the boot scene. A service that fails is logged and does not
 * stop the ones after it.
 */
#include "shell/boot/BootLoader.h"

#include "ads/attribution/AttributionHandler.h"
#include "ads/mediator/AdMediator.h"
#include "backend/startup/BackendManager.h"
#include "data/identifiers/UserTrackingManager.h"
#include "data/user_data/UserDataManager.h"
#include "devtools/test_loops/TestLoops.h"
#include "engine/Application.h"
#include "engine/core/Console.h"
#include "engine/scene/Scenes.h"
#include "engine/tasks/Wait.h"
#include "framework/assets/AssetBootstrapper.h"
#include "framework/logging/AndroidEngineLogProxy.h"
#include "framework/logging/QueuedLogMessages.h"
#include "framework/scenes/SceneChecker.h"
#include "framework/tasks/TaskExtensions.h"
#include "messaging/notifications/GameNotifications.h"
#include "shell/boot/LoadingHandler.h"
#include "shell/boot/ResourceRelease.h"
#include "shell/consent/PrivacyManager.h"
#include "shell/consent/TermsAgreement.h"

namespace {

// T must offer static EnsureCreated and IsCreated. The label is used only in log lines.
template <class T>
BootLoader::Service SingletonRow(const QString& label, int framesAfter) {
  return {label, &T::EnsureCreated, &T::IsCreated, framesAfter};
}

}  // namespace

const std::vector<BootLoader::Service>& BootLoader::Services() {
  // Rows run from top to bottom, so a new one belongs below whatever it depends on. The two rows
  // that are plain initialize calls have no instance to ask about, so their check answers false
  // and they run each time. The waits add up to 16 frames when no row is skipped.
  static const std::vector<Service> services{
      SingletonRow<TermsAgreement>("TermsAgreement", 1),
      SingletonRow<PrivacyManager>("PrivacyManager", 1),
      {"AndroidEngineLogProxy", &AndroidEngineLogProxy::Initialize, [] { return false; }, 1},
      SingletonRow<ULog::QueuedLogMessages>("QueuedLogMessages", 1),
      SingletonRow<UserTrackingManager>("UserTrackingManager", 2),
      SingletonRow<BackendManager>("BackendManager", 3),
      SingletonRow<UserDataManager>("UserDataManager", 1),
      SingletonRow<AdMediator>("AdMediator", 3),
      SingletonRow<GameNotifications>("GameNotifications", 1),
      SingletonRow<AttributionHandler>("AttributionHandler", 1),
      {"AssetBootstrapper", &AssetBootstrapper::InitializeFireAndForget, [] { return false; }, 1},
  };
  return services;
}

void BootLoader::OnCreate() {
  const bool isTestLoop = TestLoops::IsTestScenario();
  // The console is off already, unless the player asked for it.
  if (isTestLoop) Console::SetEnabled(true);
  _bootSceneObjects.clear();
  if (!isTestLoop) return;
  _log.LogWarning("running in a test scenario");
  TaskExtensions::SetDebugTiming(true);
}

void BootLoader::OnStart() {
  StartRoutine(Boot());
}

Routine BootLoader::Boot() {
  if (!LoadingHandler::StartedInBootScene()) co_return;
  // Taken before the first service is made, so that OnSplashLoaded can tell the scene's own roots
  // from those that came later.
  for (QQuickItem* object : SceneObject::ChildrenOf(Scenes::Of(Item()))) _bootSceneObjects << object;
  co_await Wait::NextFrame();

  emit afterFirstFrame();
  co_await Wait::NextFrame();

  for (const Service& service : Services()) co_await Initialize(service);
  _log.LogVerbose(Format("[PERF] finished initializing after {0:.2f} s", Time::Now(TimeBase::Real)));
  co_await Wait::NextFrame();

  // Collecting and trimming get a frame each, so their costs do not add up in one.
  ResourceRelease::CollectGarbage(this);
  co_await Wait::NextFrame();

  ResourceRelease::ReleaseUnusedAssets(this);
  co_await Wait::NextFrame();

  const double loadStart = Time::Now(TimeBase::Real);
  // Additive, because the boot scene and this coroutine must outlast the load: late roots still
  // have to be moved out. OnSplashLoaded checks for itself whether the splash is there.
  co_await Scenes::Load(SceneChecker::kSplash, Scenes::Mode::Additive).Settled();
  OnSplashLoaded();
  _log.LogVerbose(Format("[PERF] Splash scene loaded in {0:.2f} s", Time::Now(TimeBase::Real) - loadStart));
  SceneObject::Destroy(Item());
}

// The row is taken by value, so the coroutine owns it across the frames it waits. A service that
// already exists is reported and left alone, without its waiting frames.
Routine BootLoader::Initialize(Service service) {
  const auto reportExisting = [&](const QString& detail) { _log.LogError(service.label + detail); };
  if (service.alreadyExists()) {
    reportExisting(" unexpectedly already exists - something else might have created it");
    co_return;
  }
  if (Application::Build().isDebug) {
    _log.LogVerbose(Format("initializing {0} on frame {1} [{2:.2f} s]", service.label, Time::FrameCount(),
                           Time::Now(TimeBase::Real)));
    if (service.alreadyExists()) {
      reportExisting(" unexpectedly already exists");
      co_return;
    }
  }

  const double start = Time::Now(TimeBase::Real);
  // An exception from a service ends here as a log line; past this point it would end Boot, and
  // the splash would not be loaded.
  try {
    service.create();
    // The cast drops the fraction: 0.0429 s is logged as 42 ms.
    const auto milliseconds = static_cast<qint64>((Time::Now(TimeBase::Real) - start) * 1000);
    _log.LogVerbose(Format("[PERF] initialized {0} in {1} ms", service.label, milliseconds));
  } catch (...) {
    _log.LogError(Format("Failed to initialize {0}: {1}", service.label, MessageOf(std::current_exception())));
  }
  // Applies after a failure too. With 3, the next service starts on the third frame from here;
  // with 0 it would start in the same frame.
  for (int frame = 0; frame < service.framesAfter; ++frame) co_await Wait::NextFrame();
}

void BootLoader::OnSplashLoaded() {
  Scene* splash = Scenes::Named(SceneChecker::kSplash);
  if (!splash) {
    _log.LogError("splash isn't a valid scene!");
  } else if (!splash->IsLoaded()) {
    _log.LogError("splash isn't loaded!");
  } else {
    Scenes::SetActive(splash);
    // Whatever appeared in this scene while the services were made would go with it.
    for (QQuickItem* object : SceneObject::ChildrenOf(Scenes::Of(Item()))) {
      // Roots noted at the start of Boot stay behind and go with the scene.
      if (_bootSceneObjects.contains(object)) continue;
      _log.LogError("moving root game object from boot scene to splash scene: " + object->objectName());
      SceneObject::SetParent(object, splash);
    }
  }
  // Comes after the moves, since whatever is still in the scene is unloaded with it.
  Scenes::Unload(Scenes::Of(Item())->Name());
}

#include "moc_BootLoader.cpp"
