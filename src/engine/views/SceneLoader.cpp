/*
 * Resolves the configured name or build index to a scene name and starts a load that it does not
 * wait for.
 */
#include "engine/views/SceneLoader.h"

#include "engine/scene/Scenes.h"

namespace {

// The name is taken by value, as the coroutine may outlive its caller's string.
Task<> Load(QString name, Scenes::Mode mode, bool makeActive) {
  co_await Scenes::Load(name, mode);
  if (makeActive) Scenes::SetActive(Scenes::Named(name));
}

}  // namespace

QString SceneLoader::TargetName() const {
  switch (GetSceneBy) {
    case Naming::Name: return SceneName;
    case Naming::BuildIndex: return Scenes::NameAt(SceneBuildIndex);
  }
  throw ArgumentOutOfRangeError("GetSceneBy");
}

void SceneLoader::LoadSceneAsync() const {
  Load(TargetName(), Additive ? Scenes::Mode::Additive : Scenes::Mode::Single, MakeActive);
}

#include "moc_SceneLoader.cpp"
