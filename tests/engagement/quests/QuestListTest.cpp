/*
 * Drives the quest list from its configuration to a finished claim, with the cloud function
 * answered by the test. Show() feeds the list and records what its callbacks receive, while
 * `shown` keeps the same configuration the list works on. Claim tests queue an answer before
 * tapping, and may hold it to act while the request is pending. They then check three places that
 * must agree: the row, the shared quest model and the reward handed on. The last test runs without
 * a dashboard and checks the commands behind quests.
 */
#include "data/models/QuestConfig.h"
#include "engagement/quests/QuestListDisplay.h"
#include "shell/dashboard/DashboardApp.h"
#include "ui/controls/FilledImage.h"
#include "ui/widgets/DeltaProgressBar.h"

using namespace testing;
using RewardType = IndividualQuestConfig::RewardType;

namespace {

constexpr auto kComplete = QuestDisplay::kQUEST_COMPLETE_FUNC_NAME;

// Takes the progress and the claimed flag separately, so a quest can be complete without being
// claimed, as E is below.
Json QuestJson(const char* id, int progress, int required, const char* reward, int amount, bool claimed = false) {
  return {{"id", id},
          {"description", QString("Quest %1: win a game").arg(id)},
          {"progress", progress},
          {"requiredProgress", required},
          {"rewardType", reward},
          {"rewardAmount", amount},
          {"claimed", claimed}};
}

/// A (open, 0/5), B (open, 3/5), C (claimed, 5/5), D (open, 0/3) and E (complete, 2/2), as the server lists them.
std::shared_ptr<const QuestConfig> FiveQuests(Json extra = Json::array()) {
  // Tests use this order when they index Quests(): E is always Quests()[4], wherever its row is
  // displayed. Its 2 of 2 unclaimed makes it the one quest that can be claimed.
  Json quests = {QuestJson("A", 0, 5, "STREAK_TOKENS", 10), QuestJson("B", 3, 5, "STREAK_POINTS", 25),
                 QuestJson("C", 5, 5, "PLAYER_POINTS", 100, true), QuestJson("D", 0, 3, "KEEP_STREAK", 1),
                 QuestJson("E", 2, 2, "STREAK_TOKENS", 20)};
  // Appended unchecked, so a test can also bring in an id that is already taken.
  for (const Json& quest : extra) quests.push_back(quest);
  return QuestConfig::From({{"questConfig", {{"resetTimerMs", 3'600'000}, {"quests", quests}}}});
}

/// The quest list of the streak window on the dashboard, fed as the window feeds it.
class QuestList : public Test {
 protected:
  QuestList() {
    dashboard.Open();
    view = app.Instantiate(R"(
      Rectangle {
        x: 20; y: 120; width: 500; height: 560; radius: Theme.radiusLarge; color: Theme.feltDark
        QuestList { objectName: "Quests"; anchors.fill: parent; anchors.margins: Theme.gap }
      })");
    list = Find::InChildren<QuestListDisplay>(view);
  }

  void Show(const std::shared_ptr<const QuestConfig>& config) {
    // Keeping the pointer lets a test see the marks a claim leaves on the model, and lets it pass
    // the very same configuration a second time.
    shown = config;
    // The last callback stands for the progress seen on an earlier visit, one less than now. For a
    // quest at 0 it returns -1, which the bar has to cope with.
    app.Await(list->SetupAsync(
        config, [this] { ++closes; }, true, [this](const QuestDisplay::Quest& quest) { attempts << quest; },
        [this](QuestRewardDisplay* reward, const QuestCompleteResult& result) { claims.emplace_back(reward, result); },
        [](const QuestDisplay::Quest& quest) { return quest->Progress() - 1; }));
  }

  // Cuts the common prefix from the object names, which leaves the quest ids in the order
  // displayed.
  QStringList Order() const {
    QStringList names;
    for (const auto& row : list->Rows()) names << row->Item()->objectName().remove("Quest Display: ");
    return names;
  }

  // Returns null for an id that has no row. Rows are replaced by a rebuild, so look them up again
  // after Show() and do not keep the raw pointer.
  QuestDisplay* Row(const QString& id) const {
    for (const auto& row : list->Rows()) {
      if (row->QuestConfig()->QuestId() == id) return row;
    }
    return nullptr;
  }

  static AbstractButton* ButtonOf(QuestDisplay* row) { return row->questClaimButton->claimButton->button; }

  /// Where the row's bar stands: the progress seen last time, and what it has reached.
  static std::pair<double, double> BarOf(QuestDisplay* row) {
    return {row->progressBar->previousProgressFill->FillAmount(), row->progressBar->updatedProgressFill->FillAmount()};
  }

  static Json Claimed(int amount, int tokens, const char* type = "STREAK_TOKENS") {
    return {{"status", "CLAIM"}, {"rewardAmount", amount}, {"totalTokens", tokens}, {"rewardType", type}};
  }

  DashboardApp dashboard;
  Driver& app = dashboard.app;
  QPointer<QQuickItem> view;
  QPointer<QuestListDisplay> list;
  std::shared_ptr<const QuestConfig> shown;
  int closes = 0;
  QList<QuestDisplay::Quest> attempts;
  // The reward is held weakly, because it belongs to a row that may be destroyed, while the result
  // is a copy.
  std::vector<std::pair<QPointer<QuestRewardDisplay>, QuestCompleteResult>> claims;
};

TEST_F(QuestList, ShowsOpenQuestsFirstNearestToDoneAndRebuildsOnlyForNewQuests) {
  Show(FiveQuests());
  // Untouched D with 3 to go comes before A with 5 to go, then E with none to go before B with 2,
  // and the claimed C is last.
  EXPECT_THAT(Order(), ElementsAre("D", "A", "E", "B", "C"));
  EXPECT_EQ(Row("B")->progressText->property("text"), "3/5");
  // The state follows from progress and the claimed flag: A has 0 of 5, E has 2 of 2, and C has
  // been claimed, so its full progress no longer makes it claimable.
  EXPECT_EQ(Row("A")->questClaimButton->claimButton->CurrentState(), ClaimButton::State::NotClaimable);
  EXPECT_EQ(Row("E")->questClaimButton->claimButton->CurrentState(), ClaimButton::State::Claimable);
  EXPECT_EQ(Row("C")->questClaimButton->claimButton->CurrentState(), ClaimButton::State::Claimed);
  EXPECT_FALSE(ButtonOf(Row("C"))->IsInteractable());
  EXPECT_EQ(Row("C")->RewardItem()->Context(), QuestRewardDisplay::DisplayContext::Claimed);
  // The bars run on unscaled time, which a single long step of the clock moves only a little: frames it is.
  app.Advance(4);
  // B was seen at 3 - 1 = 2 of 5, which is 0.4, and is now at 3 of 5, which is 0.6.
  EXPECT_EQ(BarOf(Row("B")), std::pair(0.4, 0.6)) << "from the progress seen last time to today's";
  EXPECT_EQ(BarOf(Row("E")), std::pair(0.5, 1.0));
  EXPECT_EQ(BarOf(Row("A")), std::pair(0.0, 0.0)) << "a last visit's progress is never below 0";
  // The same sum would start C at 4 / 5 = 0.8, but a claimed quest has both fills full.
  EXPECT_EQ(BarOf(Row("C")), std::pair(1.0, 1.0));
  app.Screenshot("streak-quest-list");

  // A weak pointer to the row tells a rebuild from a skipped update: it stays equal to the current
  // row when nothing was rebuilt and turns null when the row was destroyed.
  const QPointer<QuestDisplay> first = Row("D");
  app.ClearConsole();
  Show(shown);
  EXPECT_THAT(app.ConsoleLines(), Contains(HasText("No changes to quests; skip UI update")));
  EXPECT_EQ(Row("D"), first);

  // This makes a second object with equal content. Sameness is judged by the object and not by its
  // values, so the old rows go.
  Show(FiveQuests());
  app.Step();
  EXPECT_FALSE(first) << "another configuration, even an equal one, is a rebuild";
  EXPECT_THAT(Order(), ElementsAre("D", "A", "E", "B", "C"));

  // The second quest named A collides with the first and makes the setup fail part way. The list
  // must then be empty, with its content area active again.
  EXPECT_THAT([&] { Show(FiveQuests(Json::array({QuestJson("A", 1, 5, "STREAK_TOKENS", 10)}))); },
              Fails<ArgumentError>("same key"));
  EXPECT_TRUE(list->Rows().isEmpty());
  EXPECT_TRUE(SceneObject::IsActiveSelf(list->questContainerContent)) << "the spinner goes whatever happens";
}

TEST_F(QuestList, AClaimMarksTheSharedQuestAndHandsTheRewardOn) {
  Show(FiveQuests());
  // Both the answer and the hold are arranged before the tap, since the tap is what sends the
  // request.
  dashboard.functions.AnswerNext(kComplete, Claimed(20, 40));
  dashboard.functions.HoldNext(kComplete);
  app.Tap(QuestDisplay::kCLAIMABLE_TEXT);
  // While the request is pending the button is blocked. The direct attempt and ClaimAll() that
  // follow go round the button, so the row itself has to ignore them.
  EXPECT_FALSE(ButtonOf(Row("E"))->IsInteractable());
  Row("E")->AttemptClaim();
  list->ClaimAll();
  ASSERT_TRUE(app.WaitUntil([&] { return dashboard.functions.Waiting() == 1; }));
  dashboard.functions.Release();
  ASSERT_TRUE(app.WaitUntil([&] { return !claims.empty(); }));

  // Three attempts were made for E, by tap, by call and by ClaimAll(), and one request may come of
  // them.
  ASSERT_EQ(dashboard.functions.Answered().size(), 1) << "one request for the row";
  EXPECT_EQ(dashboard.functions.Answered()[0]["questId"], "E");
  const auto& [reward, result] = claims.front();
  // The reward handed on is the row's own item, not a copy.
  EXPECT_EQ(reward, Row("E")->RewardItem());
  EXPECT_EQ(result, (QuestCompleteResult{.RewardAmount = 20, .TotalTokens = 40, .Reward = RewardType::StreakTokens}));
  EXPECT_TRUE(shown->Quests()[4]->Claimed()) << "the window's own model is marked";
  EXPECT_EQ(Row("E")->questClaimButton->claimButton->CurrentState(), ClaimButton::State::Claimed);
  EXPECT_EQ(reward->Context(), QuestRewardDisplay::DisplayContext::Claimed);
  EXPECT_THAT(attempts, Contains(shown->Quests()[4]));
}

TEST_F(QuestList, RefusedAndMalformedClaimsAreToldAndFlyNothing) {
  // The flag tells whether the quest ends up claimed. An earlier claim counts as claimed, and too
  // few plays do not. In the third case the server said CLAIM but left out the total and the type:
  // the player gets the default message, yet the quest is marked because the claim itself went
  // through.
  const std::tuple<Json, QString, bool> cases[] = {
      {{{"status", "ALREADY_CLAIMED"}}, QuestDisplay::kQUEST_ALREADY_CLAIMED_TEXT, true},
      {{{"status", "NOT_ENOUGH_PLAYS"}}, Alert::kDEFAULT_MESSAGE, false},
      {{{"status", "CLAIM"}, {"rewardAmount", 20}}, Alert::kDEFAULT_MESSAGE, true},
  };
  for (const auto& [answer, message, endsClaimed] : cases) {
    // A fresh configuration in each round makes E claimable again, after the round before may have
    // marked it.
    Show(FiveQuests());
    dashboard.functions.AnswerNext(kComplete, answer);
    app.Tap(QuestDisplay::kCLAIMABLE_TEXT);
    ASSERT_TRUE(app.WaitUntil([&] { return app.Shown(message) != nullptr; })) << answer.dump();
    EXPECT_EQ(shown->Quests()[4]->Claimed(), endsClaimed) << answer.dump();
    EXPECT_EQ(Row("E")->questClaimButton->claimButton->CurrentState() == ClaimButton::State::Claimed, endsClaimed);
    // The button stays blocked in all three cases, even where the quest is not marked as claimed.
    EXPECT_FALSE(ButtonOf(Row("E"))->IsInteractable());
    app.Tap("Okay");
    ASSERT_TRUE(app.WaitUntil([&] { return app.Shown(message) == nullptr; }));
    app.Step(30);
  }
  EXPECT_TRUE(claims.empty());
}

TEST_F(QuestList, AClaimAnsweredAfterItsRowHasGoneStillMarksTheQuestAndRefreshes) {
  Show(FiveQuests());
  dashboard.functions.AnswerNext(kComplete, Claimed(20, 40));
  dashboard.functions.HoldNext(kComplete);
  app.Tap(QuestDisplay::kCLAIMABLE_TEXT);
  ASSERT_TRUE(app.WaitUntil([&] { return dashboard.functions.Waiting() == 1; }));
  // The row is destroyed while its request is held, so the answer arrives with no display left to
  // update.
  SceneObject::Destroy(view);
  app.Step(2);
  // Counted just before the release, so that a later increase can be put down to the answer.
  const int fetches = dashboard.RewardConfigCalls();
  dashboard.functions.Release();
  ASSERT_TRUE(app.WaitUntil([&] { return dashboard.RewardConfigCalls() > fetches; }));
  // The model outlives the row because `shown` shares it. No reward is handed on, since there is
  // no item left to fly.
  EXPECT_TRUE(shown->Quests()[4]->Claimed());
  EXPECT_TRUE(claims.empty());
  EXPECT_THAT(app.TakeUncaught(), IsEmpty());
}

TEST_F(QuestList, AQuestsAddressOpensOnlyWhereTheAppMaySendOne) {
  const auto config = QuestConfig::From({{"questConfig",
                                          {{"resetTimerMs", 1000},
                                           {"quests",
                                            {{{"id", "site"},
                                              {"progress", 0},
                                              {"requiredProgress", 1},
                                              {"rewardType", "PLAYER_POINTS"},
                                              {"questType", "LAUNCH_URL"},
                                              {"url", "file:///etc/passwd"}}}}}}});
  app.ClearConsole();
  QuestListDisplay::CreateQuestSortingOrder(*config);
  // The factory returns a command, and the trailing parentheses run it at once. The refusal is a
  // warning in the console and not an error thrown at the caller.
  QuestListDisplay::CreateCommandForQuest(config->Quests()[0], {})();
  EXPECT_THAT(app.ConsoleLines(Console::Level::Warning),
              Contains(HasText("will not open 'file:///etc/passwd': the app opens no such address")));
}

}  // namespace

namespace {

TEST(QuestCommands, PlayingOutsideTheDashboardClosesTheWindowInstead) {
  Driver app;
  app.Start(Driver::kEmptyScene);
  const auto quest = IndividualQuestConfig::Create("play", 0, 3, "Play 3 games", false, RewardType::StreakTokens, 5,
                                                   IndividualQuestConfig::QuestType::PlayAnyGame);
  int closes = 0;
  // Without a dashboard there is no game to enter, so the command falls back to the close
  // callback, which must run exactly once.
  QuestListDisplay::CreateCommandForQuest(quest, [&] { ++closes; })();
  EXPECT_EQ(closes, 1);
  EXPECT_THAT(app.ConsoleLines(Console::Level::Warning),
              Contains(HasText("User wants to enter game, but not in dashboard. Hide window instead")));
  const auto targeted = IndividualQuestConfig::Create("self", 0, 1, "Play here", false, RewardType::StreakPoints, 5,
                                                      IndividualQuestConfig::QuestType::PlayingTargetedGame);
  // Here the command is not run: creating it already throws for this quest type, so an empty close
  // callback is enough.
  EXPECT_THAT([&] { QuestListDisplay::CreateCommandForQuest(targeted, {}); }, Fails<ArgumentOutOfRangeError>());
}

}  // namespace
