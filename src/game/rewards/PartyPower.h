// The party power meter: after a game that earned points it pops up with the allowance as it stood before the game,
// counts down by one with a burst on its bolt, and hands back to the points panel.
#pragma once

#include <QQmlComponent>

#include "engine/motion/Animator.h"
#include "framework/lifetime/Singleton.h"

class LevelCompletedResult;
class UserRewardConfig;

/// The popup's clips call the operations for the animation at their moments; the "Show" clip must call `ShowPoints`,
/// which the points panel waits for.
class PartyPower : public Singleton<PartyPower> {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QQuickItem* partyPowerText MEMBER PartyPowerText)
  Q_PROPERTY(Animator* partyPowerAnimator MEMBER PartyPowerAnimator)
  Q_PROPERTY(QQuickItem* icon MEMBER Icon)
  Q_PROPERTY(QQmlComponent* explosion MEMBER Explosion)

 public:
  using PartyPowerEvent = Event<>;

  /// The popup's parameters, with the count-down and without one. Each is set as a bool, which keeps the popup up,
  /// and as a trigger of the same name, which plays its clip once for each request.
  static constexpr auto Show = "Show";
  static constexpr auto ShowNone = "ShowNone";
  /// Until the burst removes itself, when it does not say how long it lasts.
  static constexpr double kDefaultExplosionSeconds = 1;

  /// The popup has come on screen.
  static inline PartyPowerEvent OnPartyPowerPopupShown;
  static inline PartyPowerEvent OnPartyPowerPopupAnimationDone;
  /// The points panel may go on.
  static inline PartyPowerEvent OnPartyPowerAnimationDone;

  QPointer<QQuickItem> PartyPowerText;
  QPointer<Animator> PartyPowerAnimator;
  QPointer<QQuickItem> Icon;
  QPointer<QQmlComponent> Explosion;

  /// Shows the meter and counts down by one, or hands back at once when the game earned nothing or the player has no
  /// allowance. A missing result does nothing.
  void AnimatePartyPower(const std::shared_ptr<LevelCompletedResult>& completedResult);
  /// The meter without a count-down.
  void AnimateNoPartyPower(const std::shared_ptr<LevelCompletedResult>& completedResult);

  /// For the popup's clips.
  Q_INVOKABLE void DeductPartyPower();
  Q_INVOKABLE void ShowPoints();
  Q_INVOKABLE void PartyPowerPopupAnimationDone();
  /// Hides the popup a little later.
  Q_INVOKABLE void PartyPowerAnimationDone();
  Q_INVOKABLE void SetIsVisible();
  Q_INVOKABLE void SetIsHidden();

  /// As the popup's animation last reported.
  bool IsVisible() const { return _isVisible; }

  /// "{0}/{1}".
  static QString PowerText(qint64 partyPower, int maxPartyPower);

 private:
  void SetText(const QString& text);
  QString Text() const;
  /// Without a running animator the popup's clips, and the hand-back that they carry, would never come.
  bool CanPlayPopup() const;
  void UpdatePartyPower();
  void HidePanel();
  Routine UpdatePartyPower_Delay();
  Routine CheckGameStatus();

  std::shared_ptr<UserRewardConfig> _userRewardConfig;
  bool _isVisible = false;
};
