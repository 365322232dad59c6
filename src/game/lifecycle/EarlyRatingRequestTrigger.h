// Asks a new player, once and after a win, whether they are having fun. Only a yes leads to the store's rating.
#pragma once

#include "engine/motion/Animator.h"
#include "shell/rating/RateHandler.h"

class EarlyRatingRequestTrigger : public Component, public RateHandler::IRateConditionController {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(ApplicablePlatforms applicablePlatforms READ Platforms WRITE SetPlatforms)
  /// The wins that the question waits for; at least 1.
  Q_PROPERTY(int minProgress MEMBER _minProgress)
  Q_PROPERTY(bool mustBeNewUser MEMBER _mustBeNewUser)
  /// On the dialog's own object, which starts inactive. It takes the triggers "Thumbs Down" and "Close".
  Q_PROPERTY(Animator* ratingRequestDialogAnimator MEMBER _ratingRequestDialogAnimator)
  /// When both are set, the particles are scaled by the camera's `orthographicSize` over the one they were made for.
  Q_PROPERTY(QQuickItem* particles MEMBER _particles)
  Q_PROPERTY(QObject* viewCamera MEMBER _viewCamera)
  Q_PROPERTY(double originalOrthoSize MEMBER _originalOrthoSize)

 public:
  enum ApplicablePlatform { None = 0, Ios = 1, Android = 2 };
  Q_DECLARE_FLAGS(ApplicablePlatforms, ApplicablePlatform)
  Q_FLAG(ApplicablePlatforms)

  ApplicablePlatforms Platforms() const { return _applicablePlatforms; }
  void SetPlatforms(ApplicablePlatforms platforms) { _applicablePlatforms = platforms; }

  /// Whether the question was asked on this installation.
  static bool HasAlreadyHappened();
  static void SetHasAlreadyHappened(bool hasHappened);

  /// Answers false when it shows its own dialog, because the player's answer then decides.
  bool CanUserRateGame(RateHandler::RateContext context) override;

  Q_INVOKABLE void OnThumbsUpButtonPressed();
  Q_INVOKABLE void OnThumbsDownButtonPressed();
  Q_INVOKABLE void OnCloseButtonPressed();

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  void AskAboutFun();
  void ApplyParticleSize();

  static inline bool _askedUserAboutFun = false;

  ApplicablePlatforms _applicablePlatforms;
  int _minProgress = 1;
  bool _mustBeNewUser = true;
  QPointer<Animator> _ratingRequestDialogAnimator;
  QPointer<QQuickItem> _particles;
  QPointer<QObject> _viewCamera;
  double _originalOrthoSize = 7;
  bool _isRegistered = false;
};
