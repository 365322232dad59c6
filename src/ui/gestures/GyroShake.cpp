/*
 * Splits each acceleration reading into a slow part, which follows gravity, and a sudden rest, and
 * flips the toggle when the rest is large enough. Enabling derives the filter factor and the
 * squared threshold that the updates use, so a change to those settings counts from the next
 * enabling. A flip goes out through a signal, a static event and a framework hook, in that order.
 */
#include "ui/gestures/GyroShake.h"

#include "devtools/test_loops/TestLoops.h"
#include "engine/time/Time.h"
#include "framework/FrameworkHooks.h"
#include "framework/logging/ULog.h"
#include "platform/MotionSensors.h"
#include "ui/gestures/BuildPermission.h"

bool GyroShake::ToggleState() {
  return IsCreated() && !IsShuttingDown() && Instance()->_toggleState;
}

bool GyroShake::errorIfDestroyedWhilePlaying() const {
  return !TestLoops::IsTestScenario();
}

void GyroShake::OnCreate() {
  const bool isDuplicate = IsCreated() && Instance() != this;
  SingletonBase::OnCreate();
  if (isDuplicate) throw InvalidOperationError("can only have one instance of GyroShake");
  if (MotionSensors::Get().HasGyroscope()) return;
  ULog::LogWarning("GyroShake: Gyro not supported on this device.");
  SetEnabled(false);
}

void GyroShake::OnEnable() {
  _shakeDetectionThresholdSqr = shakeDetectionThreshold * shakeDetectionThreshold;
  _lowPassFilterFactor = accelerometerUpdateInterval / lowPassKernelWidthSeconds;
  if (!BuildPermission::IsPermitted(permittedConditions, "GyroShake", "GyroShake: never permitted")) SetEnabled(false);
}

void GyroShake::OnUpdate() {
  const QVector3D acceleration = MotionSensors::Get().Acceleration();
  // The clamp keeps the filter from overshooting the reading when the interval is longer than the
  // time constant.
  const auto factor = static_cast<float>(std::clamp(_lowPassFilterFactor, 0.0, 1.0));
  // With the default settings the factor is about 0.017. A first reading of size 1 against the
  // zero start leaves about 0.98, squared 0.97, well under 2.5 squared, which is 6.25.
  _lowPassValue += (acceleration - _lowPassValue) * factor;
  const QVector3D sudden = acceleration - _lowPassValue;
  const double now = Time::Now(TimeBase::Unscaled);
  if (sudden.lengthSquared() >= _shakeDetectionThresholdSqr && now - _lastShakeTime > minTimeBetweenShakes) {
    _lastShakeTime = now;
    Toggle();
  }
}

void GyroShake::Toggle() {
  _toggleState = !_toggleState;
  ULog::Log(QString("GyroShake: ") + (_toggleState ? "True" : "False"));
  emit shake(_toggleState);
  StateChanged.Raise(_toggleState);
  FrameworkHooks::Get().shakeToggleChanged.Raise();
}

#include "moc_GyroShake.cpp"
