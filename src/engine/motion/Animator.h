// A state machine of clips, steered from C++ through named parameters.
#pragma once

#include <QQmlListProperty>
#include <QSet>

#include "engine/motion/AnimatorState.h"
#include "engine/motion/AnimatorTransition.h"
#include "engine/scene/Component.h"

/// Declare states and transitions inside it. Each layer starts in its first state, and takes at most one transition
/// a frame: the first declared that applies. Disabling it, or deactivating its object, clears the parameters, and it
/// starts over when it comes back. Beneath a cover a looping state holds where it is, since nothing waits for a loop
/// to end, while other states play on and every layer still takes its transitions.
class Animator : public Component {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(bool unscaledTime MEMBER UnscaledTime)
  Q_PROPERTY(double speed MEMBER Speed)
  /// The name of the first layer's state.
  Q_PROPERTY(QString state READ StateName NOTIFY stateChanged)
  Q_PROPERTY(QQmlListProperty<QObject> parts READ Parts)
  Q_CLASSINFO("DefaultProperty", "parts")

 public:
  bool UnscaledTime = false;
  double Speed = 1;

  Animator() { FollowCovers(); }

  /// Triggers are apart from the other parameters, so one name may be both.
  Q_INVOKABLE void SetTrigger(const QString& name) { _triggers.insert(name); }
  Q_INVOKABLE void ResetTrigger(const QString& name) { _triggers.remove(name); }
  Q_INVOKABLE void SetBool(const QString& name, bool value) { _values[name] = value; }
  Q_INVOKABLE void SetInteger(const QString& name, int value) { _values[name] = value; }
  bool GetBool(const QString& name) const { return GetInteger(name) != 0; }
  int GetInteger(const QString& name) const { return _values.value(name); }

  /// Jumps to a state. An animator that is not running ignores it.
  Q_INVOKABLE void Play(const QString& stateName, double normalizedTime = 0);

  int LayerCount() const;
  /// Null while the animator is not running.
  const AnimatorState* CurrentState(int layer = 0) const { return _current.value(layer); }
  QString StateName() const;
  /// 1 while the animator is not running.
  double NormalizedTime(int layer = 0) const;

  QQmlListProperty<QObject> Parts() { return {this, &_parts}; }

 signals:
  void stateChanged();

 protected:
  void OnEnable() override;
  void OnUpdate() override;
  void OnDisable() override;

 private:
  AnimatorState& StateNamed(const QString& name) const;
  bool Applies(const AnimatorTransition& transition, const AnimatorState& state) const;
  void Enter(AnimatorState& state, double normalizedTime = 0);

  /// The declared parts by kind, found again whenever their number changes.
  struct TypedParts {
    qsizetype partCount = -1;
    QList<AnimatorState*> states;
    QList<AnimatorTransition*> transitions;
  };
  const TypedParts& Typed() const;

  QList<QObject*> _parts;
  mutable TypedParts _typed;
  QMap<int, AnimatorState*> _current;
  QHash<QString, int> _values;
  QSet<QString> _triggers;
};
