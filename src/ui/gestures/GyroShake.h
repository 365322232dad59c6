// Detects a shake of the device and flips a toggle, by which developer features show or hide.
#pragma once

#include <QVector3D>

#include "framework/lifetime/Singleton.h"

/// It must come from a scene or a template. On a device without a gyroscope, and in builds that its permitted
/// conditions leave out, it switches itself off.
class GyroShake : public Singleton<GyroShake> {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(PermittedConditions permittedConditions READ Permitted WRITE SetPermitted)
  /// Shakes must be more than this apart.
  Q_PROPERTY(double minTimeBetweenShakes MEMBER minTimeBetweenShakes)
  /// The least size of a sudden change of acceleration, in the pull of gravity.
  Q_PROPERTY(double shakeDetectionThreshold MEMBER shakeDetectionThreshold)
  Q_PROPERTY(double accelerometerUpdateInterval MEMBER accelerometerUpdateInterval)
  /// The time constant of the filter that follows the steady part of the acceleration.
  Q_PROPERTY(double lowPassKernelWidthSeconds MEMBER lowPassKernelWidthSeconds)
  Q_PROPERTY(bool toggleState READ IsToggled NOTIFY shake)

 public:
  enum PermittedCondition {
    Never = 0,
    InEditor = 1,
    InDevBuilds = 2,
    InProdBuilds = 4,
    InStagingBuilds = 8,
    Always = 15,
  };
  Q_DECLARE_FLAGS(PermittedConditions, PermittedCondition)
  Q_FLAG(PermittedConditions)

  /// The toggle's state after each shake.
  static inline Event<bool> StateChanged;

  PermittedConditions permittedConditions = Never;

  PermittedConditions Permitted() const { return permittedConditions; }
  void SetPermitted(PermittedConditions conditions) { permittedConditions = conditions; }
  double minTimeBetweenShakes = 0.5;
  double shakeDetectionThreshold = 2.5;
  double accelerometerUpdateInterval = 1.0 / 60;
  double lowPassKernelWidthSeconds = 1;

  /// False without an instance, and once it shuts down.
  static bool ToggleState();
  bool IsToggled() const { return _toggleState; }
  /// Flips the toggle as a shake does.
  Q_INVOKABLE void Toggle();

 signals:
  void shake(bool toggleState);

 protected:
  bool AllowCreationOnDemand() const override { return false; }
  /// A device lab's test loop may tear it down.
  bool errorIfDestroyedWhilePlaying() const override;

  /// A second one fails.
  void OnCreate() override;
  void OnEnable() override;
  void OnUpdate() override;

 private:
  bool _toggleState = false;
  double _lowPassFilterFactor = 0;
  QVector3D _lowPassValue;
  double _lastShakeTime = 0;
  double _shakeDetectionThresholdSqr = 0;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(GyroShake::PermittedConditions)
