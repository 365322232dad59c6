/*
 * Takes a cash-out request and ends it by having the UIController navigate to the cash-out view.
 * QueuedFlow decides whether the flow runs at once or after the dashboard has loaded; Run then
 * clears the static flag, without which each later request would be turned away as already queued.
 */
#include "shell/navigation/CashOutFlow.h"

#include "engine/tasks/Wait.h"
#include "framework/environment/EnvironmentHelper.h"
#include "framework/tasks/TaskExtensions.h"
#include "game/rewards/PointsAnimation.h"
#include "shell/navigation/SignInFlow.h"

const ULogPrefixer& CashOutFlow::Log() {
  static const auto log = ULogPrefixer::Get<CashOutFlow>();
  return log;
}

void CashOutFlow::OnEnable() {
  ListenWhileEnabled(PointsAnimation::CashoutButtonPressed, &CashOutFlow::QueueForExecution);
}

void CashOutFlow::QueueForExecution() {
  if (IsQueued()) return;
  // The exchange clears the sign-in's flag while testing it, so that the dashboard does not start
  // both flows.
  if (EnvironmentHelper::IsAndroid() && std::exchange(SignInFlow::_request.isQueued, false)) {
    Log().LogError("SignInFlow is already queued but cash out flow will override it");
  }
  QueueOrRun();
}

void CashOutFlow::RunFireAndForget() {
  TaskExtensions::FireAndForget(Run(), [](const std::exception_ptr& error) { Log().Log(error, "CashOutFlow"); });
}

Task<> CashOutFlow::Run() {
  Log().Log("beginning cash out flow");
  _request.isQueued = false;
  co_await Wait::NextFrame();
  if (UIController* controller = Controller()) controller->ToCashOut();
}

#include "moc_CashOutFlow.cpp"
