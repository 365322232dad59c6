// One state of an animator, and the clip it plays: any QML animation, in which a ScriptAction is a clip event.
#pragma once

#include <QPointer>
#include <QQmlListProperty>

#include <memory>

#include "engine/motion/StateMachineBehaviour.h"

class QAbstractAnimationJob;

class AnimatorState : public QObject {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QString name MEMBER Name)
  Q_PROPERTY(QString tag MEMBER Tag)
  Q_PROPERTY(int layer MEMBER Layer)
  Q_PROPERTY(bool loop MEMBER Loop)
  Q_PROPERTY(QObject* clip MEMBER _clip)
  Q_PROPERTY(QQmlListProperty<StateMachineBehaviour> behaviours READ Behaviours)
  Q_CLASSINFO("DefaultProperty", "clip")

 public:
  QString Name;
  QString Tag;
  int Layer = 0;
  bool Loop = false;

  AnimatorState();
  ~AnimatorState() override;

  /// How many times the clip has played through, with the fraction. A state without a clip has always finished.
  double NormalizedTime() const { return _length > 0 ? _time / _length : 1; }

  AnimatorStateInfo Info() const { return {Name, Tag, NormalizedTime(), Loop}; }

  QQmlListProperty<StateMachineBehaviour> Behaviours() { return {this, &_behaviours}; }

  /// For the animator.
  void Enter(Animator& animator, double normalizedTime);
  void Advance(double seconds);
  void Leave();

 signals:
  void entered();
  void updated();
  void exited();

 private:
  void StartClip();
  void ShowClipAt(double seconds);
  /// Tells each behaviour, for as long as this visit lasts.
  template <class Hook>
  void TellBehaviours(Hook hook, int visit);

  QPointer<Animator> _animator;
  QList<StateMachineBehaviour*> _behaviours;

  QPointer<QObject> _clip;
  std::shared_ptr<QAbstractAnimationJob> _job;
  double _length = 0;
  double _time = 0;
  int _loopsDone = 0;
  /// Changes on entering and leaving, which tells that a handler has moved the animator on.
  int _visit = 0;
};
