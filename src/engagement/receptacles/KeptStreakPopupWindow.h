// The pop-up that celebrates a kept streak day over the streak window, and goes once its clip has dissolved it.
#pragma once

#include <QPointer>
#include <QQmlEngine>

#include "engagement/quests/QuestCompleteResult.h"
#include "engine/scene/Component.h"

class FloatTweenForImage;
class SortingModifier;
class StreakTokenRewardReceptacle;

class KeptStreakPopupWindow : public Component {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(SortingModifier* sortingModifier MEMBER sortingModifier)
  Q_PROPERTY(FloatTweenForImage* dissolveEffect MEMBER dissolveEffect)

 public:
  /// Covers `streakWindow`, drawn above its canvas.
  void Setup(QQuickItem* streakWindow, StreakTokenRewardReceptacle* rewardReceptacle,
             const QuestCompleteResult& rewardContext);

  /// The clip's events.
  Q_INVOKABLE void BeginDissolve();
  Q_INVOKABLE void FadeOutFinished();

  QPointer<SortingModifier> sortingModifier;
  QPointer<FloatTweenForImage> dissolveEffect;

 signals:
  void onWindowAppeared(StreakTokenRewardReceptacle* receptacle);
  void onWindowDisappeared(StreakTokenRewardReceptacle* receptacle);

 private:
  void StretchOver(QQuickItem* window);

  QPointer<StreakTokenRewardReceptacle> _owningReceptacle;
  QuestCompleteResult _rewardContext;
  QMetaObject::Connection _followWidth;
  QMetaObject::Connection _followHeight;
};
