// Runs the animation of the processing screen's text while that text is shown.
#pragma once

#include "engine/motion/Animator.h"

class ProcessingTextAnimation : public Component {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(Animator* processingAnimator MEMBER ProcessingAnimator)

 public:
  QPointer<Animator> ProcessingAnimator;

 protected:
  void OnEnable() override;
  void OnDisable() override;
};
