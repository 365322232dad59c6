// Keeps its object across scene loads. Only the first container is kept.
#pragma once

#include "engine/scene/Component.h"

class ZorvoSDKGameContainer : public Component {
  Q_OBJECT
  QML_ELEMENT

 public:
  static ZorvoSDKGameContainer* Instance();

 protected:
  void OnCreate() override;
};
