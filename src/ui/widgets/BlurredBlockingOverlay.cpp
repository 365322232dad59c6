/*
 * Passes blur requests on to the overlay's BlurHelper and switches its spinner. The shorter
 * overloads fill in the application as owner and an empty callback, then join the longer ones, and
 * all of them reach the helper through Blurrer.
 */
#include "ui/widgets/BlurredBlockingOverlay.h"

#include "engine/core/Errors.h"
#include "engine/scene/SceneObject.h"

void BlurredBlockingOverlay::Blur(double initialDistortion, double finalDistortion, double duration,
                                  const QEasingCurve& ease, Owner owner, std::function<void()> onComplete) {
  // The helper starts from the strength it has, so the initial value must be set before Blur is
  // called.
  Blurrer().SetDistortionAmount(initialDistortion);
  Blurrer().Blur(finalDistortion, duration, ease, std::move(owner), std::move(onComplete));
}

void BlurredBlockingOverlay::Blur(double initialDistortion, double finalDistortion, double duration,
                                  const QEasingCurve& ease) {
  Blur(initialDistortion, finalDistortion, duration, ease, Owner::App(), {});
}

void BlurredBlockingOverlay::Blur(double distortionAmount, double duration, const QEasingCurve& ease, Owner owner,
                                  std::function<void()> onComplete) {
  Blurrer().Blur(distortionAmount, duration, ease, std::move(owner), std::move(onComplete));
}

void BlurredBlockingOverlay::Blur(double distortionAmount, double duration, const QEasingCurve& ease) {
  Blur(distortionAmount, duration, ease, Owner::App(), {});
}

bool BlurredBlockingOverlay::ShowLoadingIndicator() const {
  return SceneObject::IsActiveSelf(loadingIndicator);
}

void BlurredBlockingOverlay::SetShowLoadingIndicator(bool isShown) {
  SceneObject::SetActive(loadingIndicator, isShown);
}

// The one place that checks the helper, so a missing or destroyed one ends in an exception and not
// in a null dereference.
BlurHelper& BlurredBlockingOverlay::Blurrer() const {
  if (!IsLive(blurHelper)) throw InvalidOperationError("BlurredBlockingOverlay has no blur helper");
  return *blurHelper;
}

#include "moc_BlurredBlockingOverlay.cpp"
