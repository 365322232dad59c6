// The window of an activated multiplier: it waits while the server is asked, shows the multiplier, and on the
// dashboard flies its badge into the dashboard's own when dismissed.
#pragma once

#include <QPointer>
#include <QQmlEngine>
#include <QQuickItem>

#include <optional>

#include "engine/motion/Animator.h"
#include "engine/motion/Tween.h"
#include "engine/scene/Component.h"
#include "ui/extensions/HiddenWhileHeld.h"

class ActivateMultiplierWindow : public Component {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(Animator* windowAnimator MEMBER windowAnimator)
  Q_PROPERTY(QQuickItem* multiplierText MEMBER multiplierText)
  Q_PROPERTY(QQuickItem* logInToEarnText MEMBER logInToEarnText)
  Q_PROPERTY(QQuickItem* multiplierBadge MEMBER multiplierBadge)
  Q_PROPERTY(QQuickItem* blurImage MEMBER blurImage)

 public:
  static constexpr double kBADGE_MOVE_DURATION = 0.6;
  static constexpr auto kActivatedTrigger = "Activated";

  void SetMultiplier(std::optional<float> multiplier);
  void SetActivationComplete();
  /// The end of the dismiss clip, and the button of this window's alerts.
  Q_INVOKABLE void OnDismissAnimationEvent();

  bool ActivatedSuccessfully() const { return _activatedSuccessfully; }

  QPointer<Animator> windowAnimator;
  QPointer<QQuickItem> multiplierText;
  QPointer<QQuickItem> logInToEarnText;
  QPointer<QQuickItem> multiplierBadge;
  QPointer<QQuickItem> blurImage;

 protected:
  void OnEnable() override;
  void OnDestroy() override;

 private:
  static QQuickItem* FindDashboardMultiplierBadge();
  Routine CreateDashboardBadgeAnimation();
  void DestroySelf();

  bool _activatedSuccessfully = false;
  bool _wasEnabled = false;
  std::optional<Tween> _animationSequence;
  /// The dashboard's badge, hidden while the flight is under way: another window's flight may hide it too.
  HiddenWhileHeld _dashboardBadgeHidden;
};
