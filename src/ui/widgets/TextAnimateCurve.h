// Makes the characters of a text ride a wave: each is lifted by a curve at its place along the text plus a phase that
// moves with time, and tilted along the curve's slope.
#pragma once

#include <QVariantList>

#include "engine/motion/AnimationCurve.h"
#include "engine/scene/Component.h"
#include "engine/text/TextMesh.h"

/// It moves only the label's character quads, from a copy taken when the layout was last read, so nothing adds up
/// from frame to frame, and the text itself never changes.
class TextAnimateCurve : public Component {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(TextMesh* label MEMBER label)
  Q_PROPERTY(bool playOnEnable MEMBER playOnEnable)
  Q_PROPERTY(bool stopOnTextChanged MEMBER stopOnTextChanged)
  /// Points `Qt.point(phase, offset)`, the phase from 0 to 1.
  Q_PROPERTY(QVariantList curve READ Curve WRITE SetCurve)
  Q_PROPERTY(double speed MEMBER speed)
  Q_PROPERTY(double amplitudeMultiplier MEMBER amplitudeMultiplier)
  Q_PROPERTY(double rotationSmoothFactor MEMBER rotationSmoothFactor)
  Q_PROPERTY(double rotationDampeningFactor MEMBER rotationDampeningFactor)
  Q_PROPERTY(bool useUnscaledTime MEMBER useUnscaledTime)
  Q_PROPERTY(bool playing READ Playing WRITE SetPlaying)

 public:
  QPointer<TextMesh> label;
  bool playOnEnable = true;
  bool stopOnTextChanged = true;
  AnimationCurve curve;
  double speed = 1;
  double amplitudeMultiplier = 1;
  /// The two samples that give a character's slope lie this share of its width apart; 0 turns the tilt off.
  double rotationSmoothFactor = 1;
  /// 0 tilts by the whole slope, 1 not at all.
  double rotationDampeningFactor = 0;
  bool useUnscaledTime = false;

  QVariantList Curve() const { return curve.ToPoints(); }
  void SetCurve(const QVariantList& points) { curve = AnimationCurve::FromPoints(points); }

  /// A wave that ended by itself, at a change of its text, still counts until it is set false.
  bool Playing() const { return _playing; }
  void SetPlaying(bool playing);
  Q_INVOKABLE void StopPlaying() { SetPlaying(false); }

 protected:
  void OnEnable() override;
  void OnDisable() override { SetPlaying(false); }

 private:
  /// What the wave read of the label's layout.
  struct Cache {
    /// The vertices of each mesh as laid out.
    QList<QList<QVector3D>> cachedMeshInfo;
    double timeOffset = 0;
  };

  void OnTextChanged(const QObject* text);
  Routine Animate();
  /// The lift at `x` along the text, in mesh units.
  double HeightOffset(double x, double xMin, double lineWidth, double timeOffset) const;
  void Deform(Cache& cache) const;

  bool _playing = false;
  RoutineHandle _routine;
  bool _cacheDirty = false;
};
