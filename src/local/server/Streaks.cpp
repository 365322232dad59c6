/*
 * Keeps each player's streak in one row of `players` and applies the passing of days only when
 * that row is read. Every call for an account starts with `Load`, which charges the days gone by
 * since the stored day; a change is then made to the loaded copy and written back whole by
 * `Store`. The tier is not stored: `LevelOf` derives it from the tokens and the settings each
 * time. The day length, the tier list and the redemption limits come from the settings too, and
 * the methods rely on the ranges and order that `CheckSettings` demands.
 */
#include "local/server/Streaks.h"

#include <algorithm>
#include <cmath>

#include "local/server/Ledger.h"
#include "local/server/PointGrants.h"
#include "local/server/ServerContext.h"
#include "local/server/ServerSettings.h"
#include "local/server/SqliteDatabase.h"

namespace {

constexpr std::int64_t kMsPerMinute = 60'000;
constexpr std::int64_t kMinutesPerDay = std::int64_t{24} * 60;
/// A tier's bonus is a share of a game's points; ten times the points is beyond any economy.
constexpr double kLargestRewardShare = 10.0;
/// Bounds that keep the arithmetic of days and times far from overflowing.
constexpr std::int64_t kLongestDayMinutes = 7 * kMinutesPerDay;
constexpr std::int64_t kLongestRedeemIntervalDays = 366;
constexpr std::int64_t kLongestRedeemWaitMinutes = 366 * kMinutesPerDay;

// 1440 minutes give 86,400,000 ms. `Today` divides by this, so "streak/dayMinutes" must be at
// least 1.
std::int64_t DayLengthMs(const ServerSettings& settings) {
  return settings.Integer("streak/dayMinutes") * kMsPerMinute;
}

}  // namespace

// The other methods read these settings without checking again: a zero day would divide by zero,
// an empty tier list has no front or back, and unordered tiers would mislead `LevelOf` and
// `TopTokens`.
void Streaks::CheckSettings(const ServerSettings& settings) {
  using Settings = ServerSettings;
  settings.IntegerFrom("streak/dayMinutes", 1, kLongestDayMinutes);
  settings.IntegerFrom("streak/redeemWaitMinutes", 0, kLongestRedeemWaitMinutes);
  settings.IntegerFrom("streak/redeemIntervalDays", 1, kLongestRedeemIntervalDays);
  settings.IntegerFrom("streak/minimumRedeemPoints", 1, Settings::kLargestCount);
  const Json& levels = settings.At("streak/levels");
  Settings::Require(levels.is_array() && !levels.empty(), "streak/levels must be a list of tiers");
  std::int64_t previousTokens = -1;
  for (std::size_t index = 0; index < levels.size(); ++index) {
    const Json& level = levels[index];
    // The types are tested before any `get` below. `contains` must come before `[]`, because a
    // missing key in a const JSON object is undefined behaviour there.
    Settings::Require(Settings::IsCount(level, "level", 0) && Settings::IsCount(level, "requiredTokens", 0) &&
                          Settings::IsCount(level, "tokenConsumptionRate", 0) && level.contains("rewardPercentage") &&
                          level["rewardPercentage"].is_number(),
                      "each tier needs level, requiredTokens, rewardPercentage and tokenConsumptionRate, the counts "
                      "from 0 to a billion");
    // The client takes a tier's number as its place in the list.
    Settings::Require(level["level"].get<std::int64_t>() == static_cast<std::int64_t>(index),
                      "streak/levels must be numbered 0, 1, 2 ... in their order");
    const auto tokens = level["requiredTokens"].get<std::int64_t>();
    // Strictly rising requirements, such as 0, 100, 300, let a search from the end find the
    // highest tier reached, and make the last tier the top one.
    Settings::Require(index == 0 ? tokens == 0 : tokens > previousTokens,
                      "the first tier requires 0 tokens and each further tier more than the one before");
    previousTokens = tokens;
    const double share = level["rewardPercentage"].get<double>();
    // The value is a multiplier: 0.25 pays a quarter of a game's points, and 25 is refused.
    Settings::Require(share >= 0 && share <= kLargestRewardShare,
                      "a tier's rewardPercentage must be a share from 0 to 10");
  }
  // The client divides the tokens by the top tier's requirement.
  Settings::Require(previousTokens > 0, "the last tier must require more than 0 tokens");
}

// Whole days by integer division: with days of 1440 minutes, 90,000,000 ms is day 1, and
// `NextResetMs` then gives 172,800,000.
std::int64_t Streaks::Today(const ServerContext& server) {
  return server.nowMs / DayLengthMs(server.settings);
}

// Exactly on a boundary this gives the end of the day just begun, not the present moment.
std::int64_t Streaks::NextResetMs(const ServerContext& server) {
  return (Today(server) + 1) * DayLengthMs(server.settings);
}

// Although it only reports, this may write, since `Load` settles the days that have passed; the
// tokens shown are therefore current.
Streaks::Json Streaks::Configuration(const Account& account) const {
  const State state = Load(account);
  return {{"streakLevels", Levels()},
          {"streakPointsRedeemableAt", Utf8(ServerContext::Timestamp(state.redeemableAtMs))},
          {"redeemIntervalDays", _server.settings.Integer("streak/redeemIntervalDays")},
          {"streakPoints", state.points},
          {"streakTokens", state.tokens}};
}

// The tier is looked up after `Load` has charged the missed days, so a player who fell a tier
// earns at the lower share. Halves round away from zero: 150 points at 0.25 are 37.5 and give 38.
std::int64_t Streaks::GameFinished(const Account& account, std::int64_t awardedPoints) const {
  State state = Load(account);
  const double share = LevelOf(state.tokens).at("rewardPercentage").get<double>();
  const auto points = std::llround(static_cast<double>(awardedPoints) * share);
  state.points += points;
  Store(state);
  return points;
}

Streaks::Redemption Streaks::Redeem(const Account& account) const {
  State state = Load(account);
  const std::int64_t balance = Ledger(_server.database).BalanceOf(account.uid);
  // Time is tested before points, so a player who fails both gets TOO_SOON. The exact moment of
  // `redeemableAtMs` is already allowed.
  if (_server.nowMs < state.redeemableAtMs) return {.status = "TOO_SOON", .balance = balance};
  if (state.points < _server.settings.Integer("streak/minimumRedeemPoints")) {
    return {.status = "BELOW_MINIMUM_POINTS", .balance = balance};
  }
  // Copied before the reset, because the grant and the answer below still need the amount.
  const std::int64_t redeemed = state.points;
  state.points = 0;
  // The wait runs from this moment, not from the start of a day: 7 days of 1440 minutes add
  // 604,800,000 ms.
  state.redeemableAtMs =
      _server.nowMs + _server.settings.Integer("streak/redeemIntervalDays") * DayLengthMs(_server.settings);
  Store(state);
  PointGrants::Grant(_server, account.uid, Ledger::Entry::StreakPoints, redeemed);
  // `balance` was read before the grant, hence the sum.
  return {.status = "REDEEMED", .redeemedPoints = redeemed, .balance = balance + redeemed};
}

Streaks::Grant Streaks::AddTokens(const Account& account, std::int64_t tokens) const {
  State state = Load(account);
  // The room below the top tier, held between 0 and the request: with a top of 300 and 280 tokens,
  // asking for 50 grants 20. If the settings lowered the top beneath the player's tokens, the room
  // is negative and the grant 0, so nothing is taken away. `tokens` must not be negative, as
  // `clamp` needs its bounds in order.
  const std::int64_t granted = std::clamp<std::int64_t>(TopTokens() - state.tokens, 0, tokens);
  state.tokens += granted;
  Store(state);
  return GrantOf(state, granted);
}

Streaks::Grant Streaks::AddKeptDays(const Account& account, std::int64_t days) const {
  State state = Load(account);
  // Kept days have no upper limit here; `ConsumeDays` spends them one at a time.
  state.keptDays += days;
  Store(state);
  return GrantOf(state, days);
}

Streaks::Grant Streaks::AddStreakPoints(const Account& account, std::int64_t points) const {
  State state = Load(account);
  state.points += points;
  Store(state);
  return GrantOf(state, points);
}

Streaks::Grant Streaks::Standing(const Account& account) const {
  return GrantOf(Load(account), 0);
}

Streaks::State Streaks::Load(const Account& account) const {
  // Makes sure that `QueryRow` finds a row; a player who has one keeps it unchanged.
  _server.database.Execute("INSERT OR IGNORE INTO players (uid) VALUES (?)", {account.uid});
  const auto row = _server.database.QueryRow(
      "SELECT streak_points, streak_tokens, streak_kept_days, streak_day, streak_redeemable_at FROM players "
      "WHERE uid = ?",
      {account.uid});
  const std::int64_t today = Today(_server);
  const bool isFirstDay = row.IsNull(3);
  // A player's first day consumes nothing; a clock set back neither.
  State state{.uid = account.uid,
              .points = row.Integer(0),
              .tokens = row.Integer(1),
              .keptDays = row.Integer(2),
              .day = isFirstDay ? today : row.Integer(3),
              .redeemableAtMs = row.IsNull(4) ? account.createdAtMs +
                                                    _server.settings.Integer("streak/redeemWaitMinutes") * kMsPerMinute
                                              : row.Integer(4)};
  // With stored day 100 and today 103, three days are charged and 103 is stored, so a second call
  // that day charges nothing. On the first day the difference is 0, yet the store still matters:
  // it records the day and fixes the first redemption date, which later changes of
  // "streak/redeemWaitMinutes" no longer move.
  if (isFirstDay || today > state.day) {
    ConsumeDays(state, today - state.day);
    state.day = today;
    Store(state);
  }
  return state;
}

// An UPDATE changes nothing when the row is missing, so the state must come from `Load`, which
// creates it.
void Streaks::Store(const State& state) const {
  _server.database.Execute(
      "UPDATE players SET streak_points = ?, streak_tokens = ?, streak_kept_days = ?, streak_day = ?, "
      "streak_redeemable_at = ? WHERE uid = ?",
      {state.points, state.tokens, state.keptDays, state.day, state.redeemableAtMs, state.uid});
}

// With tiers at 0 tokens (rate 0) and 100 tokens (rate 30), a player with 120 tokens and one kept
// day who misses three days spends the kept day first, then drops to 90, and loses nothing on the
// third.
void Streaks::ConsumeDays(State& state, std::int64_t days) const {
  // Each day takes what the tier held then, so a player who falls a tier pays the lower tier's rate from then on.
  for (std::int64_t day = 0; day < days && state.tokens > 0; ++day) {
    const std::int64_t rate = LevelOf(state.tokens).at("tokenConsumptionRate").get<std::int64_t>();
    // At rate 0 the tokens, and so the tier, can no longer change. Stopping before the kept days
    // are touched also saves them for a tier that costs something.
    if (rate == 0) break;
    if (state.keptDays > 0) {
      --state.keptDays;
      continue;
    }
    state.tokens = std::max<std::int64_t>(state.tokens - rate, 0);
  }
}

const Streaks::Json& Streaks::Levels() const {
  return _server.settings.At("streak/levels");
}

// Searches from the highest tier down: with tiers at 0, 100 and 300, 250 tokens give the one at
// 100. The reference points into the settings, not to a copy.
const Streaks::Json& Streaks::LevelOf(std::int64_t tokens) const {
  const Json& levels = Levels();
  // NOLINTNEXTLINE(modernize-use-ranges): a JSON document is not a range.
  const auto reached = std::find_if(levels.rbegin(), levels.rend(), [&](const Json& level) {
    return level.at("requiredTokens").get<std::int64_t>() <= tokens;
  });
  return reached == levels.rend() ? levels.front() : *reached;
}

std::int64_t Streaks::TopTokens() const {
  return Levels().back().at("requiredTokens").get<std::int64_t>();
}

// `granted` is in the caller's unit, be it tokens, days or points, while the total is always
// tokens. The comparison is `>=` because a lowered top tier can leave a player above it.
Streaks::Grant Streaks::GrantOf(const State& state, std::int64_t granted) const {
  return {.granted = granted, .totalTokens = state.tokens, .maxed = state.tokens >= TopTokens()};
}
