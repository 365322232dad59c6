// The panel that shows how many streak tokens each day takes, beside a token.
#pragma once

#include <QPointer>
#include <QQmlEngine>
#include <QQuickItem>

#include "engine/scene/Component.h"
#include "engine/tasks/Task.h"

class RewardLoader;
class StreakTheme;

class ConsumptionPanelDisplay : public Component {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QQuickItem* consumptionText MEMBER consumptionText)
  Q_PROPERTY(RewardLoader* rewardLoader MEMBER rewardLoader)
  Q_PROPERTY(StreakTheme* theme MEMBER theme)

 public:
  static constexpr auto kDAILY_CONSUMPTION_TEXT_FORMAT = "-{0}";

  /// A token that fails to load is logged; the task still completes.
  Task<> SetupAsync(int dailyConsumptionRate);

  QPointer<QQuickItem> consumptionText;
  QPointer<RewardLoader> rewardLoader;
  QPointer<StreakTheme> theme;
};
