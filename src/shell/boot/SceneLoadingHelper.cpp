/*
 * On creation, writes the name that fits the choice into the loader on the same item, if there is
 * one.
 */
#include "shell/boot/SceneLoadingHelper.h"

#include "engine/scene/Find.h"
#include "engine/views/SceneLoader.h"
#include "framework/scenes/SceneChecker.h"

QString SceneLoadingHelper::NameOf(Scene scene) {
  switch (scene) {
    case Scene::Dashboard: return SceneChecker::kDashboard;
    case Scene::Game: return "game";
  }
  // With no default case above, compilers can warn about a choice that lacks a name.
  return {};
}

void SceneLoadingHelper::OnCreate() {
  if (auto* loader = Find::On<SceneLoader>(Item())) loader->SceneName = NameOf(_scene);
}

#include "moc_SceneLoadingHelper.cpp"
