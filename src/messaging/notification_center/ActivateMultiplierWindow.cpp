/*
 * Shows an activated multiplier and, on the dashboard, flies its badge onto the dashboard's own.
 * SetActivationComplete marks the success and prepares the flight as a paused sequence, which
 * OnDismissAnimationEvent later plays. The last step of the flight destroys the window; where no
 * flight is ready, the dismissal destroys it directly.
 */
#include "messaging/notification_center/ActivateMultiplierWindow.h"

#include <QEasingCurve>

#include "data/models/UserRewardConfig.h"
#include "data/user_data/UserDataManager.h"
#include "engine/motion/Tweens.h"
#include "engine/scene/SceneObject.h"
#include "engine/tasks/Wait.h"
#include "framework/scenes/SceneChecker.h"
#include "shell/dashboard/DashboardReferences.h"

// An empty value hides the text item and leaves its old text in place.
void ActivateMultiplierWindow::SetMultiplier(std::optional<float> multiplier) {
  if (multiplier && multiplierText) {
    multiplierText->setProperty("text", UserRewardConfig::GetFormattedMultiplier(*multiplier) + "x");
  }
  SceneObject::SetActive(multiplierText, multiplier.has_value());
}

void ActivateMultiplierWindow::SetActivationComplete() {
  // Set before anything else, because OnDismissAnimationEvent allows the flight only after a
  // successful activation.
  _activatedSuccessfully = true;
  if (windowAnimator) windowAnimator->SetTrigger(kActivatedTrigger);
  if (SceneChecker::IsInDashboard()) {
    SceneObject::SetActive(logInToEarnText, false);
    StartRoutine(CreateDashboardBadgeAnimation());
  }
}

void ActivateMultiplierWindow::OnDismissAnimationEvent() {
  // An alert's button also leads here; with no activation or no prepared flight, as away from the
  // dashboard, the window goes at once. When the flight plays, its last callback does the
  // destroying, so this returns early.
  if (_activatedSuccessfully && UserDataManager::Instance()->HasMultiplier() && _animationSequence &&
      _animationSequence->IsActive()) {
    _animationSequence->Play();
    return;
  }
  DestroySelf();
}

void ActivateMultiplierWindow::OnEnable() {
  // Only the first enabling hides the text; a later one leaves it as it stands.
  if (_wasEnabled) return;
  _wasEnabled = true;
  SceneObject::SetActive(logInToEarnText, false);
}

void ActivateMultiplierWindow::OnDestroy() {
  // Stops the flight before the hold is released, so that its tweens do not go on for a window
  // that is going away.
  if (_animationSequence) _animationSequence->Kill();
  // A window that goes before its flight ends must not leave the dashboard without its badge.
  _dashboardBadgeHidden.Release();
}

QQuickItem* ActivateMultiplierWindow::FindDashboardMultiplierBadge() {
  if (!SceneChecker::IsInDashboard()) return nullptr;
  DashboardReferences* references = DashboardReferences::Instance();
  return references ? references->MultiplierBadge.data() : nullptr;
}

Routine ActivateMultiplierWindow::CreateDashboardBadgeAnimation() {
  co_await Wait::EndOfFrame();
  QQuickItem* target = FindDashboardMultiplierBadge();
  if (!target || !multiplierBadge) co_return;

  SceneObject::SetActive(target, true);
  const QPointF start = SceneObject::WorldPosition(multiplierBadge);
  const QPointF end = SceneObject::WorldPosition(target);
  // The flying badge shrinks or grows to the target's width: a target 60 wide and a badge 120 wide
  // give 0.5. A badge without width keeps 1.0, which avoids a division by zero.
  const double ratio = multiplierBadge->width() > 0 ? target->width() / multiplierBadge->width() : 1.0;
  // The target was made active above and is now only transparent, so it keeps its place in the
  // scene while the flying badge approaches.
  _dashboardBadgeHidden = HiddenWhileHeld(target, HiddenWhileHeld::Way::Transparent);

  QPointer<QQuickItem> badge = multiplierBadge;
  QPointer<QQuickItem> blur = blurImage;
  const double startScale = badge->scale();
  const double startBlur = blur ? blur->opacity() : 0;
  // The move is appended after a callback that takes no time, and the scale and blur tweens are
  // inserted at 0, so all three run together for 0.6 seconds. The items are captured as QPointers
  // and checked at each step, since one may be destroyed during the flight.
  _animationSequence =
      Tweens::Sequence(this)
          .AppendCallback([animator = windowAnimator] {
            if (animator) animator->SetEnabled(false);
          })
          .Append(Tweens::Progress(this, kBADGE_MOVE_DURATION,
                                   [badge, start, end](double progress) {
                                     if (badge)
                                       SceneObject::SetWorldPosition(badge, Tweens::Lerp(start, end, progress));
                                   })
                      .Ease(QEasingCurve::OutQuart))
          .Insert(0, Tweens::Value(this, startScale, ratio, kBADGE_MOVE_DURATION,
                                   [badge](double scale) {
                                     if (badge) badge->setScale(scale);
                                   }))
          .Insert(0, Tweens::Value(this, startBlur, 0.0, kBADGE_MOVE_DURATION,
                                   [blur](double opacity) {
                                     if (blur) blur->setOpacity(opacity);
                                   }))
          .AppendCallback([this] {
            _dashboardBadgeHidden.Release();
            DestroySelf();
          })
          .Unscaled();
  // Held until the dismissal plays it.
  _animationSequence->Pause();
}

void ActivateMultiplierWindow::DestroySelf() {
  SceneObject::Destroy(Item());
}

#include "moc_ActivateMultiplierWindow.cpp"
