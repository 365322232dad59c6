// The badge of one streak tier: its highlight, a flash when it is new, the tokens it needs and its bonus in percent.
#pragma once

#include <QPointer>
#include <QQmlEngine>

#include "engine/scene/Component.h"

class Animator;
class Decimal;

class BadgeDisplay : public Component {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(bool showRewardPercentage MEMBER showRewardPercentage)
  /// Bool "Active" (highlighted), trigger "InstantActive" (no transition) and trigger "Flash".
  Q_PROPERTY(Animator* animator MEMBER animator)
  Q_PROPERTY(QQuickItem* requiredTokensText MEMBER requiredTokensText)
  /// The bonus number; the percent sign is a text of its own.
  Q_PROPERTY(QQuickItem* rewardPercentageText MEMBER rewardPercentageText)
  Q_PROPERTY(QQuickItem* percentageText MEMBER percentageText)
  Q_PROPERTY(bool isHighlighted READ IsHighlighted NOTIFY highlightChanged)

 public:
  static constexpr auto kActive = "Active";
  static constexpr auto kInstantActive = "InstantActive";
  static constexpr auto kFlash = "Flash";

  bool showRewardPercentage = false;
  QPointer<Animator> animator;
  QPointer<QQuickItem> requiredTokensText;
  QPointer<QQuickItem> rewardPercentageText;
  QPointer<QQuickItem> percentageText;

  /// `rewardPercentage` is a fraction: 0.25 is shown as 25.
  void Setup(bool isHighlighted, const Decimal& rewardPercentage, bool showRequiredTokens, int requiredTokens);
  void SetHighlighted(bool isActive, bool transitionInstantly);
  /// Drops the highlight at once and plays the flash of a badge that has just been earned.
  void Flash();
  void SetRequiredTokens(int requiredTokens);
  void SetShowRequiredTokens(bool show);
  bool IsHighlighted() const { return _isHighlighted; }

  /// The whole percent that a bonus fraction shows, in single precision with halves to the even neighbour.
  static int BonusPercent(const Decimal& rewardPercentage);

  /// Bound to the badge's tap.
  Q_INVOKABLE void OnPointerClick();

 signals:
  void clicked();
  void highlightChanged();

 private:
  void ShowRewardPercentage(const Decimal& rewardPercentage);

  bool _isHighlighted = false;
};
