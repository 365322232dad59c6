// The tier information over the streak window: every tier with its badge and bonus, and the rules of the programme.
#pragma once

#include <QPointer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>

#include <memory>

#include "data/models/StreakConfig.h"
#include "engine/scene/Component.h"
#include "engine/tasks/Task.h"

class ConsumptionPanelDisplay;
class StreakTheme;

class StreakInfoWindow : public Component {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QQuickItem* tierListContainer MEMBER tierListContainer)
  Q_PROPERTY(QQuickItem* missedDayText MEMBER missedDayText)
  Q_PROPERTY(QQuickItem* collectIntervalHeaderText MEMBER collectIntervalHeaderText)
  Q_PROPERTY(ConsumptionPanelDisplay* consumptionPanelDisplay MEMBER consumptionPanelDisplay)
  Q_PROPERTY(QQmlComponent* tierInfoDisplayTemplate MEMBER tierInfoDisplayTemplate)
  Q_PROPERTY(StreakTheme* theme MEMBER theme)

 public:
  /// Failures are logged.
  void Setup(std::shared_ptr<const StreakConfig> streakConfig);
  /// Bound to the close button.
  Q_INVOKABLE void DestroySelf();

  QPointer<QQuickItem> tierListContainer;
  QPointer<QQuickItem> missedDayText;
  QPointer<QQuickItem> collectIntervalHeaderText;
  QPointer<ConsumptionPanelDisplay> consumptionPanelDisplay;
  QPointer<QQmlComponent> tierInfoDisplayTemplate;
  QPointer<StreakTheme> theme;

 private:
  Task<> SetupAsync(std::shared_ptr<const StreakConfig> streakConfig);
  void ListTiers(const std::vector<StreakLevel>& levels);
};
