// The kind of clip-event action that QML declares: it hands the event on as a signal, for a handler to pass to C++.
#pragma once

#include "engine/motion/Animator.h"
#include "ui/animation/IClipEventAction.h"

class SignalClipEventAction : public IClipEventAction {
  Q_OBJECT
  QML_ELEMENT

 public:
  void Execute(Animator& animator, const AnimatorStateInfo& state, int layer) override {
    emit executed(&animator, state.name, layer);
  }

 signals:
  void executed(Animator* animator, const QString& stateName, int layer);
};
