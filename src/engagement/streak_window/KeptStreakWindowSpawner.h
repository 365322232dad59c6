// Puts the kept-streak pop-up over the streak window once the token badge has taken in a kept day.
#pragma once

#include <QQmlEngine>

#include <optional>

#include "engagement/quests/QuestCompleteResult.h"
#include "engine/scene/Component.h"

class StreakTokenRewardReceptacle;

/// Hangs off the streak window: it learns each claimed quest's answer, and spawns the pop-up when the window's token
/// receptacle has finished a reward.
class KeptStreakWindowSpawner : public Component {
  Q_OBJECT
  QML_ELEMENT
  /// The key of the pop-up's template, whose root carries a `KeptStreakPopupWindow`.
  Q_PROPERTY(QString keptStreakWindowTemplate MEMBER keptStreakWindowTemplate)

 public:
  QString keptStreakWindowTemplate;

  /// For the window's claimed quests. The last one stays for later spawns.
  Q_INVOKABLE void SetRewardContext(const QuestCompleteResult& result);
  /// For the token receptacle's end of a reward. Only a kept day brings the pop-up; the receptacle's other rewards,
  /// streak tokens, finish the same way.
  Q_INVOKABLE void Spawn(StreakTokenRewardReceptacle* rewardReceptacle);

 private:
  std::optional<QuestCompleteResult> _keptStreakRewardContext;
};
