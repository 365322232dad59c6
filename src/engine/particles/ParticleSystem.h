// Emits, moves and draws small pictures that live a while: coins, sparks, confetti. Code can read and steer each live
// particle, and hear when particles pass a trigger or die on a collider.
#pragma once

#include <QColor>
#include <QPointer>
#include <QQmlListProperty>
#include <QQuickItem>
#include <QUrl>

#include <memory>
#include <span>
#include <vector>

#include "engine/core/Event.h"
#include "engine/particles/Particle.h"
#include "engine/particles/ParticleCollider.h"

class SpriteSheet;

/// Particles are born at random points of its rectangle (at its origin when it has no size), and all are drawn as one
/// batch below one node. It follows the engine's clock and steps once a frame, after the updates, while it is active
/// in the hierarchy and not paused. A range is drawn from uniformly; directions run clockwise from straight up.
class ParticleSystem : public QQuickItem {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(int maxParticles READ MaxParticles WRITE SetMaxParticles)
  /// Plays as soon as it is made.
  Q_PROPERTY(bool playOnStart MEMBER _playOnStart)
  /// Seconds of emission in one cycle; a looping system starts the next at once.
  Q_PROPERTY(double duration MEMBER _duration)
  Q_PROPERTY(bool looping MEMBER _looping)
  /// Particles born at the start of each cycle.
  Q_PROPERTY(int burst MEMBER _burst)
  /// Particles born each second of a cycle.
  Q_PROPERTY(double rate MEMBER _rate)
  Q_PROPERTY(double minLifetime MEMBER _minLifetime)
  Q_PROPERTY(double maxLifetime MEMBER _maxLifetime)
  /// Pixels a second.
  Q_PROPERTY(double minSpeed MEMBER _minSpeed)
  Q_PROPERTY(double maxSpeed MEMBER _maxSpeed)
  /// Degrees; particles leave in a cone `spread` wide around it.
  Q_PROPERTY(double direction MEMBER _direction)
  Q_PROPERTY(double spread MEMBER _spread)
  /// Pixels: the drawn length of the longer side of a frame.
  Q_PROPERTY(double minSize MEMBER _minSize)
  Q_PROPERTY(double maxSize MEMBER _maxSize)
  /// Degrees at birth, and degrees a second.
  Q_PROPERTY(double minRotation MEMBER _minRotation)
  Q_PROPERTY(double maxRotation MEMBER _maxRotation)
  Q_PROPERTY(double minSpin MEMBER _minSpin)
  Q_PROPERTY(double maxSpin MEMBER _maxSpin)
  /// Pixels a second, each second.
  Q_PROPERTY(QPointF gravity MEMBER _gravity)
  /// The share of its speed that a particle loses in a second, as drag would take it.
  Q_PROPERTY(double damping MEMBER _damping)
  /// Each particle takes one of these at random; they multiply the picture's own colours.
  Q_PROPERTY(QList<QColor> colors MEMBER _colours)
  /// In its last seconds a particle shrinks to nothing.
  Q_PROPERTY(double shrinkTime MEMBER _shrinkTime)
  /// An SVG or a bitmap whose frames stand side by side.
  Q_PROPERTY(QUrl source MEMBER _source)
  Q_PROPERTY(int frames MEMBER _frames)
  /// Frames a second of the texture-sheet animation; code may change it while particles live.
  Q_PROPERTY(double frameRate READ FrameRate WRITE SetFrameRate)
  Q_PROPERTY(bool randomStartFrame MEMBER _randomStartFrame)
  Q_PROPERTY(double simulationSpeed READ SimulationSpeed WRITE SetSimulationSpeed)
  Q_PROPERTY(bool useUnscaledTime READ UsesUnscaledTime WRITE SetUseUnscaledTime)
  Q_PROPERTY(StopAction stopAction MEMBER _stopAction)
  /// Particles pass through these; those that enter one are told of (`TriggerEntered`).
  Q_PROPERTY(QQmlListProperty<ParticleCollider> triggers READ Triggers)
  /// Particles die on these; each collision is told of (`ParticlesCollided`).
  Q_PROPERTY(QQmlListProperty<ParticleCollider> colliders READ Colliders)

 public:
  /// What happens once it has stopped: no particle left and none to come.
  enum class StopAction { None, Destroy };
  Q_ENUM(StopAction)

  /// How finely particles that turn are drawn.
  static constexpr int kTurns = 16;

  explicit ParticleSystem(QQuickItem* parent = nullptr);
  ~ParticleSystem() override;

  /// Particles entered a trigger in this step; while it is told, they can be read and written back.
  Event<> TriggerEntered;
  /// Particles died on this collider in this step; while it is told, their collisions can be read.
  Event<ParticleCollider&> ParticlesCollided;
  /// It has stopped; raised once each time.
  Event<> Stopped;

  /// Starts a new cycle when stopped, or goes on when paused.
  Q_INVOKABLE void Play();
  /// Holds every particle where it is.
  Q_INVOKABLE void Pause();
  /// Emits no more; the particles live on.
  Q_INVOKABLE void Stop();
  Q_INVOKABLE void Clear();
  /// Born now, as many as room allows. A stopped system then simulates them without emitting more.
  Q_INVOKABLE void Emit(int count);

  bool IsAlive() const { return _isEmitting || !_particles.empty(); }
  bool IsPlaying() const { return _state == State::Playing; }
  bool IsPaused() const { return _state == State::Paused; }
  bool IsEmitting() const { return _isEmitting; }

  int MaxParticles() const { return _maxParticles; }
  /// Particles past a smaller maximum die.
  void SetMaxParticles(int count);
  int ParticleCount() const { return static_cast<int>(_particles.size()); }

  /// Copies the live particles, as many as fit, and returns how many it copied.
  int GetParticles(std::span<Particle> into) const;
  /// The live particles become these: a shorter list removes the rest, and those with no lifetime left die in the
  /// next step. A stopped system then simulates them, as after `Emit`.
  void SetParticles(std::span<const Particle> particles);

  /// While `TriggerEntered` is told: the particles that entered, in `into`, whose capacity is kept.
  int GetEnteringParticles(std::vector<Particle>& into) const;
  /// While `TriggerEntered` is told: the entering particles take these values in order, and those left over die.
  void SetEnteringParticles(const std::vector<Particle>& particles);
  /// While `ParticlesCollided` is told, on either side: the collisions with that collider, in `into`.
  int GetCollisionEvents(const ParticleCollider& collider, std::vector<ParticleCollisionEvent>& into) const;

  double FrameRate() const { return _frameRate; }
  void SetFrameRate(double framesPerSecond) { _frameRate = framesPerSecond; }
  double SimulationSpeed() const { return _simulationSpeed; }
  void SetSimulationSpeed(double speed) { _simulationSpeed = std::max(0.0, speed); }
  bool UsesUnscaledTime() const { return _useUnscaledTime; }
  void SetUseUnscaledTime(bool unscaled) { _useUnscaledTime = unscaled; }
  void SetSource(const QUrl& source, int frames);
  void AddTrigger(ParticleCollider* trigger) { _triggers << trigger; }
  void AddCollider(ParticleCollider* collider) { _colliders << collider; }

  QQmlListProperty<ParticleCollider> Triggers();
  QQmlListProperty<ParticleCollider> Colliders();

  /// For the frame loop: steps every system that is running.
  static void SimulateAll();

 protected:
  void componentComplete() override;
  QSGNode* updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData* data) override;

 private:
  enum class State { Stopped, Playing, Paused };

  void Simulate(double seconds);
  void Age(double seconds);
  void Move(double seconds);
  void EmitByTime(double seconds);
  void EmitOne();
  /// Where each listed collider lies, for this step.
  void Survey(const QList<QPointer<ParticleCollider>>& colliders);
  const ParticleCollider* AreaAt(QPointF point) const;
  void TellOfTriggers();
  void TellOfCollisions();
  void RemoveDead();
  void EndIfStopped();
  /// Early, so that the picture is being made before it is drawn.
  void AskForPicture();
  /// Null until it has been made.
  std::shared_ptr<const SpriteSheet> Sheet();

  int _maxParticles = 100;
  bool _playOnStart = true;
  double _duration = 1;
  bool _looping = false;
  int _burst = 0;
  double _rate = 0;
  double _minLifetime = 1;
  double _maxLifetime = 1;
  double _minSpeed = 0;
  double _maxSpeed = 0;
  double _direction = 0;
  double _spread = 360;
  double _minSize = 16;
  double _maxSize = 16;
  double _minRotation = 0;
  double _maxRotation = 0;
  double _minSpin = 0;
  double _maxSpin = 0;
  QPointF _gravity;
  double _damping = 0;
  QList<QColor> _colours{Qt::white};
  double _shrinkTime = 0;
  QUrl _source;
  int _frames = 1;
  double _frameRate = 0;
  bool _randomStartFrame = true;
  double _simulationSpeed = 1;
  bool _useUnscaledTime = false;
  StopAction _stopAction = StopAction::None;
  QList<QPointer<ParticleCollider>> _triggers;
  QList<QPointer<ParticleCollider>> _colliders;

  State _state = State::Stopped;
  bool _isEmitting = false;
  bool _burstIsDue = false;
  double _cycleTime = 0;
  double _emissionDebt = 0;
  std::vector<Particle> _particles;
  /// Of this step, kept for reuse.
  std::vector<std::pair<const ParticleCollider*, QTransform>> _areas;
  std::vector<int> _entering;
  std::vector<ParticleCollisionEvent> _collisions;
  bool _drawnEmpty = true;
};
