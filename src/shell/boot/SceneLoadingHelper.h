// Names the scene of the scene loader beside it, from a choice rather than a typed name.
#pragma once

#include "engine/scene/Component.h"

class SceneLoadingHelper : public Component {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(Scene scene MEMBER _scene)

 public:
  enum class Scene { Dashboard, Game };
  Q_ENUM(Scene)

  /// The name for a choice; empty for a value that names none.
  static QString NameOf(Scene scene);

 protected:
  void OnCreate() override;

 private:
  Scene _scene = Scene::Dashboard;
};
