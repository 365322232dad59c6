// The panel that shows a tier's bonus on player points, coloured by the tier.
#pragma once

#include <QPointer>
#include <QQmlEngine>
#include <QQuickItem>

#include "data/models/StreakLevel.h"
#include "engine/scene/Component.h"

class StreakTheme;

class BonusPanelDisplay : public Component {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QQuickItem* bonusText MEMBER bonusText)
  Q_PROPERTY(QQuickItem* fillImage MEMBER fillImage)
  Q_PROPERTY(QQuickItem* borderImage MEMBER borderImage)
  Q_PROPERTY(StreakTheme* theme MEMBER theme)

 public:
  /// "{0}" is the bonus as a whole percent.
  static constexpr auto kSTREAK_BONUS_TEXT_FORMAT = "+{0}% Zorvo Points";

  void Setup(const StreakLevel& streakLevel);
  void SetStreakBonusPercentage(const Decimal& rewardPercentage);

  QPointer<QQuickItem> bonusText;
  QPointer<QQuickItem> fillImage;
  QPointer<QQuickItem> borderImage;
  QPointer<StreakTheme> theme;

 private:
  StreakTheme* Theme() const;
};
