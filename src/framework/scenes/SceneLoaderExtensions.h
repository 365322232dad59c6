// Triggers a scene loader after unloading its scene, if that is loaded already.
#pragma once

class SceneLoader;

namespace SceneLoaderExtensions {

/// True when the scene must be unloaded first. The loader is then triggered later, if it still exists.
bool LoadSceneAsyncUnique(const SceneLoader& loader);

}  // namespace SceneLoaderExtensions
