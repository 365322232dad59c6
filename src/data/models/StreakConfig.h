// The user's streak: the tiers, the streak points and tokens held, and when the points can be redeemed.
#pragma once

#include <QDateTime>

#include <memory>
#include <vector>

#include "data/models/StreakLevel.h"

/// Immutable. Equal configurations have equal levels in order, points, tokens and redeemable time.
class StreakConfig {
 public:
  static constexpr int kDEFAULT_REDEEM_INTERVAL_DAYS = 15;

  /// No levels, redeemable a year after it was first used.
  static const std::shared_ptr<const StreakConfig>& Empty();
  /// From the whole answer map. `Empty` when nobody is signed in or the answer has no streak.
  static std::shared_ptr<const StreakConfig> From(const Json& answer);

  /// Sorted by level.
  const std::vector<StreakLevel>& Levels() const { return _levels; }
  int Points() const { return _points; }
  int Tokens() const { return _tokens; }
  QDateTime NextRedeemableTimeUtc() const { return _nextRedeemableTimeUtc; }
  int RedeemIntervalDays() const { return _redeemIntervalDays; }

  bool IsEmpty() const { return _levels.empty(); }
  /// The time has come and there are points to redeem.
  bool CanRedeem() const;
  /// The highest level that the tokens reach, else the first. Throws `InvalidOperationError` without levels.
  const StreakLevel& CurrentLevel() const;
  /// The same configuration holding `tokens`, for a screen that shows a claim before the server's next answer.
  std::shared_ptr<const StreakConfig> WithTokens(int tokens) const;

  bool Equals(const StreakConfig* other) const;
  /// Two absent configurations are equal too.
  static bool Equals(const StreakConfig* first, const StreakConfig* second);
  friend bool operator==(const StreakConfig& first, const StreakConfig& second) { return first.Equals(&second); }
  /// Of exactly the fields that equality compares.
  size_t Hash(size_t seed = 0) const;
  friend size_t qHash(const StreakConfig& config, size_t seed = 0) { return config.Hash(seed); }

 private:
  StreakConfig() = default;

  std::vector<StreakLevel> _levels;
  int _points = 0;
  int _tokens = 0;
  QDateTime _nextRedeemableTimeUtc;
  int _redeemIntervalDays = kDEFAULT_REDEEM_INTERVAL_DAYS;
};
