// A stream of particles that, after their burst, are pulled one after another along an eased path to a destination,
// where they die. It tells its progress, from 0 to 1, and its end, and can lead sub-streams to the same place.
#pragma once

#include <QEasingCurve>
#include <QPointF>
#include <QPointer>

#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Component.h"

/// Particles are released from the highest index down, one every `delay` seconds, and fly for
/// `durationOfAttraction` seconds each, on the pause-aware clock. Its progress is the share of the particles alive at
/// the start of the pull that have died since.
class ParticleAttractionAnimation : public Component {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(ParticleSystem* ownParticleSystem MEMBER _ownParticleSystem)
  /// Streams to the same destination; empty entries are skipped.
  Q_PROPERTY(QQmlListProperty<ParticleAttractionAnimation> subAnimations READ SubAnimations)
  /// Times the sub-streams so that all end together.
  Q_PROPERTY(bool copyLengthToSubAnimations MEMBER _copyLengthToSubAnimations)
  /// Seconds after the set-up before any particle moves.
  Q_PROPERTY(float timeBeforeParticleAttraction MEMBER _timeBeforeParticleAttraction)
  /// Seconds that one particle flies.
  Q_PROPERTY(float durationOfAttraction MEMBER _durationOfAttraction)
  /// Seconds between the starts of two particles.
  Q_PROPERTY(float delay MEMBER _delay)
  /// The frame rate of the particles' texture sheet at the set-up; it then slows by one frame a second each second.
  Q_PROPERTY(float textureSheetAnimationFps MEMBER _textureSheetAnimationFps)
  /// A particle whose squared distance to the destination is below this dies.
  Q_PROPERTY(float killDistanceThreshold MEMBER _killDistanceThreshold)
  /// A value of QML's `Easing`: how flight time maps to the way gone.
  Q_PROPERTY(int ease READ Ease WRITE SetEase)
  /// The system simulates on unscaled time, and the first wait counts it too.
  Q_PROPERTY(bool useUnscaledTime MEMBER _useUnscaledTime)
  /// Where the particles fly, once it is set up.
  Q_PROPERTY(QQuickItem* destination READ Destination NOTIFY destinationChanged)

 public:
  /// One for each particle index.
  struct ParticleState {
    bool isMoving = false;
    /// On the pause-aware clock.
    double startTime = 0;
    QPointF initialPositionLocalSpace;
  };

  /// Starts a new cycle towards the target. Throws `ArgumentNullError` without one.
  Q_INVOKABLE void Setup(QQuickItem* target);
  bool Finished() const { return _finished; }
  int MaxParticles() const { return _ownParticleSystem ? _ownParticleSystem->MaxParticles() : 0; }
  /// Below 0 counts as 0.
  void SetMaxParticles(int count);
  QQuickItem* Destination() const { return _particleDestination; }

  /// The three curves an author picks from: straight, slow at both ends, and there at once.
  Q_INVOKABLE void SetLinearEase() { _easingCurve = QEasingCurve(QEasingCurve::Linear); }
  Q_INVOKABLE void SetEaseInEaseOut();
  Q_INVOKABLE void SetConstant();

  QQmlListProperty<ParticleAttractionAnimation> SubAnimations();

 signals:
  void finished();
  void progressChanged(float progress);
  void destinationChanged();

 protected:
  void OnUpdate() override;

 private:
  int Ease() const { return _easingCurve.type(); }
  void SetEase(int type) { _easingCurve = QEasingCurve(static_cast<QEasingCurve::Type>(type)); }
  /// Raises its progress of 1 and then `finished` when it becomes true.
  void SetFinished(bool isFinished);
  void CopyLengthTo(ParticleAttractionAnimation& sub) const;
  Routine PrepareForParticleMotion();
  /// False once the index has no particle any more.
  bool Release(int index);
  void Pull(int count);

  QPointer<ParticleSystem> _ownParticleSystem;
  QList<QPointer<ParticleAttractionAnimation>> _subAnimations;
  bool _copyLengthToSubAnimations = false;
  float _timeBeforeParticleAttraction = 0;
  float _durationOfAttraction = 1;
  float _delay = 0.05F;
  float _textureSheetAnimationFps = 30;
  float _killDistanceThreshold = 0.001F;
  QEasingCurve _easingCurve{QEasingCurve::Linear};
  bool _useUnscaledTime = false;

  bool _finished = true;
  bool _attract = true;
  QPointer<QQuickItem> _particleDestination;
  std::vector<Particle> _allParticles;
  std::vector<ParticleState> _particleStates;
  int _startingParticleCount = 0;
  int _lastParticleCount = -1;
  RoutineHandle _preparation;
};
