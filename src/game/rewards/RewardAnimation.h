// One coin flight of a reward tier: coins burst from the points panel and fly into the points counter, and, when
// streak points were earned, a second stream flies into the streak counter. It ends by destroying itself.
#pragma once

#include <QPointer>

#include "engine/audio/Speaker.h"
#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "game/rewards/ParticleAttractionAnimation.h"
#include "ui/targets/ZorvoCoinTarget.h"

/// The points panel instantiates a tier's template, sets it up at once and follows it by weak handle: destroyed at the
/// end of the frame in which it finishes, it reads `Finished` until then. A flight without its points counter ends
/// in its next frame; one that has not ended after `timeoutInSeconds` is ended by force.
class RewardAnimation : public Component {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(ParticleAttractionAnimation* zorvoPointAnimation MEMBER _zorvoPointAnimation)
  Q_PROPERTY(ParticleAttractionAnimation* streakPointAnimation MEMBER _streakPointAnimation)
  /// Seconds that the panel's balance takes to count up for this tier.
  Q_PROPERTY(float incrementSpeed MEMBER _incrementSpeed)
  /// Played by the panel as the coins burst out.
  Q_PROPERTY(QUrl explosionSound MEMBER _explosionSound)
  /// Played by the panel as the count starts; may be empty.
  Q_PROPERTY(QUrl incrementSound MEMBER _incrementSound)
  Q_PROPERTY(float timeoutInSeconds MEMBER _timeoutInSeconds)

 public:
  static inline Event<> AnimationStarted;
  static inline Event<> AnimationFinished;
  /// From 0 to 1.
  static inline Event<float> ZorvoPointAnimationProgress;
  static inline Event<float> StreakPointAnimationProgress;

  /// Finds the counters, starts the streams and the time-out.
  void Setup(int totalStreakPointsAwarded, float streakBonusPercentageBonus);
  /// Ends once the first points coins reach their counter, or the flight has gone. It does not stop with the
  /// flight, so whoever runs it may outlive it.
  Routine WaitUntilZorvoPointsStartImpactingCor() const;
  Routine WaitUntilStreakPointsStartImpactingCor() const;

  /// Bound to the streams' events.
  Q_INVOKABLE void OnZorvoPointProgress(float progress);
  Q_INVOKABLE void OnZorvoPointAnimationFinished() { _zorvoPointsFinishedHitting = true; }
  Q_INVOKABLE void OnStreakPointProgress(float progress);
  Q_INVOKABLE void OnStreakPointAnimationFinished() { _streakPointsFinishedHitting = true; }

  float IncrementSpeed() const { return _incrementSpeed; }
  const AudioClip& ExplosionSound() const { return _explosionSound; }
  const AudioClip& IncrementSound() const { return _incrementSound; }
  bool Finished() const { return _finished; }

 protected:
  void OnUpdate() override { CheckForFinished(); }

 private:
  void CheckForFinished();
  bool IsPointsTargetSettled() const { return !_zorvoPointTarget || !_zorvoPointTarget->IsScaled(); }
  void SetFinished();
  Routine TimeoutCor();

  QPointer<ParticleAttractionAnimation> _zorvoPointAnimation;
  QPointer<ParticleAttractionAnimation> _streakPointAnimation;
  float _incrementSpeed = 0;
  AudioClip _explosionSound;
  AudioClip _incrementSound;
  float _timeoutInSeconds = 10;

  QPointer<ZorvoCoinTarget> _zorvoPointTarget;
  bool _zorvoPointsFinishedHitting = false;
  bool _streakPointsFinishedHitting = false;
  float _zorvoPointProgress = 0;
  float _streakPointProgress = 0;
  bool _finished = false;
};
