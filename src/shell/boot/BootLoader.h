// The first scene's one job: to make the persistent services one at a time, each in a frame of its own so that no
// frame carries the whole start-up, and then to hand over to the splash.
#pragma once

#include "engine/scene/Component.h"
#include "framework/logging/DebugLogPrefixer.h"

/// The services it makes live on under `RootSingleton` once its scene is gone.
class BootLoader : public Component {
  Q_OBJECT
  QML_ELEMENT

 public:
  /// One row of the start-up: a service, how to make it, and how many frames to give it.
  struct Service {
    QString label;
    std::function<void()> create;
    std::function<bool()> alreadyExists;
    int framesAfter;
  };

  /// In the order of their dependencies.
  static const std::vector<Service>& Services();

 signals:
  /// One frame after the boot has begun.
  void afterFirstFrame();

 protected:
  void OnCreate() override;
  void OnStart() override;

 private:
  Routine Boot();
  Routine Initialize(Service service);
  void OnSplashLoaded();

  QList<QPointer<QQuickItem>> _bootSceneObjects;
  const DebugLogPrefixer _log = DebugLogPrefixer::Get<BootLoader>();
};
