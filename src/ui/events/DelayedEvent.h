// Tells QML some seconds after it was triggered, once at a time unless asked otherwise.
#pragma once

#include "engine/scene/Component.h"

/// The wait stops with its object's deactivation, so the late call is dropped then; switching off only the component
/// lets it still come.
class DelayedEvent : public Component {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(double delaySeconds MEMBER delaySeconds)
  /// Waits on the clock that leaves out the app's pauses, not on game time.
  Q_PROPERTY(bool useUnscaledTime MEMBER useUnscaledTime)
  Q_PROPERTY(bool allowConcurrentPendingEvents MEMBER allowConcurrentPendingEvents)
  Q_PROPERTY(bool startOnEnable MEMBER startOnEnable)

 public:
  double delaySeconds = 0;
  bool useUnscaledTime = false;
  bool allowConcurrentPendingEvents = false;
  bool startOnEnable = false;

  Q_INVOKABLE void Trigger();

 signals:
  void onDelayComplete();

 protected:
  void OnEnable() override;
  void OnDisable() override { _pending = false; }

 private:
  Routine Delay();

  bool _pending = false;
};
