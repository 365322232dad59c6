// For test scenes that stand in for the first scene: makes the services that the boot makes, once per process and all
// in one frame.
#pragma once

#include "engine/scene/Component.h"
#include "shell/boot/BootLoader.h"

class BootServices : public Component {
  Q_OBJECT

 public:
  /// What `BootServices {}` in a test scene does.
  static void Create() {
    static bool hasCreated = false;
    if (std::exchange(hasCreated, true)) return;
    for (const BootLoader::Service& service : BootLoader::Services()) {
      if (!service.alreadyExists()) service.create();
    }
  }

 protected:
  void OnStart() override { Create(); }
};
