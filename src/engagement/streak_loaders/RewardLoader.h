// Keeps the one reward item shown inside a container: a request for another reward type replaces it, one for the
// same type sets the item up again.
#pragma once

#include <QPointer>
#include <QQmlEngine>
#include <QQuickItem>

#include "engagement/quests/QuestRewardDisplay.h"
#include "engine/tasks/Task.h"
#include "framework/assets/ComponentReference.h"

class StreakTheme;

/// Two overlapping setups of one loader are not guarded against each other. Failures reach the caller.
class RewardLoader : public Component {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(bool disableSortingLayerOverride MEMBER disableSortingLayerOverride)
  Q_PROPERTY(QQuickItem* questRewardContainer MEMBER questRewardContainer)
  /// The app's theme when none is set.
  Q_PROPERTY(StreakTheme* theme MEMBER theme)

 public:
  using RewardType = IndividualQuestConfig::RewardType;
  using DisplayContext = QuestRewardDisplay::DisplayContext;

  Task<QPointer<QuestRewardDisplay>> SetupAsync(ComponentReference<QuestRewardDisplay> assetRef, DisplayContext context,
                                                RewardType rewardType, int rewardAmount);
  /// With the theme's template for the reward type.
  Task<QPointer<QuestRewardDisplay>> SetupAsync(DisplayContext context, RewardType rewardType, int rewardAmount);

  /// The current item, or null.
  QuestRewardDisplay* RewardItem() const { return _rewardItem.Result(); }
  StreakTheme* Theme() const;

  bool disableSortingLayerOverride = false;
  QPointer<QQuickItem> questRewardContainer;
  QPointer<StreakTheme> theme;

 protected:
  void OnDestroy() override;

 private:
  InstantiationHandle<QuestRewardDisplay> _rewardItem;
  RewardType _loadedRewardType = RewardType::Unknown;
};
