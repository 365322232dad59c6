#include "shell/boot/LoadingHandler.h"

#include "ads/mediator/AdMediator.h"
#include "backend/startup/BackendManager.h"
#include "data/config/Constants.h"
#include "data/user_data/UserDataManager.h"
#include "devtools/test_loops/TestLoops.h"
#include "engine/core/Console.h"
#include "engine/core/Text.h"
#include "engine/core/TypeName.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Scenes.h"
#include "engine/tasks/Wait.h"
#include "engine/views/UIMessages.h"
#include "engine/web/WebEngine.h"
#include "framework/scenes/SceneChecker.h"
#include "game/lifecycle/PlatformGameManager.h"
#include "messaging/notifications/GameNotifications.h"
#include "shell/boot/ResourceRelease.h"
#include "shell/consent/TermsAgreement.h"
#include "ui/extensions/EngineObjectExtensions.h"

using namespace Constants::Events;

namespace {

bool IsFirstLoadAfterBoot() {
  return LoadingHandler::IsFirstLoad() && LoadingHandler::StartedInBootScene();
}

QString ActiveSceneName() {
  return Scenes::Active()->Name();
}

}  // namespace

const ULogPrefixer& LoadingHandler::Log() {
  static const ULogPrefixer log = ULogPrefixer::Get<LoadingHandler>();
  return log;
}

void LoadingHandler::OnCreate() {
  // Number and date texts follow US English already: the app sets that at start-up, before any thread but the main
  // one exists, as Qt requires.
  SceneObject::SetActive(Background, IsFirstLoadAfterBoot());
  if (IsFirstLoadAfterBoot()) {
    UserDataManager::EnsureCreated();
    AdMediator::EnsureCreated();
  }
}

// The engine's notices of low memory and of the garbage collector's mode have no counterpart here: the script heap's
// collector is always on.
void LoadingHandler::OnEnable() {
  ListenWhileEnabled(PlayHandler::PostAdWatch, &LoadingHandler::AllowGameToStart);
  ListenWhileEnabled(PlayHandler::OnAdDismissed, &LoadingHandler::AdWasDismissed);
  ListenWhileEnabled(PlatformGameManager::OnGameLoaded, &LoadingHandler::StartPlay);
  ListenWhileEnabled(UIMessages::Received, &LoadingHandler::OnMessage);
}

void LoadingHandler::OnStart() {
  // On the first load the title covers the screen; every later one begins under the clouds. They play only once
  // their animator runs, which is why this is not done on creation.
  if (!IsFirstLoadAfterBoot()) CloudsIn(IsFirstLoad() || !StartedInBootScene());
  StartRoutine(WaitForBackendAndTerms());
}

Routine LoadingHandler::WaitForBackendAndTerms() {
  co_await Wait::Until([] { return BackendManager::IsReady(true); });
  if (!TermsAgreement::AreTermsAgreed()) {
    Log().Log("waiting for terms agreement");
  } else if (IsFirstLoadAfterBoot()) {
    // The player sees the still title alone until the first scene is whole, so it is made in as few frames as it
    // takes. Not after an agreement: the terms window still closes over the title then.
    _makingUnderTitle = Resources::MakeScenesUnderStillCurtain();
  }
  TermsAgreement::AgreedImmediate(this, [this] { LoadScene(); });
  AdMediator::Instance();
}

void LoadingHandler::LoadScene() {
  StartRoutine(LoadSceneCor());
}

Routine LoadingHandler::LoadSceneCor() {
  AttWindowWaiter prompt(attWindowHandler);
  co_await prompt;

  if (IsFirstLoadAfterBoot()) {
    // A launch from a notification goes to the dashboard, which hands it on.
    if (Constants::Prefs::IsFirstRun() && !TestLoops::IsTestScenario() && !GameNotifications::IsLaunchDataPending()) {
      Log().Log("First run detected, taking user directly to game scene");
      if (IAdMediator* mediator = IAdMediator::Locate()) mediator->SetWillSkipNextAd(true);
      GameLoader->LoadSceneAsync();
    } else {
      Log().LogVerbose("First run not detected (first load only); taking user to dashboard");
      WebEngine::MapInBackground();
      DashboardLoader->LoadSceneAsync();
    }
  } else {
    if (attWindowHandler) EngineObjectExtensions::SmartDestroy(attWindowHandler->Item());
    const QString active = ActiveSceneName();
    const bool isLeavingAGame = active.contains("game") || active.contains("win-screen");
    StartRoutine(StartLoading(isLeavingAGame ? SceneChecker::kDashboard : "game"));
  }
  // There is nothing to switch back on here.
  Console::Log(
      Format("{0}: GC mode: Enabled; the script engine's collector is always on", ShortTypeName<LoadingHandler>()));
}

Routine LoadingHandler::StartLoading(QString scene) {
  if (SceneChecker::SceneLoaded(scene)) co_return;
  _destinationScene = scene;
  // The dashboard's messages are web pages.
  if (scene == SceneChecker::kDashboard) WebEngine::MapInBackground();
  co_await Wait::Seconds(TimeLeftForCloudsIn());

  const QString active = ActiveSceneName();
  if (scene == "game") {
    UIMessages::Send(ON_UNLOAD_DASHBOARD);
  } else if (scene == SceneChecker::kDashboard && active.contains("game")) {
    UIMessages::Send(ON_UNLOAD_GAME);
  } else if (scene == SceneChecker::kDashboard && active.contains("win-screen")) {
    UIMessages::Send(ON_UNLOAD_WIN_SCREEN);
  }
}

void LoadingHandler::OnMessage(const QString& message) {
  if (message == ON_DASHBOARD_UNLOADED) {
    FreeResources();
    GameLoader->LoadSceneAsync();
  } else if (message == ON_GAME_UNLOADED || message == ON_UNLOAD_WIN_SCREEN) {
    // The win screen's own request counts already: the dashboard does not wait for it to go.
    FreeResources();
    DashboardLoader->LoadSceneAsync();
  } else if (message == ON_HIDE_LOADING_SCREEN) {
    FreeResources();
    StartRoutine(HideLoadingScreen());
  }
}

void LoadingHandler::StartPlay() {
  playHandler->ShowAd();
}

void LoadingHandler::DashboardSceneLoaded() {
  Log().Log("Dashboard scene was loaded at 90%");
}

void LoadingHandler::AllowGameToStart() {
  Log().Log("AllowGameToStart()");
  StartRoutine(HideLoadingScreen());
}

void LoadingHandler::AdWasDismissed() {
  if (SceneChecker::IsLoading()) StartRoutine(StartLoading(SceneChecker::kDashboard));
}

void LoadingHandler::FreeResources() const {
  ResourceRelease::FreeResources(this);
}

#include "moc_LoadingHandler.cpp"
