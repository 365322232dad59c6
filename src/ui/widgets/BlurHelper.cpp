#include "ui/widgets/BlurHelper.h"

#include "engine/core/Console.h"
#include "engine/motion/Tweens.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneObject.h"

namespace {

/// Colours closer than this are the same to the material.
constexpr double kSameColorDistance = 9.9999994e-11;

double SquaredDistance(const QColor& a, const QColor& b) {
  const double red = a.redF() - b.redF();
  const double green = a.greenF() - b.greenF();
  const double blue = a.blueF() - b.blueF();
  const double alpha = a.alphaF() - b.alphaF();
  return red * red + green * green + blue * blue + alpha * alpha;
}

}  // namespace

void BlurHelper::Blur(double distortionAmount, double duration, const QEasingCurve& ease,
                      std::function<void()> onComplete) {
  Tweens::Kill(this);
  QQuickItem* material = RuntimeMaterial();
  if (!material) throw InvalidOperationError("RuntimeMaterial is null!");
  if (!SceneObject::IsActiveInHierarchy(Item())) {
    DistortionAmount = distortionAmount;
    if (onComplete) onComplete();
    return;
  }
  duration = std::max(duration, 0.0);
  Tween tween = Tweens::To<double>(
                    this, [this] { return DistortionAmount; }, [this](double amount) { DistortionAmount = amount; },
                    distortionAmount, duration)
                    .Ease(ease)
                    .Id(this);
  if (onComplete) tween.OnComplete(std::move(onComplete));
  if (duration == 0) material->setProperty(kBumpAmt, distortionAmount);
}

QQuickItem* BlurHelper::RuntimeMaterial() {
  if (_runtimeMaterial || !blurMaterial) return _runtimeMaterial;
  if (!targetRenderer) Console::Error("BlurHelper: targetRenderer is null! couldn't set material", this);
  _runtimeMaterial = Resources::Instantiate(blurMaterial, targetRenderer ? targetRenderer.data() : Item());
  if (!targetRenderer) _runtimeMaterial->setVisible(false);
  return _runtimeMaterial;
}

void BlurHelper::OnEnable() {
  // So that the frames write only what differs from the material as it is.
  if (QQuickItem* material = RuntimeMaterial()) {
    _lastDistortion = material->property(kBumpAmt).toDouble();
    _lastSize = material->property(kSize).toDouble();
    _lastColor = material->property(kColor).value<QColor>();
  }
}

void BlurHelper::OnLateUpdate() {
  SyncMaterial();
}

void BlurHelper::SyncMaterial() {
  QQuickItem* material = RuntimeMaterial();
  if (!material) return;
  if (DistortionAmount != _lastDistortion) {
    material->setProperty(kBumpAmt, DistortionAmount);
    _lastDistortion = DistortionAmount;
  }
  if (DistortionSize != _lastSize) {
    material->setProperty(kSize, DistortionSize);
    _lastSize = DistortionSize;
  }
  if (SquaredDistance(DistortionColor, _lastColor) >= kSameColorDistance) {
    material->setProperty(kColor, DistortionColor);
    _lastColor = DistortionColor;
  }
}

void BlurHelper::OnDisable() {
  Tweens::Kill(this);
}

void BlurHelper::OnDestroy() {
  SceneObject::Destroy(_runtimeMaterial);
  _runtimeMaterial = nullptr;
}

#include "moc_BlurHelper.cpp"
