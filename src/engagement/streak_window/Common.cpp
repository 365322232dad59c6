/*
 * Opens the streak window on behalf of callers that may run at any moment, even during loading. It
 * waits for the scenes to settle, stops if a window exists, then picks a loader and starts its
 * spawn.
 */
#include "engagement/streak_window/Common.h"

#include <algorithm>

#include "engagement/streak_window/StreakWindow.h"
#include "engagement/streak_window/StreakWindowLoader.h"
#include "engine/Application.h"
#include "engine/core/Console.h"
#include "engine/scene/Find.h"
#include "engine/tasks/Tasks.h"
#include "engine/tasks/Wait.h"
#include "framework/scenes/SceneChecker.h"
#include "ui/extensions/SceneObjectExtensions.h"

Task<> Common::OpenStreakWindowAsync() {
  const CancellationToken exiting = Application::ExitToken();
  // Checked once a frame; the exit token keeps the loop from running on while the application
  // shuts down.
  while (!exiting.IsCancelled() && (SceneChecker::IsLoading() || SceneChecker::IsSplash())) {
    co_await Wait::NextFrame();
  }
  if (Find::OfType<StreakWindow>()) {
    Console::Warning("streak window is already open");
    co_return;
  }
  const QList<StreakWindowLoader*> loaders = Find::AllOfType<StreakWindowLoader>();
  if (loaders.isEmpty()) throw InvalidOperationError("no streak window loaders found");
  // The persistent scene's loader only when no other scene has one: a scene's own window goes with that scene.
  const auto inAScene = std::ranges::find_if(loaders, [](const StreakWindowLoader* loader) {
    return !SceneObjectExtensions::IsDontDestroyOnLoad(loader->Item());
  });
  (inAScene != loaders.end() ? *inAScene : loaders.first())->SpawnFireAndForget();
  // The spawn is not awaited, so this fixed delay of 3 seconds stands in for its completion and
  // does not confirm that the window appeared.
  co_await Tasks::Delay(Delay, exiting);
}
