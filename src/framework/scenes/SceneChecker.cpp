/*
 * Answers questions about scenes by name, asking the scene system at each call and caching no
 * answer. The named checks all come down to `SceneLoaded` or `SceneActive`; for the game, either
 * of its two scenes is enough.
 */
#include "framework/scenes/SceneChecker.h"

#include "engine/scene/Scenes.h"

namespace SceneChecker {

const QStringList& GameScenes() {
  static const QStringList names{"game", "game1"};
  return names;
}

Scene* GetScene(const QString& name) {
  return Scenes::Named(name);
}

bool SceneLoaded(const QString& name) {
  return Scenes::IsLoaded(name);
}

bool SceneActive(const QString& name) {
  const Scene* active = Scenes::Active();
  // With no active scene the answer is false, even for the empty name.
  return active && active->Name() == name;
}

bool IsInGameScene() {
  return std::ranges::any_of(GameScenes(), SceneLoaded);
}

bool IsInDashboard() {
  return SceneLoaded(kDashboard);
}

bool IsLoading() {
  return SceneLoaded(kLoading);
}

bool IsBoot() {
  // While the active scene is unnamed, `IsBoot` and `IsSplash` are both true.
  return SceneActive("") || SceneLoaded(kBoot);
}

bool IsSplash() {
  return SceneActive("") || SceneLoaded(kSplash);
}

bool IsGameSceneActive() {
  return std::ranges::any_of(GameScenes(), SceneActive);
}

bool IsDashboardActive() {
  return SceneActive(kDashboard);
}

bool IsLoadingActive() {
  return SceneActive(kLoading);
}

bool IsBootActive() {
  return SceneActive(kBoot);
}

bool IsSplashActive() {
  return SceneActive(kSplash);
}

}  // namespace SceneChecker
