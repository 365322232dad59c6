// The older form of `AnimatorStateChangedBehaviour`: it raises channels with the animator instead of running actions.
#pragma once

#include "ui/animation/ClipEvent.h"

/// Its events are gathered in one list that all instances share, so that raising them allocates nothing.
class AnimatorStateChangedBehaviourDeprecated : public StateMachineBehaviour {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QQmlListProperty<ClipEvent> clipEvents READ ClipEvents)

 public:
  QQmlListProperty<ClipEvent> ClipEvents() { return {this, &_clipEvents}; }

  void OnStateEnter(Animator& animator, const AnimatorStateInfo& state, int layer) override;
  void OnStateExit(Animator& animator, const AnimatorStateInfo& state, int layer) override;

 private:
  void Raise(ClipEvent::EventType type, Animator& animator) const;

  static inline QList<QPointer<ClipEvent>> ClipEventBuffer;
  QList<ClipEvent*> _clipEvents;
};
