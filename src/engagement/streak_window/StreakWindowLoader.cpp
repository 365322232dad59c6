/*
 * Loads the streak window, puts it on screen and takes it down again. Open loads it under an
 * inactive holder, and Show gives it its close command before moving it into the scene. The
 * window's own close and a failed opening end in DoDespawn, which releases the handle that all of
 * these share; an excluded scene asks for the despawn through DespawnFireAndForget.
 */
#include "engagement/streak_window/StreakWindowLoader.h"

#include <QScopeGuard>

#include "engagement/streak_window/StreakWindow.h"
#include "engagement/streaks/StreakTheme.h"
#include "engine/core/Console.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"
#include "framework/assets/AddressableHelper.h"
#include "framework/assets/ComponentReference.h"
#include "framework/channels/Command.h"
#include "framework/logging/ULog.h"
#include "framework/scenes/SceneChecker.h"

StreakWindow* StreakWindowLoader::Window() const {
  return _streakWindowHandle.Result();
}

void StreakWindowLoader::OnEnable() {
  StreakLoader::OnEnable();
  ListenWhileEnabled(Scenes::Unloaded, &StreakWindowLoader::DespawnIfNoValidScene);
  // Compiling the window and its parts at the tap would hold the window's first frames.
  QStringList templates{streakWindow};
  // Without a theme, only the window's own template is prepared.
  if (const StreakTheme* theme = StreakTheme::Retrieve()) templates += theme->Templates();
  Resources::Prepare(templates);
}

// The configuration is not passed on, because the window reads the cached one itself.
Task<> StreakWindowLoader::DoSpawnAsync(std::shared_ptr<UserRewardConfig> /*urc*/,
                                        CancellationToken cancellationToken) {
  co_await Open(std::move(cancellationToken));
}

Task<> StreakWindowLoader::Open(CancellationToken token) {
  // The window is made under an inactive holder, so that none of it starts before it has its close command. The
  // holder has the scene's size, so that the window is laid out for the screen while it builds.
  QQuickItem* scene = Scenes::Of(Item());
  const QPointer<QQuickItem> holder = SceneObject::Create(kHolderName, scene);
  if (scene) holder->setSize(scene->size());
  SceneObject::SetActive(holder, false);
  // Removes the holder on every way out; after a successful Show the window has already moved to
  // the scene.
  const auto removeHolder = qScopeGuard([holder] {
    if (holder) SceneObject::Destroy(holder);
  });
  try {
    emit onLoading();
    _streakWindowHandle = AddressableHelper::InstantiateAsyncT<StreakWindow>(
        ComponentReference<StreakWindow>(streakWindow), holder, false);
    const Task<QPointer<StreakWindow>> instantiation = _streakWindowHandle.GetTask();
    co_await instantiation.Settled();
    // The token may have been cancelled during the load, so the finished window is released
    // instead of shown. The throw ends in the catch below.
    if (token.IsCancelled()) {
      _streakWindowHandle.Release();
      throw CancelledError();
    }
    if (StreakWindow* window = _streakWindowHandle.Result()) {
      Show(*window);
    } else {
      _log.Log(instantiation, "StreakWindowLoader", "failed to open streak window");
      _streakWindowHandle.Release();
    }
  } catch (...) {
    _log.Log(std::current_exception(), "Open", false, true);
    DoDespawn();
  }
}

void StreakWindowLoader::Show(StreakWindow& window) {
  const QPointer<StreakWindowLoader> self(this);
  QQuickItem* item = window.Item();
  item->setObjectName(kWindowName);
  // The command may run after the loader is gone, so it checks a guarded pointer.
  window.Setup(std::make_shared<Command>([self] {
    if (self) self->DoDespawn();
  }));
  // The holder is still inactive, so the window starts only when SetParent moves it into the
  // scene, after Setup.
  SceneObject::SetActive(item, true);
  SceneObject::SetParent(item, Scenes::Of(Item()), SceneObject::Placement::KeepLocal);
  ULog::LogEvent("entered_streak");
  emit onVisible();
  // An excluded scene may have loaded while the window was loading.
  DespawnIfNoValidScene();
}

void StreakWindowLoader::DespawnIfNoValidScene() {
  if (!Spawned()) return;
  for (const QString& scene : excludedScenes) {
    if (SceneChecker::SceneLoaded(scene)) {
      Console::Warning("despawn streak window - excluded scene " + scene);
      DespawnFireAndForget();
      return;
    }
  }
}

void StreakWindowLoader::DoDespawn() {
  // A second call finds no valid handle and does nothing, so onUnloading is not emitted twice for
  // one window.
  if (!_streakWindowHandle.IsValid()) return;
  _streakWindowHandle.Release();
  emit onUnloading();
}

#include "moc_StreakWindowLoader.cpp"
