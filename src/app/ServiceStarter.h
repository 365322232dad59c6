// Creates the persistent services one at a time, a few frames apart, so that no frame carries the whole start-up.
#pragma once

#include "engine/scene/Component.h"

/// Declared in the app's first scene; it starts the services once per run, however often that scene loads.
class ServiceStarter : public Component {
  Q_OBJECT
  QML_ELEMENT

 protected:
  void OnStart() override;

 private:
  static Task<> CreateServices();
};
