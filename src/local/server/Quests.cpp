/*
 * Runs the daily quests from the quests/list settings and three tables: a game counter in players,
 * page visits in quest_visits and claims in quest_claims. Visits and claims carry the day number
 * of Streaks::Today, so a new day finds none of them and nothing has to be cleared. CheckSettings
 * fixes the shape of a quest, and the other methods rely on it when they read one. Configuration
 * hands out the page links that Visited later accepts, GameFinished moves the counter, and Claim
 * weighs that progress before it records the claim and grants the reward.
 */
#include "local/server/Quests.h"

#include <sodium.h>

#include <QRegularExpression>
#include <QUrl>
#include <QUrlQuery>

#include <algorithm>
#include <set>

#include "local/server/Ledger.h"
#include "local/server/PointGrants.h"
#include "local/server/ServerContext.h"
#include "local/server/ServerSettings.h"
#include "local/server/SqliteDatabase.h"
#include "local/server/Streaks.h"
#include "local/server/TokenSigner.h"
#include "local/server/WebPages.h"

namespace {

// These equal the rewardType texts of the settings. The other side of each comparison is a
// std::string, so the text is compared and not the pointer.
constexpr auto kPlayerPoints = "PLAYER_POINTS";
constexpr auto kStreakPoints = "STREAK_POINTS";
constexpr auto kStreakTokens = "STREAK_TOKENS";
constexpr auto kKeepStreak = "KEEP_STREAK";

QString TextOf(const nlohmann::ordered_json& item, const char* key) {
  return QString::fromStdString(item.at(key).get<std::string>());
}

// The key alone decides the kind of a quest, which is why CheckSettings refuses one that has both
// page and games.
bool IsPageQuest(const nlohmann::ordered_json& quest) {
  return quest.contains("page");
}

/// A page is visited once.
std::int64_t RequiredProgress(const nlohmann::ordered_json& quest) {
  return IsPageQuest(quest) ? 1 : quest.at("games").get<std::int64_t>();
}

}  // namespace

void Quests::CheckSettings(const ServerSettings& settings) {
  using Settings = ServerSettings;
  constexpr std::int64_t kMostRewardItems = 100;
  settings.IntegerFrom("quests/maxRewardItemsInSequence", 1, kMostRewardItems);
  const Json& list = settings.At("quests/list");
  Settings::Require(list.is_array(), "quests/list must be a list");
  // Ids go into links and pages as they stand.
  static const QRegularExpression kId("^[a-z0-9][a-z0-9-]{0,39}$");
  // The test with contains has to come first: operator[] on a const JSON object must not be given
  // a missing key.
  const auto isText = [](const Json& item, const char* key) { return item.contains(key) && item[key].is_string(); };
  std::set<std::string> ids;
  for (const Json& quest : list) {
    Settings::Require(isText(quest, "id") && isText(quest, "description") && isText(quest, "rewardType") &&
                          Settings::IsCount(quest, "rewardAmount", 1),
                      "each quest needs id, description, rewardType and a rewardAmount from 1 to a billion");
    Settings::Require(kId.match(TextOf(quest, "id")).hasMatch(), "a quest id is lower-case letters, digits and dashes");
    // insert answers false in second when the id is there already, so the second of two equal ids
    // is refused. Find would only ever reach the first.
    Settings::Require(ids.insert(quest["id"].get<std::string>()).second, "each quest needs an id of its own");
    const std::string reward = quest["rewardType"].get<std::string>();
    Settings::Require(
        reward == kPlayerPoints || reward == kStreakPoints || reward == kStreakTokens || reward == kKeepStreak,
        "a quest's rewardType is PLAYER_POINTS, STREAK_POINTS, STREAK_TOKENS or KEEP_STREAK");
    // The client divides a quest's progress by its target.
    Settings::Require(
        IsPageQuest(quest) ? isText(quest, "page") && !quest.contains("games") : Settings::IsCount(quest, "games", 1),
        "a quest needs either games, from 1 to a billion, or the page that it asks to visit");
    Settings::Require(!IsPageQuest(quest) || WebPages::IsPage(TextOf(quest, "page")),
                      "a quest's page is one that the server serves");
  }
}

// Not a pure read: for a quest of games, Entry goes through Progress to GamesToday, which may
// create the player's row or start its new day.
Quests::Json Quests::Configuration(const Account& account) const {
  Json quests = Json::array();
  for (const Json& quest : _server.settings.At("quests/list")) quests.push_back(Entry(account, quest));
  // Never negative, and never zero: at the very moment of a reset the new day has all of its time left.
  return {{"resetTimerMs", Streaks::NextResetMs(_server) - _server.nowMs}, {"quests", std::move(quests)}};
}

// GamesToday runs first because it makes the row and moves it to today. The update can then set
// the count alone: after 5 games yesterday, the first one today stores 1.
void Quests::GameFinished(const Account& account) const {
  const std::int64_t games = GamesToday(account);
  _server.database.Execute("UPDATE players SET quest_games = ? WHERE uid = ?", {games + 1, account.uid});
}

// The order decides the answer: a quest that was already claimed says so before its progress is
// looked at.
Quests::Json Quests::Claim(const Account& account, const QString& questId) const {
  const Json* quest = Find(questId);
  if (!quest) return {{"status", "INVALID_QUEST_ID"}};
  if (IsClaimed(account, questId)) return {{"status", "ALREADY_CLAIMED"}};
  if (Progress(account, *quest) < RequiredProgress(*quest)) {
    return {{"status", "NOT_ENOUGH_PLAYS"}};
  }
  // The claim is recorded under today's number, the same one that IsClaimed looks for, and before
  // the reward is given.
  _server.database.Execute("INSERT INTO quest_claims (uid, quest, day, at) VALUES (?, ?, ?, ?)",
                           {account.uid, questId, Streaks::Today(_server), _server.nowMs});
  Json answer = {{"status", "CLAIM"}};
  answer.update(Grant(account, *quest));
  answer["rewardType"] = quest->at("rewardType");
  answer["maxRewardItemsInSequence"] = _server.settings.Integer("quests/maxRewardItemsInSequence");
  return answer;
}

// A known page quest always answers with its page, even when the link is refused; counted tells
// the two apart. An unknown id or a quest of games answers with an empty page.
Quests::Visit Quests::Visited(const QString& questId, const QString& uid, const QString& day,
                              const QString& key) const {
  const Json* quest = Find(questId);
  if (!quest || !IsPageQuest(*quest)) return {};
  Visit uncounted{.page = TextOf(*quest, "page")};
  const std::int64_t today = Streaks::Today(_server);
  if (day != QString::number(today)) return uncounted;
  // The key is computed again from today's number and not from the text in the link, so a link
  // stops counting when the day changes.
  const QByteArray expected = VisitKey(uid, questId, today).toLatin1();
  const QByteArray given = key.toLatin1();
  // The sizes are compared first because sodium_memcmp reads given.size() bytes of both arrays. It
  // takes the same time wherever they differ, so timing does not tell how much of a key was right.
  if (given.size() != expected.size() || sodium_memcmp(given.constData(), expected.constData(), given.size()) != 0) {
    return uncounted;
  }
  if (!_server.AccountStore().Find(uid)) return uncounted;
  // A second visit that clashes with the stored row is ignored and still answers as counted.
  _server.database.Execute("INSERT OR IGNORE INTO quest_visits (uid, quest, day, at) VALUES (?, ?, ?, ?)",
                           {uid, questId, today, _server.nowMs});
  return {.page = uncounted.page, .counted = true};
}

// The pointer leads into the settings' own list, so it must not be kept beyond them; null means
// that no quest has this id.
const Quests::Json* Quests::Find(const QString& questId) const {
  const Json& list = _server.settings.At("quests/list");
  // NOLINTNEXTLINE(modernize-use-ranges): a JSON document is not a range.
  const auto found = std::find_if(list.begin(), list.end(),
                                  [&](const Json& quest) { return quest.at("id") == questId.toStdString(); });
  return found == list.end() ? nullptr : &*found;
}

std::int64_t Quests::GamesToday(const Account& account) const {
  _server.database.Execute("INSERT OR IGNORE INTO players (uid) VALUES (?)", {account.uid});
  const auto row = _server.database.QueryRow("SELECT quest_day, quest_games FROM players WHERE uid = ?", {account.uid});
  const std::int64_t today = Streaks::Today(_server);
  // Games counted before the server counted days count towards the day that it first sees.
  std::int64_t games = row.Integer(1);
  // With today at 20000, a row of day 19999 with 5 games gives 0, a row of day 20000 keeps its 5,
  // and a row without a day keeps its count and gets today's number below.
  if (!row.IsNull(0) && row.Integer(0) != today) games = 0;
  if (row.IsNull(0) || row.Integer(0) != today) {
    _server.database.Execute("UPDATE players SET quest_day = ?, quest_games = ? WHERE uid = ?",
                             {today, games, account.uid});
  }
  return games;
}

std::int64_t Quests::Progress(const Account& account, const Json& quest) const {
  // Capped at the target, so 7 games for a quest of 5 give 5 and the client's quotient stays at 1
  // or less.
  if (!IsPageQuest(quest)) return std::min(GamesToday(account), RequiredProgress(quest));
  return _server.database
                 .QueryOne("SELECT 1 FROM quest_visits WHERE uid = ? AND quest = ? AND day = ?",
                           {account.uid, TextOf(quest, "id"), Streaks::Today(_server)})
                 .has_value()
             ? 1
             : 0;
}

bool Quests::IsClaimed(const Account& account, const QString& questId) const {
  return _server.database
      .QueryOne("SELECT 1 FROM quest_claims WHERE uid = ? AND quest = ? AND day = ?",
                {account.uid, questId, Streaks::Today(_server)})
      .has_value();
}

Quests::Json Quests::Entry(const Account& account, const Json& quest) const {
  const QString id = TextOf(quest, "id");
  Json entry = {{"id", quest.at("id")},
                {"description", quest.at("description")},
                {"claimed", IsClaimed(account, id)},
                {"progress", Progress(account, quest)},
                {"requiredProgress", RequiredProgress(quest)},
                {"rewardAmount", quest.at("rewardAmount")},
                {"rewardType", quest.at("rewardType")}};
  if (IsPageQuest(quest)) {
    entry["questType"] = "LAUNCH_URL";
    entry["url"] = Utf8(VisitUrl(account, id));
  } else {
    entry["questType"] = "PLAY_ANY_GAME";
  }
  return entry;
}

// The line breaks keep the parts apart: without them, player "ab" with quest "c" would hash the
// same text as player "a" with quest "bc".
QString Quests::VisitKey(const QString& uid, const QString& questId, std::int64_t day) const {
  return QString::fromLatin1(
      _server.tokens.KeyedHash(("quest visit\n" + uid + "\n" + questId + "\n" + QString::number(day)).toUtf8())
          .toHex());
}

QString Quests::VisitUrl(const Account& account, const QString& questId) const {
  // Read once, so that the day in the link and the day inside its key are the same.
  const std::int64_t today = Streaks::Today(_server);
  QUrl url(_server.baseUrl + "/quests/" + questId + "/visit");
  QUrlQuery query;
  query.addQueryItem("player", account.uid);
  query.addQueryItem("day", QString::number(today));
  query.addQueryItem("key", VisitKey(account.uid, questId, today));
  url.setQuery(query);
  return url.toString(QUrl::FullyEncoded);
}

Quests::Json Quests::Grant(const Account& account, const Json& quest) const {
  const std::string reward = quest.at("rewardType").get<std::string>();
  const std::int64_t amount = quest.at("rewardAmount").get<std::int64_t>();
  const Streaks streaks(_server);
  Streaks::Grant grant;
  if (reward == kPlayerPoints) {
    // PointGrants::Grant returns nothing, so the token total comes from Standing and the amount is
    // filled in by hand. The Streaks calls below report the granted amount themselves.
    PointGrants::Grant(_server, account.uid, Ledger::Entry::Quest, amount);
    grant = streaks.Standing(account);
    grant.granted = amount;
  } else if (reward == kStreakPoints) {
    grant = streaks.AddStreakPoints(account, amount);
  } else if (reward == kStreakTokens) {
    grant = streaks.AddTokens(account, amount);
  } else {
    // KEEP_STREAK is what remains, as CheckSettings lets through these four types alone. A new
    // type needs a branch of its own here, or it would add kept days.
    grant = streaks.AddKeptDays(account, amount);
  }
  return {{"rewardAmount", grant.granted}, {"totalTokens", grant.totalTokens}, {"maxed", grant.maxed}};
}
