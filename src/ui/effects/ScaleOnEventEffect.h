// Makes an object swell a little on every hit, a coin arriving at a counter, and shrink back once the hits stop,
// with an impact sound and companions that swell along.
#pragma once

#include <QVector3D>

#include "engine/audio/Speaker.h"
#include "engine/scene/Component.h"
#include "ui/effects/AdditionalScaleTarget.h"

class AxisScale;

/// The swell is a scale of its own on the object (`AxisScale`), so that it multiplies whatever scale the object has.
/// It runs on unscaled time.
class ScaleOnEventEffect : public Component {
  Q_OBJECT
  QML_ELEMENT
  /// The largest scale, as a factor of `baseScale` on each axis.
  Q_PROPERTY(float maxScaleFactor MEMBER _maxScaleFactor)
  /// Scale units a second.
  Q_PROPERTY(float scaleDecayPerSecond MEMBER _scaleDecayPerSecond)
  Q_PROPERTY(QVector3D baseScale MEMBER _baseScale)
  /// Added to each axis on every hit.
  Q_PROPERTY(float scaleFactorOnHit MEMBER _scaleFactorOnHit)
  /// Seconds without a hit before it shrinks.
  Q_PROPERTY(float decayDelay MEMBER _decayDelay)
  Q_PROPERTY(bool limitOneHitPerFrame MEMBER _limitOneHitPerFrame)
  /// One is picked at random for each hit that sounds.
  Q_PROPERTY(QList<QUrl> impactSounds MEMBER _impactSounds)
  /// Seconds between two impact sounds at least.
  Q_PROPERTY(float minSoundDelay MEMBER _minSoundDelay)
  Q_PROPERTY(QQmlListProperty<AdditionalScaleTarget> additionalTargets READ AdditionalTargets)
  Q_PROPERTY(bool isScaled READ IsScaled NOTIFY scaleStateChanged)

 public:
  Q_INVOKABLE void Hit();
  Q_INVOKABLE void ResetScale();
  bool IsScaled() const { return _isScaled; }
  /// The swell now, on each axis.
  QVector3D LocalScale() const;

  QQmlListProperty<AdditionalScaleTarget> AdditionalTargets() { return {this, &_additionalTargets}; }

 signals:
  /// Each hit that it took.
  void hit();
  void scaleStateChanged(bool isScaled);

 protected:
  void OnCreate() override;
  void OnLateUpdate() override;
  void OnDisable() override;

 private:
  void ApplyScale(QVector3D scale);
  void PlayImpactSound(double now);
  QVector3D MaxScale() const { return _baseScale * _maxScaleFactor; }

  float _maxScaleFactor = 2;
  float _scaleDecayPerSecond = 1;
  QVector3D _baseScale{1, 1, 1};
  float _scaleFactorOnHit = 0.05F;
  float _decayDelay = 0.05F;
  bool _limitOneHitPerFrame = false;
  QList<AudioClip> _impactSounds;
  float _minSoundDelay = 0;
  QList<AdditionalScaleTarget*> _additionalTargets;

  double _lastHitTime = 0;
  double _lastAudioTime = 0;
  bool _hitThisFrame = false;
  bool _isScaled = false;
  QPointer<AxisScale> _scale;
};
