/*
 * Keeps each player's points and game counts in the players table and derives the rest from them,
 * the settings and the request's time. Methods that change a player Load the row, alter the copy
 * and Store it; Load also brings the copy into the current reward period, so its counts can be
 * used directly. CompleteLevel pays a game while party power is left, then lets quests and streaks
 * react, and answers with the same Configuration that ConfigurationOf gives. Period bounds are not
 * stored but computed from the account's creation.
 */
#include "local/server/Rewards.h"

#include <algorithm>
#include <cmath>

#include "local/server/Follows.h"
#include "local/server/Ledger.h"
#include "local/server/Messages.h"
#include "local/server/Offers.h"
#include "local/server/Quests.h"
#include "local/server/ServerFunctions.h"
#include "local/server/ServerSettings.h"
#include "local/server/SqliteDatabase.h"
#include "local/server/Streaks.h"

namespace {

constexpr std::int64_t kMsPerMinute = 60'000;
constexpr std::int64_t kMsPerSecond = 1000;
constexpr int kMoneyDecimals = 2;

std::string Money(double amount) {
  return QString::number(amount, 'f', kMoneyDecimals).toStdString();
}

}  // namespace

// Reading can write: Load inserts a row for a player who has none. A period reset, however, stays
// in memory until a later Store.
Rewards::Json Rewards::ConfigurationOf(const Account& account) const {
  return Configuration(account, Load(account));
}

Rewards::Json Rewards::CompleteLevel(const Account& account, std::optional<std::int64_t> requestedPoints) const {
  Player player = Load(account);
  // Read before the game is counted below, because the last game with party power must still earn.
  const bool hasPartyPower = PartyPower(player) > 0;
  const double multiplier = Multiplier(account.uid);
  std::int64_t awarded = hasPartyPower ? QuotedPoints(account.uid) : 0;
  // The request can lower the award but not raise it: with a quote of 15, asking for 10 gives 10
  // and asking for 40 gives 15.
  if (requestedPoints) awarded = std::min(awarded, *requestedPoints);

  player.points += awarded;
  player.periodPoints += awarded;
  // Games without party power count as well, so periodGames can exceed GamesPerPeriod.
  ++player.games;
  ++player.periodGames;
  // Stored before the quests and the streak run, so that GamesThisPeriod, which reads the table,
  // includes this game from here on.
  Store(player);
  if (awarded > 0) Ledger(_server.database).Record(account.uid, Ledger::Entry::Game, awarded, _server.nowMs);
  Quests(_server).GameFinished(account);
  const std::int64_t streakPoints = Streaks(_server).GameFinished(account, awarded);

  // PartyPower now sees the counted game. With 10 games per period, the tenth paid game brings it
  // to 0 and gives true; the eleventh earns nothing and gives false.
  const bool hasEarnedPeriodMax = awarded > 0 && PartyPower(player) == 0;
  // The loudest celebration for the game that fills the period, a louder one for a boosted game.
  const int celebrationLevel = awarded == 0 ? 0 : hasEarnedPeriodMax ? 3 : multiplier > 1 ? 2 : 1;
  Json answer = Configuration(account, player);
  answer["pointsAwarded"] = awarded;
  answer["hasEarnedPeriodMax"] = hasEarnedPeriodMax;
  answer["celebrationLevel"] = celebrationLevel;
  answer["streakPointsAwarded"] = streakPoints;
  answer["b3Awarded"] = 0.0;
  return answer;
}

double Rewards::Multiplier(const QString& uid) const {
  // The larger boost wins, and the two are not multiplied: 1.5 from the settings and 2 from an
  // offer give 2.
  return std::max(_server.settings.Number("economy/multiplier"), Offers(_server).ActiveMultiplier(uid).value);
}

std::int64_t Rewards::QuotedPoints(const QString& uid) const {
  // llround takes halves away from zero: 5 points at a boost of 1.5 are 7.5 and become 8.
  return std::llround(static_cast<double>(_server.settings.Integer("economy/pointsPerGame")) * Multiplier(uid));
}

// Goes through Load, so the games of a period that has ended count as 0 even while the table still
// holds them.
std::int64_t Rewards::GamesThisPeriod(const Account& account) const {
  return Load(account).periodGames;
}

int Rewards::GamesPerPeriod() const {
  return static_cast<int>(_server.settings.Integer("economy/gamesPerRewardPeriod"));
}

std::int64_t Rewards::MoveAllPoints(const Account& from, const Account& to) const {
  Player giver = Load(from);
  Player taker = Load(to);
  // Kept before giver.points is cleared, for the ledger and the return value. Just the points
  // move; game and period counts stay with their accounts.
  const std::int64_t points = giver.points;
  taker.points += points;
  giver.points = 0;
  Store(giver);
  Store(taker);
  if (points > 0) {
    Ledger ledger(_server.database);
    ledger.Record(from.uid, Ledger::Entry::MovedOut, points, _server.nowMs);
    ledger.Record(to.uid, Ledger::Entry::MovedIn, points, _server.nowMs);
  }
  return points;
}

Rewards::Player Rewards::Load(const Account& account) const {
  const auto row = _server.database.QueryOne(
      "SELECT points, games, period, period_points, period_games FROM players WHERE uid = ?", {account.uid});
  Player player{.uid = account.uid};
  if (row) {
    player = {.uid = account.uid,
              .points = row->Integer(0),
              .games = row->Integer(1),
              .period = row->Integer(2),
              .periodPoints = row->Integer(3),
              .periodGames = row->Integer(4)};
  } else {
    // Store is an UPDATE and would change nothing without a row, so the row is made here.
    _server.database.Execute("INSERT INTO players (uid) VALUES (?)", {account.uid});
  }
  // Any difference resets the counts, not just a higher index, since a longer rewardPeriodMinutes
  // can lower the index.
  if (const auto period = RewardPeriodOf(account).index; player.period != period) {
    player.period = period;
    player.periodPoints = player.periodGames = 0;
  }
  return player;
}

void Rewards::Store(const Player& player) const {
  _server.database.Execute(
      "UPDATE players SET points = ?, games = ?, period = ?, period_points = ?, period_games = ? WHERE uid = ?",
      {player.points, player.games, player.period, player.periodPoints, player.periodGames, player.uid});
}

// For an account created at 1,000,000, with 60 minutes and now at 9,000,000, 8,000,000 / 3,600,000
// gives index 2, start 8,200,000 and end 11,800,000. The minimum of one minute keeps a setting of
// 0 from dividing by zero, and a creation time later than now counts as index 0.
Rewards::Round Rewards::RoundOf(const Account& account, std::int64_t minutes) const {
  const std::int64_t length = std::max<std::int64_t>(minutes, 1) * kMsPerMinute;
  const std::int64_t index = std::max<std::int64_t>(_server.nowMs - account.createdAtMs, 0) / length;
  const std::int64_t start = account.createdAtMs + index * length;
  return {.index = index, .startMs = start, .endMs = start + length};
}

Rewards::Round Rewards::RewardPeriodOf(const Account& account) const {
  return RoundOf(account, _server.settings.Integer("economy/rewardPeriodMinutes"));
}

std::int64_t Rewards::PartyPower(const Player& player) const {
  // Held at 0 because periodGames keeps growing after the paid games, and the setting may be
  // lowered in the middle of a period.
  return std::max<std::int64_t>(GamesPerPeriod() - player.periodGames, 0);
}

Rewards::Json Rewards::Profile(const Account& account) const {
  const std::string created = Utf8(ServerContext::Timestamp(account.createdAtMs));
  Json profile = {{"uid", Utf8(account.uid)},
                  {"user_name", Utf8(account.userName)},
                  {"display_name", Utf8(account.displayName)},
                  {"avatar_uri", Utf8(_server.AvatarUrl(account.avatar))},
                  {"user_status", account.isGuest ? "NEW" : "USER"},
                  {"flag_count", 0},
                  {"created_at", created},
                  {"user_name_updated_at", Utf8(ServerContext::Timestamp(account.userNameUpdatedAtMs))},
                  {"display_name_updated_at", Utf8(ServerContext::Timestamp(account.displayNameUpdatedAtMs))}};
  // The key is absent, not null, for an account without a registration time.
  if (account.registeredAtMs) profile["registered_at"] = Utf8(ServerContext::Timestamp(*account.registeredAtMs));
  return profile;
}

Rewards::Json Rewards::Configuration(const Account& account, const Player& player) const {
  const ServerSettings& settings = _server.settings;
  const Round period = RewardPeriodOf(account);
  const std::int64_t partyPower = PartyPower(player);
  // Dollars are computed from the unrounded amount, and Money rounds just the texts: 1,234 points
  // at rates of 0.01 and 0.5 show as "12.34" and "6.17".
  const double keltrum = static_cast<double>(player.points) * settings.Number("economy/keltrumExchangeRate");
  const double dollars = keltrum * settings.Number("economy/exchangeRate");
  // The period's end lies after now, so this is positive, and rounding up below gives at least 1
  // second: 1,500 ms become 2.
  const std::int64_t msToNextPeriod = period.endMs - _server.nowMs;
  const auto terms = _server.database.QueryOne("SELECT version, agreed_at FROM terms WHERE uid = ?", {account.uid});

  // "nextReward" uses the same QuotedPoints that CompleteLevel pays by, so the quote and the award
  // follow one rule.
  Json configuration = {
      {"partyPower", partyPower},
      {"nextReward", partyPower > 0 ? QuotedPoints(account.uid) : 0},
      {"maxPartyPower", GamesPerPeriod()},
      {"lastRewardPeriodResetAt", period.startMs},
      {"nextRewardPeriodResetAt", period.endMs},
      {"hasEarnedMaxLoyaltyPoints", partyPower == 0},
      {"surveysEnabled", settings.Flag("economy/surveysEnabled")},
      {"multiplier", Multiplier(account.uid)},
      {"multiplierExpiresAt", Offers(_server).ActiveMultiplier(account.uid).expiresAtMs},
      {"zorvoPoints", player.points},
      {"zorvoPointsQRVValue", Money(keltrum)},
      {"zorvoPointsUSDValue", Money(dollars)},
      {"termsAgreedAt", terms ? terms->Integer(1) : 0},
      {"termsVersion", terms ? terms->Text(0).toStdString() : ""},
      {"isRatingAvailable", player.games >= settings.Integer("economy/ratingAvailableAfterGames")},
      {"creatorPoints", 0},
      {"timeUntilNextRewardSeconds", (msToNextPeriod + kMsPerSecond - 1) / kMsPerSecond},
      {"timeUntilNextAdSeconds", settings.Integer("economy/secondsBetweenAds")},
      {"adUnitIdList", settings.At("adUnits")},
      {"notificationCenter", Messages(_server).NotificationCenterData(account.uid)},
      {"newMessages", false},
      {"profile", Profile(account)},
      {"questConfig", Quests(_server).Configuration(account)},
      {"streakConfig", Streaks(_server).Configuration(account)},
      {"b3Balance", 0.0},
  };
  // update overwrites, so a field from Follows replaces one of the same name above.
  configuration.update(Follows(_server).ConfigurationFields(account));
  return configuration;
}
