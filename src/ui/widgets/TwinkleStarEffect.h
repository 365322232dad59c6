// Makes a picture twinkle: its scale, opacity and turn follow three curves over a cycle, there and back again.
#pragma once

#include "engine/motion/AnimationCurve.h"
#include "engine/scene/Component.h"

/// The curves take the share of the cycle, from 0 to 1, as time. The picture's colour is its opacity here.
class TwinkleStarEffect : public Component {
  Q_OBJECT
  QML_ELEMENT
  /// Its own object when none is set.
  Q_PROPERTY(QQuickItem* targetImage MEMBER targetImage)
  Q_PROPERTY(double effectLengthSeconds MEMBER effectLengthSeconds)
  /// Points, `[Qt.point(0, 0.4), Qt.point(1, 1)]`, smooth between them.
  Q_PROPERTY(QVariantList scaleCurve READ ScaleCurve WRITE SetScaleCurve)
  Q_PROPERTY(QVariantList alphaCurve READ AlphaCurve WRITE SetAlphaCurve)
  /// In whole turns.
  Q_PROPERTY(QVariantList rotationCurve READ RotationCurve WRITE SetRotationCurve)
  /// Back and forth along the curves, rather than jumping back to their start.
  Q_PROPERTY(bool pingPong MEMBER pingPong)
  Q_PROPERTY(bool useUnscaledTime MEMBER useUnscaledTime)
  Q_PROPERTY(bool randomizeStart MEMBER randomizeStart)

 public:
  TwinkleStarEffect() { RestWhileCovered(); }

  QPointer<QQuickItem> targetImage;
  double effectLengthSeconds = 1;
  AnimationCurve scaleCurve = AnimationCurve::Constant(1);
  AnimationCurve alphaCurve = AnimationCurve::Constant(1);
  AnimationCurve rotationCurve = AnimationCurve::Constant(0);
  bool pingPong = true;
  bool useUnscaledTime = true;
  bool randomizeStart = false;

  QVariantList ScaleCurve() const { return scaleCurve.ToPoints(); }
  void SetScaleCurve(const QVariantList& points) { scaleCurve = AnimationCurve::FromPoints(points); }
  QVariantList AlphaCurve() const { return alphaCurve.ToPoints(); }
  void SetAlphaCurve(const QVariantList& points) { alphaCurve = AnimationCurve::FromPoints(points); }
  QVariantList RotationCurve() const { return rotationCurve.ToPoints(); }
  void SetRotationCurve(const QVariantList& points) { rotationCurve = AnimationCurve::FromPoints(points); }

 protected:
  void OnEnable() override;
  void OnStart() override;
  void OnUpdate() override;
  const QQuickItem* Drawn() const override { return targetImage ? targetImage.data() : Item(); }

 private:
  /// The share of the cycle after `dt` more seconds.
  double Advance(double dt);
  void Show(double t);

  double _time = 0;
  double _initialRotation = 0;
};
