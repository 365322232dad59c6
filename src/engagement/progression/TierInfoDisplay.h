// One tier's row in the tier information: its badge, its title and its bonus.
#pragma once

#include <QPointer>
#include <QQmlEngine>
#include <QQuickItem>

#include "data/models/StreakLevel.h"
#include "engine/scene/Component.h"

class BadgeDisplay;
class BadgeLoader;
class BonusPanelDisplay;
class StreakTheme;

class TierInfoDisplay : public Component {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(BadgeLoader* badgeLoader MEMBER badgeLoader)
  Q_PROPERTY(QQuickItem* tierTitleText MEMBER tierTitleText)
  Q_PROPERTY(BonusPanelDisplay* bonusPanelDisplay MEMBER bonusPanelDisplay)
  Q_PROPERTY(StreakTheme* theme MEMBER theme)

 public:
  static constexpr auto kTIER_TITLE_FORMAT = "{0}";

  void Setup(const StreakLevel& streakLevel);
  /// Not highlighted, with the tier's bonus and without its tokens.
  static void SetupBadge(BadgeDisplay& badge, const StreakLevel& level);

  QPointer<BadgeLoader> badgeLoader;
  QPointer<QQuickItem> tierTitleText;
  QPointer<BonusPanelDisplay> bonusPanelDisplay;
  QPointer<StreakTheme> theme;
};
