// A component that writes its hooks into a shared log. In QML it needs `import Probes`.
#pragma once

#include <QQmlEngine>

#include "engine/core/Errors.h"
#include "engine/scene/Component.h"

class Probe : public Component {
  Q_OBJECT

 public:
  static inline QStringList log;
  /// Runs after each hook has been logged.
  static inline std::function<void(Probe&, const QString& hook)> react;
  /// Runs after each note from QML.
  static inline std::function<void(const QString& what)> noted;

  /// The log so far, which then starts afresh.
  static QString Take() { return std::exchange(log, {}).join(' '); }
  static void Register() { qmlRegisterType<Probe>("Probes", 1, 0, "Probe"); }

  Q_INVOKABLE void Note(const QString& what) {
    log << what;
    if (noted) noted(what);
  }
  Q_INVOKABLE void Fail() { throw Error("thrown into QML"); }

  using Component::ListenWhileEnabled;
  void Hear() { Hook("hear"); }

 protected:
  void OnCreate() override { Hook("create"); }
  void OnEnable() override { Hook("enable"); }
  void OnStart() override { Hook("start"); }
  void OnUpdate() override { Hook("update"); }
  void OnLateUpdate() override { Hook("late"); }
  void OnDisable() override { Hook("disable"); }
  void OnDestroy() override { Hook("destroy"); }
  void OnApplicationPause(bool isPaused) override { Hook(isPaused ? "pause" : "resume"); }
  void OnApplicationQuit() override { Hook("quit"); }

 private:
  void Hook(const QString& hook) {
    log << Name() + '.' + hook;
    if (react) react(*this, hook);
  }
};
