/*
 * Parses the quest part of a reward configuration and checks the quests, their types and rewards,
 * and the reset time. Parse builds a whole configuration and QuestFrom a single quest, both from
 * JSON patches. Some unusable input falls back to a default, often with a console error that the
 * tests read through the Driver, and other input throws. The last tests cover how two
 * configurations compare, which depends on quest progress, timers and the Driver's clock.
 */
#include <gmock/gmock.h>

#include "data/config/Constants.h"
#include "data/models/Answers.h"
#include "data/models/QuestConfig.h"
#include "engine/time/Time.h"
#include "support/Driver.h"
#include "support/Matchers.h"

using namespace testing;
using namespace Answers;
using Quest = IndividualQuestConfig;
using enum IndividualQuestConfig::QuestType;

namespace {

// Takes the raw JSON text of the value under questConfig, so "null" and "[]" can stand there as
// well as a map.
std::shared_ptr<const QuestConfig> Parse(const char* questConfig) {
  return QuestConfig::From(Json::parse(std::string(R"({"questConfig": )") + questConfig + "}"));
}

/// One quest map with the keys that every quest has, and the patch on top.
std::shared_ptr<Quest> QuestFrom(const char* patch) {
  // The patch replaces or adds keys but can't take one away, so the tests for missing keys call
  // Quest::From directly.
  return Quest::From(Patched(Json::parse(R"({"id": "q-1", "description": "Win", "claimed": false, "progress": 1,
                                             "requiredProgress": 3, "rewardAmount": 10, "rewardType": "PLAYER_POINTS"})"),
                             patch));
}

TEST(QuestConfig, TheQuestsOfAFullAnswer) {
  Driver app;
  const auto config = QuestConfig::From(FullRewardConfig());
  EXPECT_EQ(config->ResetTimerMs(), 43200000);
  // 43200000 ms are 12 hours. The exact comparison works because the clock does not move between
  // the parse and this line; tests move it with Advance.
  EXPECT_EQ(config->NextResetTimeUtc(), Time::UtcNow().addSecs(qint64{12} * 3600));
  ASSERT_EQ(config->Quests().size(), 3U);
  const Quest& play = *config->Quests()[0];
  EXPECT_EQ(play.QuestId(), "q-play-3");
  EXPECT_EQ(play.Description(), "Finish 3 games");
  EXPECT_EQ(play.Progress(), 2);
  EXPECT_EQ(play.RequiredProgress(), 3);
  EXPECT_EQ(play.RewardAmount(), 150);
  EXPECT_EQ(play.Reward(), Quest::RewardType::PlayerPoints);
  EXPECT_EQ(play.Type(), PlayAnyGame);
  // Progress stands at 2 of 3, so there is nothing to claim yet.
  EXPECT_FALSE(play.CanBeClaimed());
  EXPECT_TRUE(play.WillEnterGame());
  const Quest& claimed = *config->Quests()[1];
  EXPECT_TRUE(claimed.Claimed());
  // A claimed quest can't be claimed again, but it still counts as one that enters a game.
  EXPECT_FALSE(claimed.CanBeClaimed());
  EXPECT_TRUE(claimed.WillEnterGame());
  EXPECT_EQ(claimed.TypeSpecificParameters(), Quest::QuestParameters());
  const Quest& visit = *config->Quests()[2];
  EXPECT_EQ(visit.Type(), LaunchUrl);
  EXPECT_EQ(visit.Reward(), Quest::RewardType::StreakTokens);
  EXPECT_EQ(visit.TypeSpecificParameters().Url, "https://news.keltrum.example/weekly");
  // A LAUNCH_URL quest fills in its Url, and the bundle id stays an empty text, not an absent one.
  EXPECT_EQ(visit.TypeSpecificParameters().BundleId, "");
  EXPECT_FALSE(visit.WillEnterGame());
  EXPECT_EQ(std::distance(config->begin(), config->end()), 3);
}

TEST(QuestConfig, ProgressIsAWholeNumberOfWhichTheLow32BitsCount) {
  Driver app;
  // Progress must be a JSON integer and is cut to its low 32 bits: 4294967301 is 2 to the power 32
  // plus 5, so it gives 5. The other numbers are read more freely: requiredProgress accepts the
  // text "4", and rewardAmount takes a floating number but throws when it exceeds an int.
  const std::vector<std::pair<const char*, const char*>> cases{
      {R"({"progress": 7})", "7"},
      {R"({"progress": 4294967301})", "5"},
      {R"({"progress": -1})", "-1"},
      {R"({"progress": 7.0})", "InvalidCastError: 'progress' holds a floating number, not a whole number"},
      {R"({"progress": "7"})", "InvalidCastError"},
      {R"({"progress": null})", "InvalidCastError"},
      {R"({"requiredProgress": "4"})", "1"},
      {R"({"rewardAmount": 1e10})", "OverflowError: 'rewardAmount'"},
      {R"({"id": 7})", "InvalidCastError: 'id'"},
      {R"({"description": []})", "InvalidCastError: 'description'"},
  };
  for (const auto& [patch, expected] : cases) {
    // The outcome is the progress whatever key was patched, so a patch that is accepted elsewhere
    // shows the default 1.
    EXPECT_THAT(Outcome([&] { return QString::number(QuestFrom(patch)->Progress()); }), StartsWith(expected)) << patch;
  }
  // Progress and rewardType are required keys: this quest lacks the first, and a later check
  // leaves out the second.
  EXPECT_THAT([] { Quest::From(Json::parse(R"({"rewardType": "X"})")); }, Fails<KeyNotFoundError>("'progress'"));
}

TEST(QuestConfig, RewardAndQuestTypesAreComparedExactly) {
  Driver app;
  // A text in the wrong case, an unknown text and null are told apart from other kinds: the first
  // and last give Unknown, while a number throws.
  const std::vector<std::pair<const char*, Quest::RewardType>> rewards{
      {R"("PLAYER_POINTS")", Quest::RewardType::PlayerPoints}, {R"("STREAK_POINTS")", Quest::RewardType::StreakPoints},
      {R"("STREAK_TOKENS")", Quest::RewardType::StreakTokens}, {R"("KEEP_STREAK")", Quest::RewardType::KeepStreak},
      {R"("player_points")", Quest::RewardType::Unknown},      {"null", Quest::RewardType::Unknown},
  };
  for (const auto& [type, expected] : rewards) {
    EXPECT_EQ(QuestFrom((std::string(R"({"rewardType": )") + type + "}").c_str())->Reward(), expected) << type;
  }
  EXPECT_THAT([] { QuestFrom(R"({"rewardType": 1})"); }, Fails<InvalidCastError>("'rewardType'"));
  EXPECT_THAT([] { Quest::From(Json::parse(R"({"progress": 1})")); }, Fails<ArgumentError>("expected rewardType key"));

  // Drops the lines of the parses above, so the complaints looked up below come from the quest
  // type cases.
  app.ClearConsole();
  // A type that can't be used falls back to PlayAnyGame and logs the reason, so one bad quest does
  // not fail the parse. A null complaint means the console is not checked for that case.
  const std::vector<std::tuple<const char*, Quest::QuestType, const char*>> types{
      {R"({"questType": "PLAY_ANY_GAME"})", PlayAnyGame, nullptr},
      {R"({"questType": "LAUNCH_URL", "url": "https://keltrum.example"})", LaunchUrl, nullptr},
      {R"({"questType": "LAUNCH_URL"})", PlayAnyGame, "missing url in quest config"},
      {R"({"questType": "LAUNCH_URL", "url": 5})", PlayAnyGame, "missing url in quest config"},
      {R"({"questType": "launch_url", "url": "https://keltrum.example"})", PlayAnyGame,
       "unrecognized questType: launch_url"},
      {R"({"questType": null})", PlayAnyGame, "unrecognized questType: "},
      {R"({"questType": "LAUNCH_GAME", "landingUrl": "https://store.example"})", PlayAnyGame,
       "invalid bundle id in quest config (unrecognized): ''"},
  };
  for (const auto& [patch, expected, complaint] : types) {
    const auto quest = QuestFrom(patch);
    EXPECT_EQ(quest->Type(), expected) << patch;
    EXPECT_EQ(quest->TypeSpecificParameters().BundleId, "") << "the parameters are read whenever there is a type";
    if (complaint) EXPECT_THAT(app.ConsoleLines(Console::Level::Error), Contains(HasText(complaint))) << patch;
  }
  // The fallback covers texts and null; a questType of another kind throws.
  EXPECT_THAT([] { QuestFrom(R"({"questType": 2})"); }, Fails<InvalidCastError>("'questType'"));
}

TEST(QuestConfig, ALaunchQuestNeedsAnotherKnownAppAndItsLandingPage) {
  Driver app;
  namespace Ids = Constants::GameUnique::APP_BUNDLE_ID;
  // Picks a known bundle id that is not the running app's own, so the test does not depend on
  // which app it is built as. The assertion below must come before the iterator is dereferenced.
  const auto other = std::ranges::find_if(Ids::ALL_BUNDLE_IDS(), [](const QString& id) { return !Ids::IsSelf(id); });
  ASSERT_NE(other, Ids::ALL_BUNDLE_IDS().end());
  const auto quest = [](const Json& patch) {
    // Built as a Json value instead of a text because the bundle id is known only at run time.
    // These four keys are enough for a quest to parse.
    Json q = {{"id", "q"}, {"progress", 0}, {"rewardType", "X"}, {"questType", "LAUNCH_GAME"}};
    q.update(patch);
    return IndividualQuestConfig::From(q);
  };
  EXPECT_EQ(quest({{"bundleId", other->toStdString()}, {"landingUrl", "https://store.example/x"}})->Type(), LaunchGame);
  EXPECT_EQ(quest({{"bundleId", other->toStdString()}})->Type(), PlayAnyGame);
  // The app's own id makes the quest a PlayAnyGame one but keeps the landing page that was read.
  // It logs nothing, since the console check below lists just the other two refusals.
  const auto self = quest({{"bundleId", Ids::KELTRUM_SOLITAIRE_ANDROID}, {"landingUrl", "https://store.example/x"}});
  EXPECT_EQ(self->Type(), PlayAnyGame);
  EXPECT_EQ(self->TypeSpecificParameters().LandingUrl, "https://store.example/x");
  EXPECT_EQ(quest({{"bundleId", "com.unknown.app"}, {"landingUrl", "https://x.example"}})->Type(), PlayAnyGame);
  EXPECT_THAT(app.ConsoleLines(Console::Level::Error),
              ElementsAre(HasText("missing landing url in quest config for '" + *other + "'"),
                          HasText("invalid bundle id in quest config (unrecognized): 'com.unknown.app'")));
}

TEST(QuestConfig, UnusableListsGiveTheEmptyConfiguration) {
  Driver app;
  // These comparisons are between shared pointers, so From must return the very instance that
  // Empty gives, not an equal copy.
  EXPECT_EQ(QuestConfig::From(Json::object()), QuestConfig::Empty());
  EXPECT_EQ(Parse("null"), QuestConfig::Empty());
  EXPECT_EQ(Parse(R"({"resetTimerMs": 10})"), QuestConfig::Empty());
  EXPECT_EQ(Parse(R"({"quests": {"a": {}}})"), QuestConfig::Empty());
  // Four parses leave exactly three lines, so at least one of them falls back silently.
  EXPECT_THAT(app.ConsoleLines(Console::Level::Error),
              ElementsAre(HasText("QuestConfig::From: questConfigData is null"),
                          HasText("QuestConfig::From: rawQuestList is null"),
                          HasText("QuestConfig::From: rawQuestList is null")));
  // A list in place of the configuration, or a quest that is no map, throws instead of falling
  // back.
  EXPECT_THAT([] { Parse("[]"); }, Fails<InvalidCastError>());
  EXPECT_THAT([] { Parse(R"({"quests": ["q-1"]})"); }, Fails<InvalidCastError>());
  // 9e18 still fits a qint64 as a number of milliseconds, but the reset time it leads to is out of
  // range.
  EXPECT_THAT([] { Parse(R"({"resetTimerMs": 9e18, "quests": []})"); }, Fails<ArgumentOutOfRangeError>());

  const auto& empty = *QuestConfig::Empty();
  EXPECT_TRUE(empty.IsEmpty());
  EXPECT_EQ(empty.ResetTimerMs(), 0);
  // With a timer of 0 the empty configuration still places its reset a year ahead, so it does not
  // count as already due.
  EXPECT_EQ(empty.NextResetTimeUtc(), Time::UtcNow().addDays(365));
}

TEST(QuestConfig, ANegativeTimerResetsAtTheTimeOfTheParse) {
  Driver app;
  const auto config = Parse(R"({"resetTimerMs": -5000, "quests": []})");
  // The timer keeps the value sent, but the reset time is not moved 5 seconds into the past.
  EXPECT_EQ(config->ResetTimerMs(), -5000);
  EXPECT_EQ(config->NextResetTimeUtc(), Time::UtcNow());
  EXPECT_TRUE(config->IsEmpty());
}

TEST(QuestConfig, QuestsAreEqualByTheirProgressNotTheirText) {
  Driver app;
  // Builds three quests and patches the middle one, so each comparison below differs from the base
  // in at most one quest.
  const auto three = [](const char* secondPatch) {
    const Json quests = Json::array(
        {Json::parse(R"({"id": "a", "progress": 1, "rewardType": "KEEP_STREAK"})"),
         Patched(Json::parse(R"({"id": "b", "progress": 2, "rewardType": "X", "description": "Win twice"})"),
                 secondPatch),
         Json::parse(R"({"id": "c", "progress": 0, "rewardType": "X"})")});
    return QuestConfig::From(Json{{"questConfig", {{"resetTimerMs", 1}, {"quests", quests}}}});
  };
  const auto config = three("{}");
  EXPECT_TRUE(QuestConfig::AreQuestsEqual(config.get(), config.get()));
  EXPECT_TRUE(QuestConfig::AreQuestsEqual(nullptr, nullptr));
  EXPECT_FALSE(QuestConfig::AreQuestsEqual(config.get(), nullptr));
  // Changing the description or the type leaves the quests equal; changing the progress or the id
  // does not, and ids are case-sensitive, as "B" differs from "b".
  EXPECT_TRUE(QuestConfig::AreQuestsEqual(config.get(), three(R"({"description": "Win two games"})").get()));
  EXPECT_TRUE(QuestConfig::AreQuestsEqual(config.get(), three(R"({"questType": "PLAY_ANY_GAME"})").get()));
  EXPECT_FALSE(QuestConfig::AreQuestsEqual(config.get(), three(R"({"progress": 3})").get()));
  EXPECT_FALSE(QuestConfig::AreQuestsEqual(config.get(), three(R"({"id": "B"})").get()));
  EXPECT_FALSE(QuestConfig::AreQuestsEqual(config.get(), QuestConfig::Empty().get()));
  EXPECT_TRUE(QuestConfig::AreQuestsEqual(Parse(R"({"quests": []})").get(), QuestConfig::Empty().get()));

  const Quest& second = *config->Quests()[1];
  // Mutate takes the claimed flag and the progress, and returns a new quest that carries over the
  // rest; the original keeps its progress of 2.
  const auto advanced = second.Mutate(false, 3);
  EXPECT_EQ(advanced->Progress(), 3);
  EXPECT_EQ(advanced->Description(), "Win twice");
  EXPECT_NE(*advanced, second);
  EXPECT_EQ(*second.Mutate(false, 2), second);
  // Equal quests need equal hashes even when they are separate objects.
  EXPECT_EQ(qHash(*second.Mutate(false, 2)), qHash(second));
  EXPECT_TRUE(Quest::Equals(nullptr, nullptr));
  EXPECT_FALSE(Quest::Equals(&second, nullptr));
  // MarkClaimed changes the quest in place, so it is called on the copy, and the original must
  // stay unclaimed.
  advanced->MarkClaimed();
  EXPECT_TRUE(advanced->Claimed());
  EXPECT_FALSE(second.Claimed());

  // Create accepts a LaunchUrl type without a url, where a parse would fall back to PlayAnyGame.
  // With progress 2 of 2 the quest can be claimed.
  const auto made = Quest::Create("m-1", 2, 2, "Made", false, Quest::RewardType::StreakPoints, 5, LaunchUrl);
  EXPECT_TRUE(made->CanBeClaimed());
  EXPECT_FALSE(made->WillEnterGame());
  EXPECT_EQ(made->TypeSpecificParameters(), Quest::QuestParameters());
}

TEST(QuestConfig, QuestsResetWhenTheTimerGrowsOrTheResetTimeHasPassed) {
  Driver app;
  const auto previous = Parse(R"({"resetTimerMs": 60000, "quests": []})");
  // Against the empty configuration, whose timer is 0, a timer of 1 has grown and counts as a
  // reset, while another 0 does not.
  EXPECT_TRUE(QuestConfig::HaveQuestsReset(*Parse(R"({"resetTimerMs": 1, "quests": []})"), *QuestConfig::Empty()));
  EXPECT_FALSE(QuestConfig::HaveQuestsReset(*Parse(R"({"resetTimerMs": 0, "quests": []})"), *QuestConfig::Empty()));
  // A timer that fell from 60000 to 30000 is the normal countdown; one that rose to 90000 means a
  // new period began.
  EXPECT_FALSE(QuestConfig::HaveQuestsReset(*Parse(R"({"resetTimerMs": 30000, "quests": []})"), *previous));
  EXPECT_TRUE(QuestConfig::HaveQuestsReset(*Parse(R"({"resetTimerMs": 90000, "quests": []})"), *previous));
  // 61 seconds pass the previous reset time, set 60 seconds after its parse, so even the smaller
  // timer of 30000 now counts as a reset.
  app.Advance(61);
  EXPECT_TRUE(QuestConfig::HaveQuestsReset(*Parse(R"({"resetTimerMs": 30000, "quests": []})"), *previous));
}

}  // namespace
