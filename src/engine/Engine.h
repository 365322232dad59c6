// Owns the window, the QML engine and the frame loop. There is one for the life of the process.
#pragma once

#include <QQmlEngine>

#include <memory>

#include "engine/Application.h"
#include "engine/audio/Speaker.h"
#include "engine/scene/StageWindow.h"
#include "engine/time/AnimationClock.h"
#include "engine/time/Clock.h"

class Engine {
 public:
  struct Settings {
    QString identifier;
    QString dataPath;
    BuildSwitches build;
    std::shared_ptr<const Clock> clock;
    std::shared_ptr<Speaker> speaker;
  };

  /// What the process must settle before its application object exists: the graphics and the web engine.
  static void PrepareProcess();

  explicit Engine(Settings settings);
  /// Quits: runs the quit hooks, destroys the scenes, releases unfinished tasks and saves the preferences.
  ~Engine();
  Q_DISABLE_COPY_MOVE(Engine)

  /// Shows the window and loads the first scene, between the two start-up events of `Application`.
  void Start(const QString& firstScene);
  void RunFrame();
  /// Runs frames in real time until the app quits, and returns its exit code.
  int Run();

  QQuickWindow& Window() { return *_window; }

 private:
  Settings _settings;
  std::unique_ptr<AnimationClock> _animationClock;
  std::unique_ptr<QQmlEngine> _qml;
  std::unique_ptr<StageWindow> _window;
};
