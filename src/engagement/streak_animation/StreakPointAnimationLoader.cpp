/*
 * Loads two templates into their containers and holds a handle for each, which DoDespawn()
 * releases. Both loads share LoadAnimationAsync(), which passes a handle on only once its instance
 * exists and logs what goes wrong, so one piece can fail while the other stays. The quest pop-up
 * also receives a command that leads back to this loader's streak window.
 */
#include "engagement/streak_animation/StreakPointAnimationLoader.h"

#include "engagement/streak_animation/QuestProgressAnimation.h"
#include "engagement/streak_animation/StreakPointAnimation.h"
#include "engine/core/Errors.h"
#include "engine/tasks/Tasks.h"
#include "framework/assets/AddressableHelper.h"
#include "framework/assets/ComponentReference.h"
#include "framework/channels/Command.h"
#include "framework/logging/ULog.h"
#include "ui/extensions/SceneObjectExtensions.h"

Task<> StreakPointAnimationLoader::DoSpawnAsync(std::shared_ptr<UserRewardConfig> /*urc*/,
                                                CancellationToken cancellationToken) {
  // Releases the pieces of an earlier spawn before their handles are overwritten. On a first spawn
  // this runs on handles that hold nothing yet.
  DoDespawn();
  std::vector<Task<>> loads;
  loads.push_back(LoadStreakPointAnimation(cancellationToken));
  loads.push_back(LoadQuestProgressAnimation(cancellationToken));
  co_await Tasks::WhenAll(std::move(loads));
}

Task<> StreakPointAnimationLoader::LoadStreakPointAnimation(CancellationToken token) {
  return LoadAnimationAsync<StreakPointAnimation>(
      [this](InstantiationHandle<StreakPointAnimation> handle, StreakPointAnimation& animation) {
        _streakPointAnimationHandle = std::move(handle);
        animation.Item()->setObjectName(kStreakPointAnimationName);
      },
      streakPointAnimationRef, streakPointAnimationContainer, [] { ULog::Log("Streak System: point animation ready"); },
      std::move(token));
}

Task<> StreakPointAnimationLoader::LoadQuestProgressAnimation(CancellationToken token) {
  return LoadAnimationAsync<QuestProgressAnimation>(
      [this](InstantiationHandle<QuestProgressAnimation> handle, QuestProgressAnimation& animation) {
        _questProgressAnimationHandle = std::move(handle);
        animation.Item()->setObjectName(kQuestProgressAnimationName);
        // The pop-up keeps the command and may outlive this loader. The QPointer turns null when
        // the loader is destroyed, and the command then does nothing.
        const QPointer<const StreakPointAnimationLoader> self(this);
        animation.Initialize(std::make_shared<Command>([self] {
          if (self) self->OpenStreakWindow();
        }));
      },
      questProgressAnimationRef, questProgressAnimationContainer,
      [] { ULog::Log("Streak System: quest progress animation ready"); }, std::move(token));
}

template <class T>
Task<> StreakPointAnimationLoader::LoadAnimationAsync(Remember<T> rememberHandle, QString assetRef,
                                                      QPointer<QQuickItem> container, std::function<void()> finished,
                                                      CancellationToken token) {
  InstantiationHandle<T> handle;
  bool remembered = false;
  try {
    handle = AddressableHelper::InstantiateAsyncT<T>(ComponentReference<T>(assetRef), container, false);
    co_await handle.GetTask().Settled();
    // Cancellation is looked at once the load has settled, so a piece that arrived too late is
    // released and not remembered.
    if (token.IsCancelled()) {
      handle.Release();
      co_return;
    }
    T* instance = handle.Result();
    if (!instance) throw InvalidOperationError("failed to load animation instance");
    // The piece and its children take the container's layer; without a container they keep their
    // own.
    if (container)
      SceneObjectExtensions::SetLayerRecursively(instance->Item(), SceneObjectExtensions::LayerOf(container));
    rememberHandle(handle, *instance);
    // Set before finished() runs, so that an exception from that callback is only logged and does
    // not release a piece the loader already holds.
    remembered = true;
    finished();
  } catch (...) {
    // A piece that is not remembered is nobody's, so it goes.
    if (!remembered) handle.Release();
    ULog::Log(std::current_exception(), "LoadAnimation", false, true);
  }
}

void StreakPointAnimationLoader::DoDespawn() {
  _streakPointAnimationHandle.Release();
  _questProgressAnimationHandle.Release();
}

void StreakPointAnimationLoader::OpenStreakWindow() const {
  // Without a window loader the request is dropped silently.
  if (streakWindowLoader) streakWindowLoader->OpenStreakWindow();
}

#include "moc_StreakPointAnimationLoader.cpp"
