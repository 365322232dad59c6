// Behaviour that designers put on a state of an animator: it hears the state being entered, updated and left.
#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

class Animator;

/// What a behaviour is told of the state that calls it.
struct AnimatorStateInfo {
  QString name;
  QString tag;
  /// How many times the clip has played through, with the fraction; 1 or more for a state without a clip.
  double normalizedTime = 0;
  bool loop = false;
};

/// Declared in a state's `behaviours`. The animator calls it on the main thread, after the state's own signal of the
/// same meaning; a behaviour may move the animator on or deactivate its object.
class StateMachineBehaviour : public QObject {
  Q_OBJECT
  QML_ANONYMOUS

 public:
  virtual void OnStateEnter(Animator& /*animator*/, const AnimatorStateInfo& /*state*/, int /*layer*/) {}
  virtual void OnStateUpdate(Animator& /*animator*/, const AnimatorStateInfo& /*state*/, int /*layer*/) {}
  virtual void OnStateExit(Animator& /*animator*/, const AnimatorStateInfo& /*state*/, int /*layer*/) {}
};
