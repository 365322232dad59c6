/*
 * Subscribes to three scene events on enabling and passes each on as a general signal, then as the
 * one for the scene named.
 */
#include "framework/events/SceneEventTrampoline.h"

#include "engine/scene/Scenes.h"
#include "framework/logging/ULog.h"
#include "framework/scenes/SceneChecker.h"

void SceneEventTrampoline::OnEnable() {
  using Self = SceneEventTrampoline;
  // Filled by position: any, splash, loading, dashboard, game. All have the same type, so a
  // swapped pair would compile and report the wrong scene.
  Forward(Scenes::Loaded, {&Self::sceneLoaded, &Self::splashSceneLoaded, &Self::loadingSceneLoaded,
                           &Self::dashboardSceneLoaded, &Self::gameSceneLoaded});
  Forward(Scenes::Unloaded, {&Self::sceneUnloaded, &Self::splashSceneUnloaded, &Self::loadingSceneUnloaded,
                             &Self::dashboardSceneUnloaded, &Self::gameSceneUnloaded});
  Forward(Scenes::ActiveChanged, {&Self::activeSceneChanged, &Self::splashSceneActive, &Self::loadingSceneActive,
                                  &Self::dashboardSceneActive, &Self::gameSceneActive, SceneChecker::SceneActive});
}

void SceneEventTrampoline::Forward(Event<const QString&>& event, Signals to) {
  // Bound to `WhileEnabled()`, because `OnEnable` subscribes anew each time and a leftover
  // subscription would emit twice.
  event.Subscribe(WhileEnabled(), [this, to](const QString& scene) {
    EmitGuarded(to.any);
    // A listener of the general signal may have switched scenes already; the specific signal is
    // then dropped as out of date.
    if (to.stillHolds && !to.stillHolds(scene)) return;
    if (scene == SceneChecker::kDashboard) EmitGuarded(to.dashboard);
    if (SceneChecker::GameScenes().contains(scene)) EmitGuarded(to.game);
    if (scene == SceneChecker::kLoading) EmitGuarded(to.loading);
    if (scene == SceneChecker::kSplash) EmitGuarded(to.splash);
  });
}

void SceneEventTrampoline::EmitGuarded(Signal signal) {
  // Each signal has its own guard, so an exception from one does not stop those that follow.
  try {
    emit(this->*signal)();
  } catch (...) {
    ULog::LogError("error while invoking event: " + MessageOf(std::current_exception()));
  }
}

#include "moc_SceneEventTrampoline.cpp"
