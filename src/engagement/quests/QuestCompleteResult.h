// What the server answers to a claimed quest: the reward and the tokens the player holds afterwards.
#pragma once

#include <QObject>

#include <optional>

#include "data/models/IndividualQuestConfig.h"

/// A value, passed by copy.
struct QuestCompleteResult {
  Q_GADGET
  Q_PROPERTY(int rewardAmount MEMBER RewardAmount)
  Q_PROPERTY(int totalTokens MEMBER TotalTokens)
  Q_PROPERTY(bool maxed MEMBER Maxed)

 public:
  qint32 RewardAmount = 0;
  /// The player's streak tokens after the claim.
  qint32 TotalTokens = 0;
  IndividualQuestConfig::RewardType Reward = IndividualQuestConfig::RewardType::Unknown;
  bool Maxed = false;
  /// The server's cap on the items that fly for this reward.
  std::optional<qint32> MaxItemsInRewardSequence;

  bool operator==(const QuestCompleteResult&) const = default;
};
Q_DECLARE_METATYPE(QuestCompleteResult)
