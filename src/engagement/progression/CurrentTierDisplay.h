// The box of the player's current tier: its title, its badge, its bonus and what each day takes.
#pragma once

#include <QPointer>
#include <QQmlEngine>
#include <QQuickItem>

#include <memory>
#include <optional>

#include "data/models/StreakConfig.h"
#include "engine/scene/Component.h"
#include "engine/tasks/Task.h"

class BadgeLoader;
class BonusPanelDisplay;
class ConsumptionPanelDisplay;
class StreakTheme;

class CurrentTierDisplay : public Component {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QQuickItem* currentLevelNameText MEMBER currentLevelNameText)
  Q_PROPERTY(BonusPanelDisplay* bonusPanelDisplay MEMBER bonusPanelDisplay)
  Q_PROPERTY(ConsumptionPanelDisplay* consumptionPanelDisplay MEMBER consumptionPanelDisplay)
  Q_PROPERTY(BadgeLoader* badgeLoader MEMBER badgeLoader)
  Q_PROPERTY(StreakTheme* theme MEMBER theme)

 public:
  /// Redraws only when the tier's level differs from the one shown. Failures are logged.
  void UpdateProgress(std::shared_ptr<const StreakConfig> streakConfig);
  Q_INVOKABLE void ReplaceCurrentTierBadgeFireAndForget();
  Task<> SetupAsync(int dailyConsumptionRate);

  QPointer<QQuickItem> currentLevelNameText;
  QPointer<BonusPanelDisplay> bonusPanelDisplay;
  QPointer<ConsumptionPanelDisplay> consumptionPanelDisplay;
  QPointer<BadgeLoader> badgeLoader;
  QPointer<StreakTheme> theme;

 private:
  Task<> ShowTier(StreakLevel level);
  Task<> ReplaceBadge(StreakLevel level);
  StreakTheme* Theme() const;

  std::optional<StreakLevel> _currentLevel;
};
