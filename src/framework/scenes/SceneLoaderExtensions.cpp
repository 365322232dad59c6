#include "framework/scenes/SceneLoaderExtensions.h"

#include "engine/core/Console.h"
#include "engine/core/Text.h"
#include "engine/scene/Scenes.h"
#include "engine/views/SceneLoader.h"

namespace {

Task<> Reload(QString scene, QPointer<const SceneLoader> loader) {
  Console::Log(Format("unload {0} and schedule reload", scene));
  co_await Scenes::Unload(scene);
  if (!loader) co_return;
  Console::Log(Format("finished unload of {0}, triggering loader", scene));
  loader->LoadSceneAsync();
}

}  // namespace

bool SceneLoaderExtensions::LoadSceneAsyncUnique(const SceneLoader& loader) {
  const QString scene = loader.TargetName();
  // An unknown build index has no name, like the empty scene that stands in while no other is loaded.
  const bool mustUnloadFirst = !scene.isEmpty() && Scenes::IsLoaded(scene);
  if (mustUnloadFirst) {
    Reload(scene, &loader);
  } else {
    loader.LoadSceneAsync();
  }
  return mustUnloadFirst;
}
