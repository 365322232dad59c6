// Turns an object steadily, or jitters it to a random angle every so often, for a while or for ever.
#pragma once

#include <QPointF>
#include <QVector3D>

#include "engine/motion/AnimationCurve.h"
#include "engine/scene/Component.h"

/// Objects here turn in the plane of the screen, about the forward axis: of a rotation only the z part counts.
class RotateImageEffect : public Component {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(RotationStyle style MEMBER style)
  Q_PROPERTY(bool useUnscaledTime MEMBER useUnscaledTime)
  Q_PROPERTY(Space coordinateSpace MEMBER coordinateSpace)
  Q_PROPERTY(QVector3D rotationPerSecondDegrees MEMBER rotationPerSecondDegrees)
  /// The least angle (x) and the greatest (y).
  Q_PROPERTY(QPointF jitterRangeDegrees MEMBER jitterRangeDegrees)
  /// Seconds between two jitters.
  Q_PROPERTY(double jitterFrequencySeconds MEMBER jitterFrequencySeconds)
  /// Seconds; 0 jitters for ever.
  Q_PROPERTY(double jitterDuration MEMBER jitterDuration)
  Q_PROPERTY(bool useAmplitudeCurve MEMBER useAmplitudeCurve)
  /// Scales each angle by the share of the jitter's duration gone, as points `Qt.point(share, factor)`.
  Q_PROPERTY(QVariantList amplitudeCurve READ AmplitudeCurve WRITE SetAmplitudeCurve)

 public:
  RotateImageEffect() { RestWhileCovered(); }

  enum class RotationStyle { Constant, Jitter };
  Q_ENUM(RotationStyle)
  enum class Space { World, Self };
  Q_ENUM(Space)

  RotationStyle style = RotationStyle::Constant;
  bool useUnscaledTime = false;
  Space coordinateSpace = Space::Self;
  QVector3D rotationPerSecondDegrees;
  QPointF jitterRangeDegrees;
  double jitterFrequencySeconds = 0;
  double jitterDuration = 0;
  bool useAmplitudeCurve = false;
  AnimationCurve amplitudeCurve;

  bool HasJitterDuration() const { return jitterDuration > 0; }

  QVariantList AmplitudeCurve() const { return amplitudeCurve.ToPoints(); }
  void SetAmplitudeCurve(const QVariantList& points) { amplitudeCurve = AnimationCurve::FromPoints(points); }

 signals:
  /// Once a jitter with a duration has run its time.
  void jitterFinished();

 protected:
  void OnUpdate() override;
  void OnDisable() override;

 private:
  void Jitter(double dt);
  /// Replaces the object's own turn, or its turn on the stage.
  void TurnTo(double degrees);

  double _timeSinceLastJitter = 0;
  double _totalJitterDuration = 0;
};
