// Turns the engine's scene events into signals for QML, while it is enabled.
#pragma once

#include "engine/scene/Component.h"

/// The signal for any scene comes first, then the one for that scene.
class SceneEventTrampoline : public Component {
  Q_OBJECT
  QML_ELEMENT

 signals:
  void sceneLoaded();
  void sceneUnloaded();
  void activeSceneChanged();

  void splashSceneLoaded();
  void splashSceneActive();
  void splashSceneUnloaded();
  void loadingSceneLoaded();
  void loadingSceneActive();
  void loadingSceneUnloaded();
  void dashboardSceneLoaded();
  void dashboardSceneActive();
  void dashboardSceneUnloaded();
  void gameSceneLoaded();
  void gameSceneActive();
  void gameSceneUnloaded();

 protected:
  void OnEnable() override;

 private:
  using Signal = void (SceneEventTrampoline::*)();
  struct Signals {
    Signal any, splash, loading, dashboard, game;
    /// Asked after the signal for any scene, whose listeners may have overtaken the news.
    bool (*stillHolds)(const QString& scene) = nullptr;
  };

  void Forward(Event<const QString&>& event, Signals to);
  void EmitGuarded(Signal signal);
};
