// One live particle of a `ParticleSystem`, as code reads and writes it, and one of its collisions.
#pragma once

#include <QPointF>

class ParticleCollider;

/// Positions are in the system's own space, in pixels; angles in degrees, clockwise.
struct Particle {
  QPointF position;
  /// Pixels a second.
  QPointF velocity;
  double rotation = 0;
  /// Degrees a second.
  double angularVelocity = 0;
  /// The drawn length of the longer side of its picture, before it shrinks at its end.
  double size = 0;
  double startLifetime = 0;
  /// It dies in the system's next step once this is 0 or less.
  double remainingLifetime = 0;
  /// How far it is through the frames of its texture sheet; only the whole part shows.
  double frame = 0;
  /// Which of the system's colours tints it.
  int colour = 0;
  bool isInsideTrigger = false;
};

struct ParticleCollisionEvent {
  const ParticleCollider* collider = nullptr;
  /// Where the particle was when it touched the collider, in the system's space.
  QPointF intersection;
  QPointF velocity;
};
