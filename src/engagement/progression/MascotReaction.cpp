#include "engagement/progression/MascotReaction.h"

#include <QMetaEnum>

#include "engine/core/Text.h"
#include "framework/logging/ULog.h"

QString MascotReaction::RewardTypeName() const {
  return EnumName(rewardType);
}

void MascotReaction::SetRewardTypeName(const QString& name) {
  bool known = false;
  const int value =
      QMetaEnum::fromType<IndividualQuestConfig::RewardType>().keyToValue(name.toLatin1().constData(), &known);
  // The template's mistake should not cost the window its mascot: the reaction is then for no reward that lands.
  if (!known) {
    ULog::LogError("MascotReaction: no reward type is named " + name);
    return;
  }
  rewardType = static_cast<IndividualQuestConfig::RewardType>(value);
}

#include "moc_MascotReaction.cpp"
