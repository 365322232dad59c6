/*
 * Builds the user's streak from a server answer and answers questions about it. `From` sorts the
 * levels, and `CurrentLevel` depends on that order to find the tier that the tokens reach. Changes
 * of tokens go through `WithTokens`, which leaves the shared original untouched. Equality and hash
 * cover the same fields.
 */
#include "data/models/StreakConfig.h"

#include <QHashFunctions>

#include <algorithm>
#include <memory>
#include <ranges>

#include "backend/auth/IProxyUser.h"
#include "data/models/AnswerMap.h"
#include "data/models/ServerTime.h"
#include "data/models/StableSort.h"
#include "engine/time/Time.h"

namespace {

constexpr int kDaysUntilEmptyIsRedeemable = 365;

std::vector<StreakLevel> LevelsOf(const Json& list) {
  std::vector<StreakLevel> levels;
  for (const Json& level : list) levels.push_back(StreakLevel::From(level));
  // Ascending order puts the highest tier last, where `CurrentLevel` starts its search. Levels
  // with the same number stay as the server listed them.
  StableSortBy(levels, &StreakLevel::Level);
  return levels;
}

QDateTime RedeemableTimeOf(const AnswerMap& streak) {
  const auto text = streak.Strict<QString>("streakPointsRedeemableAt");
  const auto time = ServerTime::Parse(text);
  if (!time) throw FormatError("String '" + text + "' was not recognized as a valid DateTime.");
  // Text without a zone was read as local time, so it is converted here to match the UTC clock.
  return time->toUTC();
}

}  // namespace

const std::shared_ptr<const StreakConfig>& StreakConfig::Empty() {
  static const std::shared_ptr<const StreakConfig> empty = [] {
    auto config = std::shared_ptr<StreakConfig>(new StreakConfig());
    config->_nextRedeemableTimeUtc = Time::UtcNow().addDays(kDaysUntilEmptyIsRedeemable);
    return config;
  }();
  return empty;
}

std::shared_ptr<const StreakConfig> StreakConfig::From(const Json& answer) {
  if (!Auth::User().IsAuthenticated() || !answer.contains("streakConfig")) return Empty();
  const auto streak = AnswerMap(answer).Strict<AnswerMap>("streakConfig");

  auto config = std::shared_ptr<StreakConfig>(new StreakConfig());
  config->_levels = LevelsOf(streak.StrictList("streakLevels"));
  config->_nextRedeemableTimeUtc = RedeemableTimeOf(streak);
  // Without the key, the default of 15 days stays.
  if (streak.Has("redeemIntervalDays")) config->_redeemIntervalDays = streak.Lenient<int>("redeemIntervalDays");
  config->_points = streak.Lenient<int>("streakPoints");
  config->_tokens = streak.Lenient<int>("streakTokens");
  return config;
}

bool StreakConfig::CanRedeem() const {
  return Time::UtcNow() >= _nextRedeemableTimeUtc && _points > 0;
}

const StreakLevel& StreakConfig::CurrentLevel() const {
  if (_levels.empty()) throw InvalidOperationError("a streak without levels has no current level");
  // Searches from the highest tier down. With tiers that need 5, 10 and 30 tokens, 12 tokens skip
  // 30 and stop at 10. With 3 tokens nothing matches, and the first tier is returned.
  const auto reached = std::ranges::find_if(
      std::views::reverse(_levels), [&](const StreakLevel& level) { return level.RequiredTokens() <= _tokens; });
  return reached == _levels.rend() ? _levels.front() : *reached;
}

std::shared_ptr<const StreakConfig> StreakConfig::WithTokens(int tokens) const {
  auto copy = std::make_shared<StreakConfig>(*this);
  copy->_tokens = tokens;
  return copy;
}

bool StreakConfig::Equals(const StreakConfig* other) const {
  if (!other) return false;
  // The redeem interval is left out, so two configurations that differ only there are equal.
  return _levels == other->_levels && _points == other->_points && _tokens == other->_tokens &&
         _nextRedeemableTimeUtc == other->_nextRedeemableTimeUtc;
}

bool StreakConfig::Equals(const StreakConfig* first, const StreakConfig* second) {
  if (!first || !second) return !first && !second;
  return first->Equals(second);
}

size_t StreakConfig::Hash(size_t seed) const {
  for (const StreakLevel& level : _levels) seed = level.Hash(seed);
  // Milliseconds since the epoch give equal moments the same hash.
  return qHashMulti(seed, _points, _tokens, _nextRedeemableTimeUtc.toMSecsSinceEpoch());
}
