// Plays the splash and, at its end, moves on to the loading screen.
#pragma once

#include "engine/motion/Animator.h"
#include "engine/scene/Component.h"

/// Without an animator nothing continues by itself: the developer scenarios call `ContinueToGame`.
class SplashHandler : public Component {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(Animator* splashAnimator MEMBER SplashAnimator)

 public:
  static constexpr int kFrameRate = 60;

  QPointer<Animator> SplashAnimator;

  /// Loads the next scene as the only one, unless it is loaded already.
  Q_INVOKABLE void ContinueToGame();
  void SplashAnimationDone();

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;

 private:
  static Task<> Continue(QString scene);
  Routine LogOnceInitializing();

  bool _subscribed = false;
};
