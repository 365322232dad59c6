/*
 * Reads one streak tier from its JSON map, logging absent keys before the values are read.
 */
#include "data/models/StreakLevel.h"

#include <QHashFunctions>

#include "data/models/AnswerMap.h"
#include "framework/server/DictionaryExtensions.h"

const QStringList& StreakLevel::Keys() {
  static const QStringList keys{"level", "requiredTokens", "rewardPercentage", "tokenConsumptionRate"};
  return keys;
}

StreakLevel StreakLevel::From(const Json& data) {
  DictionaryExtensions::LogIfMissingKeys(data, "StreakLevel::From", Keys());
  const AnswerMap level(data);
  return {level.Lenient<int>("level"), level.Lenient<int>("requiredTokens"), level.Lenient<Decimal>("rewardPercentage"),
          level.Lenient<int>("tokenConsumptionRate")};
}

size_t StreakLevel::Hash(size_t seed) const {
  // Covers the same four fields as the defaulted equality, so equal levels hash alike. A new field
  // belongs in both.
  return qHashMulti(seed, _level, _requiredTokens, _rewardPercentage, _tokenConsumptionRate);
}
