// Drives a blur material: its strength, size and tint, written to the component's own copy of the material.
#pragma once

#include <QColor>
#include <QEasingCurve>
#include <QQmlComponent>

#include "engine/core/Owner.h"
#include "engine/scene/Component.h"

/// The material is a template whose instance fills the target graphic and has the properties "_BumpAmt" (strength,
/// from 0), "_Size" (radius in pixels at strength 1) and "_Color" (the tint). Each helper makes its own instance.
class BlurHelper : public Component {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QQuickItem* targetRenderer MEMBER targetRenderer NOTIFY targetRendererChanged)
  Q_PROPERTY(QQmlComponent* blurMaterial MEMBER blurMaterial NOTIFY blurMaterialChanged)
  Q_PROPERTY(double distortionAmount READ DistortionAmount WRITE SetDistortionAmount NOTIFY distortionAmountChanged)
  Q_PROPERTY(double distortionSize READ DistortionSize WRITE SetDistortionSize NOTIFY distortionSizeChanged)
  Q_PROPERTY(QColor distortionColor READ DistortionColor WRITE SetDistortionColor NOTIFY distortionColorChanged)

 public:
  static constexpr auto kBumpAmt = "_BumpAmt";
  static constexpr auto kSize = "_Size";
  static constexpr auto kColor = "_Color";

  /// Stops a blur under way without its `onComplete`, then moves the strength to `distortionAmount`. On an inactive
  /// object it jumps there and calls `onComplete` before it returns. `onComplete` is skipped once its owner, the
  /// caller, is gone. Throws when there is no material.
  void Blur(double distortionAmount, double duration, const QEasingCurve& ease, Owner owner,
            std::function<void()> onComplete);
  void Blur(double distortionAmount, double duration, const QEasingCurve& ease);

  double DistortionAmount() const { return _distortionAmount; }
  void SetDistortionAmount(double amount);
  double DistortionSize() const { return _distortionSize; }
  void SetDistortionSize(double size);
  QColor DistortionColor() const { return _distortionColor; }
  void SetDistortionColor(const QColor& color);

  /// Made on first use and given to the target graphic; null without a material.
  QQuickItem* RuntimeMaterial();

 signals:
  void targetRendererChanged();
  void blurMaterialChanged();
  void distortionAmountChanged();
  void distortionSizeChanged();
  void distortionColorChanged();

 protected:
  void OnEnable() override;
  void OnLateUpdate() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void SyncMaterial();

  QPointer<QQuickItem> targetRenderer;
  QQmlComponent* blurMaterial = nullptr;
  double _distortionAmount = 0;
  double _distortionSize = 0;
  QColor _distortionColor = Qt::transparent;

  double _lastDistortion = -1;
  double _lastSize = -1;
  QColor _lastColor;
  QPointer<QQuickItem> _runtimeMaterial;
};
