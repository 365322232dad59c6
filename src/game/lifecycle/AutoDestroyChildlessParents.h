// Removes a container object once its last child has gone.
#pragma once

#include "engine/scene/SceneObject.h"

class AutoDestroyChildlessParents : public Component {
  Q_OBJECT
  QML_ELEMENT

 protected:
  void OnUpdate() override {
    if (SceneObject::ChildrenOf(Item()).isEmpty()) SceneObject::Destroy(Item());
  }
};
