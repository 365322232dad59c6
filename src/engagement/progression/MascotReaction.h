// How the mascot answers one kind of reward: the clips it plays, one after the other.
#pragma once

#include <QObject>
#include <QQmlEngine>
#include <QStringList>

#include "data/models/IndividualQuestConfig.h"

class MascotReaction : public QObject {
  Q_OBJECT
  QML_ELEMENT
  /// The reward type by its name in the quest model, "StreakTokens" for instance.
  Q_PROPERTY(QString rewardType READ RewardTypeName WRITE SetRewardTypeName)
  /// The names of the mascot's clips.
  Q_PROPERTY(QStringList sequence MEMBER sequence)

 public:
  IndividualQuestConfig::RewardType rewardType = IndividualQuestConfig::RewardType::Unknown;
  QStringList sequence;

  QString RewardTypeName() const;
  /// A name that is no reward type is logged and leaves the type as it was.
  void SetRewardTypeName(const QString& name);
};
