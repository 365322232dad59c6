// An effect that eases one value of a material, named as the shader names it, from where it stands to `toValue`,
// once or in loops, while the component is switched on.
#pragma once

#include <QEasingCurve>

#include "engine/motion/Tween.h"
#include "ui/materials/MaterialEffect.h"

/// Switching it off rewinds its sequence and puts the value back; switching it on again restarts the sequence. A start
/// still waiting out `initialDelay` is dropped when it is switched off.
class MaterialPropertyTween : public MaterialEffect {
  Q_OBJECT
  QML_ANONYMOUS
  Q_PROPERTY(QString propertyName MEMBER propertyName)
  Q_PROPERTY(QString description MEMBER description)
  Q_PROPERTY(bool setFromValue MEMBER setFromValue)
  Q_PROPERTY(double initialDelay MEMBER initialDelay)
  /// Inside each cycle, after the tween: a cycle ends only after it.
  Q_PROPERTY(double endDelay MEMBER endDelay)
  Q_PROPERTY(double effectDuration MEMBER effectDuration)
  /// A value of QML's `Easing`.
  Q_PROPERTY(int easeType MEMBER easeType)
  Q_PROPERTY(bool timeIndependent MEMBER timeIndependent)
  /// −1 loops for ever.
  Q_PROPERTY(int loopCount MEMBER loopCount)
  Q_PROPERTY(bool restoreInitialValueWhenTurnedOff MEMBER restoreInitialValueWhenTurnedOff)

 public:
  QString propertyName;
  QString description;
  bool setFromValue = false;
  double initialDelay = 0;
  double endDelay = 0;
  double effectDuration = 1;
  int easeType = QEasingCurve::Linear;
  bool timeIndependent = false;
  int loopCount = -1;
  bool restoreInitialValueWhenTurnedOff = true;

  /// Switches the component on, which turns the effect on.
  Q_INVOKABLE void Play() { SetEnabled(true); }

  int ShaderPropertyId() const { return _shaderPropertyId; }

 signals:
  /// The sequence was made and started.
  void effectStarted();
  /// It began to play after its delay, or again after a restart.
  void effectStartedAfterInitialDelay();
  /// At the end of the sequence, with a `loopCount` of 0.
  void effectEnded();
  /// At the end of each cycle, with any other `loopCount`.
  void effectAboutToLoop();

 protected:
  virtual Tween CreateTween(Material* mat, const QVariant& finalValue, double duration) = 0;
  virtual QVariant MaterialPropertyGetter(Material* mat) const = 0;
  virtual void MaterialPropertySetter(Material* mat, const QVariant& value) = 0;

  /// Set by the kinds, each as its own type.
  QVariant _fromValue;
  QVariant _toValue;

  void DestroyStep() override;
  void TurnEffectOn(bool justCreatedMaterial) override;
  void TurnEffectOff() override;
  void OnCreate() override;

 private:
  void BuildSequence();
  Routine DelayedStart();
  void StartDelayed();

  int _shaderPropertyId = -1;
  Tween _tweenSequence;
  QVariant _initialValue;
  RoutineHandle _pendingDelayedStart;
};
