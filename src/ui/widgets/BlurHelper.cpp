/*
 * Moves the strength of a blur over time and copies strength, size and tint to a material
 * instance. The setters change only a field and signal it; SyncMaterial, run from OnLateUpdate,
 * writes what differs from the last values written, so several changes between two runs cost one
 * write. Blur tweens the strength through the same setter and uses the component as the tween's
 * id, which is how a later Blur or OnDisable finds and stops it.
 */
#include "ui/widgets/BlurHelper.h"

#include "engine/core/Console.h"
#include "engine/motion/Tweens.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneObject.h"

namespace {

/// Colours closer than this are the same to the material.
constexpr double kSameColorDistance = 9.9999994e-11;

// The limit is compared with this squared distance, so it stands for a distance of about 0.00001.
// One step of an 8-bit channel, 1/255, gives about 0.000015 here and counts as a change.
double SquaredDistance(const QColor& a, const QColor& b) {
  const double red = a.redF() - b.redF();
  const double green = a.greenF() - b.greenF();
  const double blue = a.blueF() - b.blueF();
  const double alpha = a.alphaF() - b.alphaF();
  return red * red + green * green + blue * blue + alpha * alpha;
}

}  // namespace

void BlurHelper::Blur(double distortionAmount, double duration, const QEasingCurve& ease, Owner owner,
                      std::function<void()> onComplete) {
  Tweens::Kill(this);
  QQuickItem* material = RuntimeMaterial();
  if (!material) throw InvalidOperationError("RuntimeMaterial is null!");
  const auto complete = [owner = std::move(owner), onComplete = std::move(onComplete)] {
    if (onComplete && !owner.IsGone()) onComplete();
  };
  if (!SceneObject::IsActiveInHierarchy(Item())) {
    // Only the field changes here; the material gets the value at the next OnLateUpdate.
    SetDistortionAmount(distortionAmount);
    return complete();
  }
  duration = std::max(duration, 0.0);
  Tweens::To<double>(
      this, [this] { return _distortionAmount; }, [this](double amount) { SetDistortionAmount(amount); },
      distortionAmount, duration)
      .Ease(ease)
      .Id(this)
      .OnComplete(complete);
  // A negative duration has become 0 by now and lands here too. The material takes the end
  // strength at once instead of waiting for OnLateUpdate.
  if (duration == 0) material->setProperty(kBumpAmt, distortionAmount);
}

void BlurHelper::Blur(double distortionAmount, double duration, const QEasingCurve& ease) {
  Blur(distortionAmount, duration, ease, Owner::App(), {});
}

void BlurHelper::SetDistortionAmount(double amount) {
  if (std::exchange(_distortionAmount, amount) != amount) emit distortionAmountChanged();
}

void BlurHelper::SetDistortionSize(double size) {
  if (std::exchange(_distortionSize, size) != size) emit distortionSizeChanged();
}

void BlurHelper::SetDistortionColor(const QColor& color) {
  if (std::exchange(_distortionColor, color) != color) emit distortionColorChanged();
}

QQuickItem* BlurHelper::RuntimeMaterial() {
  // The QPointer turns null if the instance is destroyed from outside, and the next call then
  // makes a new one.
  if (_runtimeMaterial || !blurMaterial) return _runtimeMaterial;
  if (!targetRenderer) Console::Error("BlurHelper: targetRenderer is null! couldn't set material", this);
  _runtimeMaterial = Resources::Instantiate(blurMaterial, targetRenderer ? targetRenderer.data() : Item());
  // Without a target the instance hangs hidden under the component's own item, so callers still
  // get a material to write to.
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
  if (_distortionAmount != _lastDistortion) {
    material->setProperty(kBumpAmt, _distortionAmount);
    _lastDistortion = _distortionAmount;
  }
  if (_distortionSize != _lastSize) {
    material->setProperty(kSize, _distortionSize);
    _lastSize = _distortionSize;
  }
  if (SquaredDistance(_distortionColor, _lastColor) >= kSameColorDistance) {
    material->setProperty(kColor, _distortionColor);
    _lastColor = _distortionColor;
  }
}

void BlurHelper::OnDisable() {
  // A blur cut short here keeps the strength it had reached; OnEnable does not continue it.
  Tweens::Kill(this);
}

void BlurHelper::OnDestroy() {
  SceneObject::Destroy(_runtimeMaterial);
  _runtimeMaterial = nullptr;
}

#include "moc_BlurHelper.cpp"
