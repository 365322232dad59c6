/*
 * Takes the app from the splash screen to the dashboard and then hands over to the subclass
 * through OnReachedDashboard. RunScenario waits in turn for the splash handler, the backend and
 * the active dashboard scene, while OnUpdate watches the clock beside it. The two meet in
 * DashboardWasReached: once it is set, the time limit no longer applies.
 */
#include "devtools/scenarios/LoadToDashboardScenario.h"

#include "ads/mediator/AdMediator.h"
#include "backend/auth/Auth.h"
#include "backend/crash_keys/CrashReportKeys.h"
#include "backend/remote_config/RemoteConfig.h"
#include "backend/startup/BackendManager.h"
#include "engine/core/Text.h"
#include "engine/scene/Find.h"
#include "engine/scene/Scenes.h"
#include "engine/tasks/Wait.h"
#include "framework/environment/EnvironmentHelper.h"
#include "shell/boot/SplashHandler.h"

namespace {

constexpr auto kDashboardScene = "dashboard";

bool IsDashboardTheActiveScene() {
  const Scene* active = Scenes::Active();
  // There may be no active scene, which counts as not being on the dashboard.
  return active && active->Name() == kDashboardScene;
}

}  // namespace

void LoadToDashboardScenario::Begin() {
  UseUnscaledTime = true;
  StartRoutine(RunScenario());
}

Routine LoadToDashboardScenario::RunScenario() {
  co_await WaitForSplash();
  co_await Wait::Until([] { return BackendManager::IsReady(true); });
  co_await Wait::Until(IsDashboardTheActiveScene);
  // Set before the hand-over, so the subclass's steps already run free of the dashboard time
  // limit.
  DashboardWasReached = true;
  OnReachedDashboard();
}

Routine LoadToDashboardScenario::WaitForSplash() {
  SplashHandler* splash = nullptr;
  // The lambda stores what it finds in the local, so the pointer is non-null when the wait ends.
  co_await Wait::Until([&splash] { return (splash = Find::OfType<SplashHandler>()) != nullptr; });
  splash->ContinueToGame();
  FirstOpenTermsAcknowledged = true;
}

double LoadToDashboardScenario::MaxTime() const {
  return EnvironmentHelper::IsProduction() ? PROD_MAX_TIME : STAGING_MAX_TIME;
}

void LoadToDashboardScenario::OnUpdate() {
  if (ElapsedTime() > MaxTime() && !DashboardWasReached) FailForMissingDashboard();
}

void LoadToDashboardScenario::FailForMissingDashboard() {
  Fail(Format("Failure -- Unable to reach dashboard after {0:.2f} seconds.", ElapsedTime()));
  Results(Format("Current Time: {0:.2f} seconds (max {1})\n", ElapsedTime(), MaxTime()));
  // Read after Fail, so the line shows the state that the failure left behind.
  Results(Format("Scenario State: {0}", State()));
  Results(Format("FirstOpenTermsAcknowledged: {0}", FirstOpenTermsAcknowledged));
  Results(Format("Backend state: {0}", BackendManager::CurrentState()));
  Results(Format("AdMediator ready: {0}", AdMediator::IsReady()));
  // Asks IsCreated first, because a run that stalls early may get here before the mediator exists.
  Results(AdMediator::IsCreated() ? Format("AdMediator state: {0}", AdMediator::Instance()->State())
                                  : QString("AdMediator state: not created"));
  Results(RemoteConfig::IsCreated()
              ? QString("RemoteConfig state: ") + (RemoteConfig::Instance()->IsReady() ? "ready" : "not ready")
              : QString("RemoteConfig state: not created"));
  Results(Format("Auth substate: {0}", Auth::CurrentSubstate()));
  Results("Current CrashReport keys:\n" + CrashReportKeys::GetCurrentlySetKeys());
  // Stops OnUpdate, whose condition would still hold on the next frame and fail the scenario
  // again.
  SetEnabled(false);
}

#include "moc_LoadToDashboardScenario.cpp"
