// Drives a blur material: its strength, size and tint, written to the component's own copy of the material.
#pragma once

#include <QColor>
#include <QEasingCurve>
#include <QQmlComponent>

#include "engine/scene/Component.h"

/// The material is a template whose instance fills the target graphic and has the properties "_BumpAmt" (strength,
/// from 0), "_Size" (radius in pixels at strength 1) and "_Color" (the tint). Each helper makes its own instance.
class BlurHelper : public Component {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QQuickItem* targetRenderer MEMBER targetRenderer)
  Q_PROPERTY(QQmlComponent* blurMaterial MEMBER blurMaterial)
  Q_PROPERTY(double distortionAmount MEMBER DistortionAmount)
  Q_PROPERTY(double distortionSize MEMBER DistortionSize)
  Q_PROPERTY(QColor distortionColor MEMBER DistortionColor)

 public:
  static constexpr auto kBumpAmt = "_BumpAmt";
  static constexpr auto kSize = "_Size";
  static constexpr auto kColor = "_Color";

  double DistortionAmount = 0;
  double DistortionSize = 0;
  QColor DistortionColor = Qt::transparent;

  /// Stops a blur under way without its `onComplete`, then moves the strength to `distortionAmount`. On an inactive
  /// object it jumps there and calls `onComplete` before it returns. Throws when there is no material.
  void Blur(double distortionAmount, double duration, const QEasingCurve& ease, std::function<void()> onComplete = {});

  /// Made on first use and given to the target graphic; null without a material.
  QQuickItem* RuntimeMaterial();

 protected:
  void OnEnable() override;
  void OnLateUpdate() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void SyncMaterial();

  QPointer<QQuickItem> targetRenderer;
  QQmlComponent* blurMaterial = nullptr;

  double _lastDistortion = -1;
  double _lastSize = -1;
  QColor _lastColor;
  QPointer<QQuickItem> _runtimeMaterial;
};
