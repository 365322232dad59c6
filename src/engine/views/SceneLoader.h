// Loads the scene it is configured with when it is triggered.
#pragma once

#include "engine/scene/Component.h"

class SceneLoader : public Component {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(Naming getSceneBy MEMBER GetSceneBy)
  Q_PROPERTY(QString sceneName MEMBER SceneName)
  Q_PROPERTY(int sceneBuildIndex MEMBER SceneBuildIndex)
  Q_PROPERTY(bool additive MEMBER Additive)
  Q_PROPERTY(bool makeActive MEMBER MakeActive)

 public:
  enum class Naming { Name, BuildIndex };
  Q_ENUM(Naming)

  Naming GetSceneBy = Naming::Name;
  QString SceneName;
  int SceneBuildIndex = 0;
  bool Additive = true;
  /// Whether an additive scene becomes the active one, before its start hooks run.
  bool MakeActive = true;

  /// The name of the scene it loads, however it was given.
  QString TargetName() const;
  /// The load goes on even if the loader is destroyed.
  Q_INVOKABLE void LoadSceneAsync() const;
};
