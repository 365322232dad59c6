#include "shell/navigation/CashOutFlow.h"

#include "engine/tasks/Wait.h"
#include "framework/environment/EnvironmentHelper.h"
#include "framework/scenes/SceneChecker.h"
#include "framework/tasks/TaskExtensions.h"
#include "shell/navigation/SignInFlow.h"

const ULogPrefixer& CashOutFlow::Log() {
  static const auto log = ULogPrefixer::Get<CashOutFlow>();
  return log;
}

void CashOutFlow::OnStart() {
  if (SceneChecker::IsInDashboard() && _isQueued) StartRoutine(RunOnceTheDashboardIsActive());
}

void CashOutFlow::QueueForExecution() {
  if (_isQueued) return;
  if (EnvironmentHelper::IsAndroid() && std::exchange(SignInFlow::_isQueued, false)) {
    Log().LogError("SignInFlow is already queued but cash out flow will override it");
  }
  if (!SceneChecker::IsInDashboard()) {
    GameHandler* game = gameHandler ? gameHandler.data() : GameHandler::Instance();
    if (!game) throw InvalidOperationError("there is no GameHandler to leave the game with");
    _isQueued = true;
    game->BackToDashboard();
    Queued.Raise();
    return;
  }
  if (const UIController* controller = Controller(); controller && controller->IsViewingDashboard()) {
    RunFireAndForget();
  }
}

void CashOutFlow::RunFireAndForget() {
  TaskExtensions::FireAndForget(Run(), [](const std::exception_ptr& error) { Log().Log(error, "CashOutFlow"); });
}

UIController* CashOutFlow::Controller() const {
  return uiController ? uiController.data() : UIController::Instance();
}

Task<> CashOutFlow::Run() {
  Log().Log("beginning cash out flow");
  _isQueued = false;
  co_await Wait::NextFrame();
  if (UIController* controller = Controller()) controller->ToCashOut();
}

Routine CashOutFlow::RunOnceTheDashboardIsActive() {
  co_await Wait::Until(SceneChecker::IsDashboardActive);
  RunFireAndForget();
}

#include "moc_CashOutFlow.cpp"
