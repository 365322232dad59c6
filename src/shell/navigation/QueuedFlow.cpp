/*
 * Holds a request across the change from the game scene to the dashboard. QueueOrRun sets the flag
 * and starts the way back; in the dashboard another instance finds the flag in OnStart and waits
 * for the scene to be active before it runs the flow. The flag stays set until the derived flow
 * clears it.
 */
#include "shell/navigation/QueuedFlow.h"

#include "engine/core/Errors.h"
#include "engine/tasks/Wait.h"
#include "framework/scenes/SceneChecker.h"

void QueuedFlow::OnStart() {
  if (SceneChecker::IsInDashboard() && TheRequest().isQueued) StartRoutine(RunOnceTheDashboardIsActive());
}

UIController* QueuedFlow::Controller() const {
  return uiController ? uiController.data() : UIController::Instance();
}

void QueuedFlow::QueueOrRun() {
  Request& request = TheRequest();
  if (request.isQueued) return;
  if (!SceneChecker::IsInDashboard()) {
    GameHandler* game = gameHandler ? gameHandler.data() : GameHandler::Instance();
    if (!game) throw InvalidOperationError("there is no GameHandler to leave the game with");
    // Set only after the handler is known to exist: a throw with the flag up would make later
    // calls return at once. It precedes the scene change because the dashboard's OnStart reads it.
    request.isQueued = true;
    game->BackToDashboard();
    request.queued.Raise();
    return;
  }
  if (const UIController* controller = Controller(); controller && controller->IsViewingDashboard()) {
    RunFireAndForget();
  }
}

Routine QueuedFlow::RunOnceTheDashboardIsActive() {
  co_await Wait::Until(SceneChecker::IsDashboardActive);
  RunFireAndForget();
}

#include "moc_QueuedFlow.cpp"
