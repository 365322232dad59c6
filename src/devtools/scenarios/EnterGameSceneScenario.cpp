/*
 * Presses play once the dashboard is up and the terms are agreed, then waits for the loading
 * screen to go. PressPlay does this as a routine while OnUpdate checks the time limit each frame;
 * GameWasEntered is the flag by which the routine switches that limit off.
 */
#include "devtools/scenarios/EnterGameSceneScenario.h"

#include "engine/core/Text.h"
#include "engine/tasks/Wait.h"
#include "engine/time/Time.h"
#include "framework/scenes/SceneChecker.h"
#include "shell/consent/TermsAgreement.h"
#include "shell/dashboard/DashboardManager.h"

namespace {

bool IsLoading() {
  return SceneChecker::SceneLoaded("loading");
}

}  // namespace

void EnterGameSceneScenario::OnReachedDashboard() {
  StartRoutine(PressPlay());
}

Routine EnterGameSceneScenario::PressPlay() {
  co_await Wait::While(IsLoading);
  DashboardManager* dashboard = DashboardManager::Instance();
  if (!dashboard) {
    Results(Format("Failure -- couldn't find {0} as expected. Time: {1:.2f} seconds", "DashboardManager", Time::Now()));
    Fail("couldn't find DashboardManager");
    co_return;
  }
  co_await Wait::Until(TermsAgreement::AreTermsAgreed);

  BeforePressingPlay();
  const bool failedOnErrors = ErrorMessagesFailScenario();
  SetErrorMessagesFailScenario(true);
  dashboard->OnPlayButtonPressed();
  // Gives the loading scene time to appear; without the pause the next wait could find nothing
  // loading and end at once.
  co_await Wait::Seconds(1);
  co_await Wait::While(IsLoading);
  SetErrorMessagesFailScenario(failedOnErrors);
  GameWasEntered = true;
  AfterEnteredGame();
}

void EnterGameSceneScenario::AfterEnteredGame() {
  Succeed(Format("SUCCESS - Entered game after {0:.2f} seconds", Time::Now()));
}

void EnterGameSceneScenario::OnUpdate() {
  LoadToDashboardScenario::OnUpdate();
  // The base call may just have failed the scenario and disabled this component, so the enabled
  // check keeps one frame from reporting two failures.
  if (ElapsedTime() <= kMAX_WAIT_TIME_FOR_GAME || GameWasEntered || !IsEnabled()) return;
  Results(
      Format("Failure -- Unable to reach game after {0:.2f} seconds. (Acknowledged terms: {1}, reached dashboard {2})",
             Time::Now(), FirstOpenTermsAcknowledged, DashboardWasReached));
  Fail(Format("couldn't reach game after {0:.2f} seconds", Time::Now()));
  SetEnabled(false);
}

#include "moc_EnterGameSceneScenario.cpp"
