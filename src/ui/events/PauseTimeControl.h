// Holds the game's time scale at 0 while it is switched on, against any other writer, and gives the scale back when
// switched off or destroyed.
#pragma once

#include "engine/scene/Component.h"

/// Its own switch is the pause: it starts switched off, unpaused, unless something paused it first. What it gives
/// back is the scale at the pause or, for a pause that began at 0, the first scale above 0 that another wrote
/// meanwhile.
class PauseTimeControl : public Component {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(bool IsPaused READ IsPaused NOTIFY enabledChanged)

 public:
  bool IsPaused() const { return IsEnabled(); }

  Q_INVOKABLE void SetPaused(bool pause);
  Q_INVOKABLE void Pause() { SetPaused(true); }
  Q_INVOKABLE void Resume() { SetPaused(false); }

 protected:
  void OnCreate() override;
  void OnLateUpdate() override;
  void OnDestroy() override { SetPaused(false); }

 private:
  static constexpr double kNone = -1;

  double _previousTimeScale = kNone;
  bool _initFlag = false;
};
