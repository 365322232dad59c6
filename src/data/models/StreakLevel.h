// One tier of the streak programme: the tokens it needs, its bonus and what it costs each day.
#pragma once

#include <QStringList>

#include "data/models/Decimal.h"
#include "engine/core/Json.h"

/// A value.
class StreakLevel {
 public:
  StreakLevel() = default;
  StreakLevel(int level, int requiredTokens, Decimal rewardPercentage, int tokenConsumptionRate)
      : _level(level),
        _requiredTokens(requiredTokens),
        _rewardPercentage(rewardPercentage),
        _tokenConsumptionRate(tokenConsumptionRate) {}

  /// The keys that a staging build expects.
  static const QStringList& Keys();
  static StreakLevel From(const Json& level);

  int Level() const { return _level; }
  int RequiredTokens() const { return _requiredTokens; }
  /// A fraction: the screens show it multiplied by 100.
  Decimal RewardPercentage() const { return _rewardPercentage; }
  /// Tokens used up per day.
  int TokenConsumptionRate() const { return _tokenConsumptionRate; }

  bool operator==(const StreakLevel&) const = default;
  size_t Hash(size_t seed = 0) const;
  friend size_t qHash(const StreakLevel& level, size_t seed = 0) { return level.Hash(seed); }

 private:
  int _level = 0;
  int _requiredTokens = 0;
  Decimal _rewardPercentage;
  int _tokenConsumptionRate = 0;
};
