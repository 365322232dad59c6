// Tells the screens that an animation has reached a marked frame. The clips call these operations at those frames.
#pragma once

#include "engine/scene/Component.h"

/// Sits on the animated object. Its events are static, so a listener needs no reference to that object and hears
/// whichever instance raised them.
class LoadingAnimation : public Component {
  Q_OBJECT
  QML_ELEMENT

 public:
  using LoadingAnimationEvent = Event<>;

  static inline LoadingAnimationEvent OnVerifiedAnimationDone;
  static inline LoadingAnimationEvent OnProcessingAnimationKeltrumShown;
  static inline LoadingAnimationEvent OnProcessingAnimationDone;
  static inline LoadingAnimationEvent OnCashOutCompleteAnimationShown;
  static inline LoadingAnimationEvent OnStaminaPopupAnimationDone;
  static inline LoadingAnimationEvent OnStaminaAnimationDone;
  static inline LoadingAnimationEvent OnSplashAnimationDone;

  Q_INVOKABLE void VerifiedAnimationDone();
  Q_INVOKABLE void ProcesingKeltrumAnimationDone();
  Q_INVOKABLE void ProcessingAnimationDone();
  Q_INVOKABLE void CashOutCompleteAnimationShown();
  Q_INVOKABLE void StaminaPopupAnimationDone();
  Q_INVOKABLE void StaminaAnimationDone();
  Q_INVOKABLE void SplashAnimationDone();
};
