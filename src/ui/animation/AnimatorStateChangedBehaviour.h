// Runs actions when the state it is on starts and when it finishes.
#pragma once

#include "ui/animation/ClipEvent.h"

class AnimatorStateChangedBehaviour : public StateMachineBehaviour {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QQmlListProperty<ClipEvent> clipEvents READ ClipEvents)
  Q_PROPERTY(bool debug MEMBER debug)

 public:
  bool debug = false;

  QQmlListProperty<ClipEvent> ClipEvents() { return {this, &_clipEvents}; }

  void OnStateEnter(Animator& animator, const AnimatorStateInfo& state, int layer) override;
  void OnStateExit(Animator& animator, const AnimatorStateInfo& state, int layer) override;

 private:
  /// Every action of that type, in the order of `clipEvents`.
  void IssueEvents(ClipEvent::EventType type, Animator& animator, const AnimatorStateInfo& state, int layer) const;

  QList<ClipEvent*> _clipEvents;
};
