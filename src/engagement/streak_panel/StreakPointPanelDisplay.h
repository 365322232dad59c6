// The streak panel: the player's streak points, the badge of their tier and a shine while a quest waits to be
// claimed. On the dashboard a tap opens the streak window; in the game it slides in while a game's streak points
// fly into it.
#pragma once

#include <QPointer>
#include <QQmlEngine>

#include <memory>

#include "engine/scene/Component.h"

class AbstractButton;
class Animator;
class BadgeLoader;
class ICommand;
class QuestRewardDisplay;
class UserRewardConfig;

class StreakPointPanelDisplay : public Component {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(AbstractButton* button MEMBER button)
  Q_PROPERTY(QQuickItem* streakPointsText MEMBER streakPointsText)
  /// Bool "Visible" (slid in) and trigger "Instantly Visible".
  Q_PROPERTY(Animator* panelAnimator MEMBER panelAnimator)
  /// Bool "Shining".
  Q_PROPERTY(Animator* shineAnimator MEMBER shineAnimator)
  Q_PROPERTY(BadgeLoader* badgeLoader MEMBER badgeLoader)
  Q_PROPERTY(QuestRewardDisplay* panelIcon MEMBER panelIcon)
  /// Off where another part sets the points, as the game's count-up does.
  Q_PROPERTY(bool autoUpdateStreakPoints MEMBER autoUpdateStreakPoints)
  Q_PROPERTY(bool shineWhenClaimableQuestAvailable MEMBER shineWhenClaimableQuestAvailable)
  Q_PROPERTY(bool enableTierEffects MEMBER enableTierEffects)

 public:
  static constexpr auto kVisible = "Visible";
  static constexpr auto kInstantlyVisible = "Instantly Visible";
  static constexpr auto kShining = "Shining";
  /// The points while no configuration is known.
  static constexpr auto kUnknownPoints = "???";

  QPointer<AbstractButton> button;
  QPointer<QQuickItem> streakPointsText;
  QPointer<Animator> panelAnimator;
  QPointer<Animator> shineAnimator;
  QPointer<BadgeLoader> badgeLoader;
  QPointer<QuestRewardDisplay> panelIcon;
  bool autoUpdateStreakPoints = true;
  bool shineWhenClaimableQuestAvailable = true;
  bool enableTierEffects = false;

  /// Throws `ArgumentNullError` without `onClick`.
  void Setup(const std::shared_ptr<UserRewardConfig>& currentUrc, std::shared_ptr<ICommand> onClick);
  /// Runs what `Setup` was given; the panel's button is bound to it.
  Q_INVOKABLE void Open();

  void SetStreakPoints(int points);
  void SetShining(bool isShining);
  void SetInteractable(bool isInteractable);
  void SlideIn();
  void SlideOut();
  void ShowInstantly();

 signals:
  /// At the end of every `Setup`; QML binds it as `onSetup`.
  void setup();

 protected:
  void OnCreate() override;
  void OnEnable() override;

 private:
  void OnUserRewardConfigUpdated(const std::shared_ptr<UserRewardConfig>& urc);
  Task<> UpdatePointsToCurrentValue();
  void SetPointsText(const QString& text);

  std::shared_ptr<ICommand> _onCommandClicked;
  /// Slid in or shown at once, and not slid out since. A panel whose view is switched off forgets its animator's
  /// state, and shows again as it was when the view comes back.
  bool _isShown = false;
};
