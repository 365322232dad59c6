// Gives animation clips fixed methods to call, each of which becomes a signal for whoever uses the clip.
#pragma once

#include "engine/motion/Animator.h"

// Keeps no state: a call hands its argument straight to the matching signal, and has no effect
// when nothing is connected.
class AnimationEventTrampoline : public Component {
  Q_OBJECT
  QML_ELEMENT

 public:
  Q_INVOKABLE void Trigger() { emit animationEventReceived(); }
  // The pointer is not checked, so a null item reaches the listeners as null.
  Q_INVOKABLE void TriggerWithSceneObject(QQuickItem* item) { emit animationEventReceivedWithSceneObject(item); }
  Q_INVOKABLE void TriggerWithAnimator(Animator* animator) { emit animationEventReceivedWithAnimator(animator); }
  Q_INVOKABLE void TriggerWithString(const QString& text) { emit animationEventReceivedWithString(text); }
  // Takes a number where the signal carries a bool: 1 and -3 arrive as true, 0 as false.
  Q_INVOKABLE void TriggerWithBool(int value) { emit animationEventReceivedWithBool(value != 0); }

 signals:
  void animationEventReceived();
  void animationEventReceivedWithSceneObject(QQuickItem* item);
  void animationEventReceivedWithAnimator(Animator* animator);
  void animationEventReceivedWithString(const QString& text);
  void animationEventReceivedWithBool(bool value);
};
