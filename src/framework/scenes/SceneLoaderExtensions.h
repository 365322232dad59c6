// Triggers a scene loader so that its scene is never open twice.
#pragma once

class SceneLoader;

namespace SceneLoaderExtensions {

/// True when the scene must be unloaded first. The loader is then triggered later, if it still exists.
bool LoadSceneAsyncUnique(const SceneLoader& loader);

}  // namespace SceneLoaderExtensions
