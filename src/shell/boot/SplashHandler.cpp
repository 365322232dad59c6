/*
 * Caps the frame rate, triggers the splash animation and waits for its done event. That event
 * leads through ContinueToGame to Continue, which loads the next scene. The backend wait runs
 * beside this and only writes a log line.
 */
#include "shell/boot/SplashHandler.h"

#include "accounts/animation/LoadingAnimation.h"
#include "backend/startup/BackendManager.h"
#include "engine/core/Console.h"
#include "engine/scene/Scenes.h"
#include "engine/tasks/Wait.h"
#include "framework/logging/ULog.h"
#include "framework/scenes/SceneChecker.h"
#include "framework/tasks/TaskExtensions.h"
#include "shell/boot/LoadingHandler.h"

void SplashHandler::OnCreate() {
  Time::SetTargetFrameRate(kFrameRate);
}

void SplashHandler::OnStart() {
  if (SplashAnimator) {
    // Subscribed before the trigger, so the end of the animation cannot be missed.
    LoadingAnimation::OnSplashAnimationDone.Subscribe(this, &SplashHandler::SplashAnimationDone);
    _subscribed = true;
    SplashAnimator->SetTrigger("Splash");
  }
  StartRoutine(LogOnceInitializing());
}

// Gates nothing: the loading screen waits for the backend itself.
Routine SplashHandler::LogOnceInitializing() {
  co_await Wait::Until([] { return BackendManager::IsReady(true); });
  Console::Log("SplashHandler: --- Game is initializing ---");
}

void SplashHandler::OnDestroy() {
  // Still needed when the handler goes before the animation has ended.
  if (_subscribed) LoadingAnimation::OnSplashAnimationDone.Unsubscribe(this, &SplashHandler::SplashAnimationDone);
}

void SplashHandler::SplashAnimationDone() {
  // Unsubscribes at once, so a later event does not continue a second time.
  LoadingAnimation::OnSplashAnimationDone.Unsubscribe(this, &SplashHandler::SplashAnimationDone);
  _subscribed = false;
  ContinueToGame();
}

void SplashHandler::ContinueToGame() {
  TaskExtensions::FireAndForget(
      Continue(LoadingHandler::StartedInBootScene() ? SceneChecker::kLoading : SceneChecker::kDashboard));
}

// Static and with its own copy of the name, so it does not depend on the handler, whose scene the
// load replaces.
Task<> SplashHandler::Continue(QString scene) {
  if (SceneChecker::SceneLoaded(scene)) {
    Console::Error("SplashHandler: ContinueToGame() => Scene already loaded: " + scene);
    co_return;
  }
  try {
    co_await Scenes::Load(scene);
  } catch (const CancelledError&) {
    ULog::LogWarning("SplashContinue: Operation was cancelled");
  } catch (...) {
    // Nobody awaits this task, so failures are logged here rather than passed on.
    ULog::Log(std::current_exception(), "SplashContinue", false, true);
  }
}

#include "moc_SplashHandler.cpp"
