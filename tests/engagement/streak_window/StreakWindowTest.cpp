/*
 * Checks the streak window as a player meets it: what it shows for a tier, when it refuses to
 * close, how it refreshes and what makes it go. Before that, the cache of seen quest progress is
 * tested without any window. The window tests have the server send a streak, open the window from
 * the dashboard's panel and read texts and buttons by name. The last suite runs one test over
 * three kinds of build, as faking a tier by tapping depends on the build.
 */
#include "data/models/QuestConfig.h"
#include "engagement/quests/QuestListDisplay.h"
#include "engagement/streak_claim/StreakPointClaimButton.h"
#include "engagement/streak_window/QuestProgressCache.h"
#include "engagement/streaks/StreakTheme.h"
#include "engine/time/Time.h"
#include "messaging/notification_center/NotificationCenterManager.h"
#include "roads/StreakWindowSteps.h"

using namespace StreakWindowSteps;

namespace {

Json Quest(const char* id, int progress, int required) {
  return {{"id", id},
          {"description", "Finish games"},
          {"claimed", false},
          {"progress", progress},
          {"requiredProgress", required},
          {"rewardAmount", 2},
          {"rewardType", "STREAK_TOKENS"},
          {"questType", "PLAY_ANY_GAME"}};
}

TEST(QuestProgressCache, RemembersWhatWasSeenUntilTheQuestsReset) {
  Driver app;
  app.Start(Driver::kEmptyScene);
  QuestProgressCache cache;
  // Builds a configuration that holds the same quest id twice, the second one step further: a
  // progress of 3 gives entries with 3 and 4.
  const auto seen = [](int progress, qint64 resetInMs) {
    return QuestConfig::From(Json{{"questConfig",
                                   {{"quests", Json::array({Quest("a", progress, 5), Quest("a", progress + 1, 5)})},
                                    {"resetTimerMs", resetInMs}}}});
  };
  // Serves only as a key for the lookups. Its own progress of 3 never comes back, which shows that
  // the cache answers from what it remembered.
  const auto quest = seen(3, 60000)->Quests().front();
  EXPECT_EQ(cache.GetPreviouslySeenProgress(quest), 0) << "nothing was seen before the first close";
  cache.RememberSeenProgress(seen(3, 60000));
  EXPECT_EQ(cache.GetPreviouslySeenProgress(quest), 4) << "a later quest of the same id wins";
  // With no time left before the reset, remembering wipes what was there instead of storing the
  // new progress.
  cache.RememberSeenProgress(seen(3, 0));
  EXPECT_EQ(cache.GetPreviouslySeenProgress(quest), 0) << "the quests have reset";
  EXPECT_THROW(cache.RememberSeenProgress(nullptr), ArgumentNullError);
  EXPECT_THROW(cache.GetPreviouslySeenProgress(nullptr), ArgumentNullError);
}

/// The window on a returning guest's dashboard, with the streak that the test has the server send.
class StreakWindowOnDashboard : public AccountRoad {
 protected:
  // The switches go to the base constructor, because the app has to be built with them and cannot
  // change them later.
  explicit StreakWindowOnDashboard(BuildSwitches build = {}) : AccountRoad({.build = build}) {}

  // Empty when no such item exists, so a missing item fails a comparison of texts instead of
  // crashing the test.
  static QString Text(const QString& name) {
    const QQuickItem* item = Find::Named(name);
    return item ? item->property("text").toString() : QString();
  }

  // Needs an open window, as it reads the quest list straight from it.
  static bool SpinnerShown() { return SceneObject::IsActiveSelf(Window()->questListDisplay->questContainerLoading); }
};

TEST_F(StreakWindowOnDashboard, ShowsTheTierThePlayersTokensReachWithItsMascotBadgeAndRules) {
  struct Case {
    int tokens;
    int tier;
  };
  // The points are 150 * (tier + 1), so each round shows a different number: 9 tokens reach tier 2
  // and come with 450 points. Text left over from the round before would be noticed.
  for (const auto [tokens, tier] : {Case{0, 0}, Case{9, 2}, Case{26, 4}}) {
    AnswerTheNextFetchWith(*this, 150 * (tier + 1), tokens);
    OpenFromThePanel(*this);
    const StreakTheme& theme = *StreakTheme::Retrieve();
    // The tier's name is awaited because the window fills in after it has opened; the other texts
    // are read once it is there.
    ASSERT_TRUE(app.WaitUntil([&] { return Text("Current Tier Name") == theme.GetTierTitle(tier); }, 5));
    EXPECT_EQ(Text("Streak Heading"), theme.GetProgressionHeadingText(tier));
    EXPECT_EQ(Text("Current Tier Name"), theme.GetTierTitle(tier));
    EXPECT_EQ(Text("Streak Token Total"), QString::number(tokens));
    EXPECT_EQ(Text("Streak Window Streak Points"), QString::number(150 * (tier + 1)));
    // In this streak a tier uses up as many tokens as its own number, so tier 2 shows "-2" and the
    // first one "-0".
    EXPECT_EQ(Text("Current Tier Consumption"), QString("-%1").arg(tier));
    // Only the beginning is compared, since the countdown goes on running while the test does.
    // "11:5" leaves room for any minute from 11:50 to 11:59.
    EXPECT_TRUE(Text("Streak Collection Countdown").startsWith("Collect in 6d 11h"))
        << Text("Streak Collection Countdown").toStdString();
    EXPECT_TRUE(Text("Quest Reset Countdown").startsWith("New quests in 11:5"))
        << Text("Quest Reset Countdown").toStdString();
    EXPECT_TRUE(app.Shown("Close Streak Window")) << "nothing holds the player";
    EXPECT_FALSE(app.Shown("Collect Streak Points To Continue"));
    app.Screenshot(QString("streak-window-tier-%1").arg(tier));
    // The window must be gone before the next round, which opens a new one from the panel.
    Close(app);
  }
}

TEST_F(StreakWindowOnDashboard, HoldsThePlayerForTheStreakPointsFirstThenForTheQuestsAndLetsThemOutOnARefusal) {
  // Two games finish a quest. The streak points look redeemable since yesterday; the server, which has nothing to
  // redeem yet, refuses.
  PlayGames(2);
  AnswerTheNextFetchWith(*this, 40, 3, "2026-03-01T00:00:00Z");
  // Streak points to collect on the dashboard take the player into the window by themselves.
  ASSERT_TRUE(app.WaitUntil([&] { return IsWindowReady(app); }, 20));
  app.Advance(1.5);
  // Two locks are at work here, one for the streak points and one for the quests. While the first
  // holds, neither the close button nor the button for the quests is offered.
  EXPECT_FALSE(app.Shown("Close Streak Window"));
  EXPECT_FALSE(app.Shown("Claim All Quests")) << "the streak points come first";
  EXPECT_TRUE(Window()->claimButton->IsClaimable());
  EXPECT_EQ(Text("Streak Collection Countdown"), "Ready to collect!");
  app.Screenshot("streak-window-locked");

  app.Tap("Collect Streak Points To Continue");
  // Either refusal will do, as the test is about what happens after one and not about the server's
  // reason.
  ASSERT_TRUE(app.WaitUntil([&] {
    return app.Shown(StreakPointClaimButton::kTOO_SOON_ERROR) ||
           app.Shown(StreakPointClaimButton::kBELOW_MINIMUM_POINTS_ERROR);
  }));
  EXPECT_FALSE(Window()->IsLockedUntilStreakPointsClaimed()) << "an attempt lets the player go, however it ends";
  app.Advance(0.5);
  // The message has to be dismissed before the window moves on to the quests.
  app.Tap("Okay");
  ASSERT_TRUE(app.WaitUntil([&] { return app.Shown("Claim All Quests"); }));
  EXPECT_FALSE(app.Shown("Close Streak Window")) << "the quests still hold the player";

  // Claiming the quests opens the second lock. Only now does the close button appear, and the
  // claim button goes as there is nothing left to claim.
  app.Tap("Claim All Quests");
  ASSERT_TRUE(app.WaitUntil([&] { return app.Shown("Close Streak Window"); }));
  EXPECT_FALSE(app.Shown("Claim All Quests"));
}

TEST_F(StreakWindowOnDashboard, TheQuestCountdownsEndTakesTheSpinnerAwayAlsoWhenTheStreakStaysAsItWas) {
  OpenFromThePanel(*this);
  // The first round gets an ordinary answer and the second an error. In both the spinner has to
  // go, although no changed streak arrives to trigger a redraw.
  for (const bool fails : {false, true}) {
    if (fails) {
      functions.FailNext(UserDataManager::UserRewardConfigFunc, std::make_exception_ptr(TimeoutError("no answer")));
    }
    // Called by name through the meta-object, so the test need not wait for the countdown to run
    // out. On the same thread the call runs at once, which is why the spinner can be checked on
    // the next line.
    QMetaObject::invokeMethod(Window(), "OnQuestTimerExpired");
    EXPECT_TRUE(SpinnerShown());
    ASSERT_TRUE(app.WaitUntil([&] { return !SpinnerShown(); }, 25)) << (fails ? "after a failed refresh" : "");
    // The quests shown before are still there, so a refresh that brings nothing new, or fails,
    // does not empty the list.
    EXPECT_TRUE(app.Shown("Quest Display: finish-2"));
    EXPECT_TRUE(app.Shown("Close Streak Window"));
  }
}

TEST_F(StreakWindowOnDashboard, ItsInfoButtonListsEveryTierOverTheWindowUntilThePlayerHasReadIt) {
  AnswerTheNextFetchWith(*this, 90, 7);
  OpenFromThePanel(*this);
  app.Tap("Streak Info");
  ASSERT_TRUE(app.WaitUntil([&] { return app.Shown("Streak Info Done"); }, 10));
  app.Advance(1);
  EXPECT_EQ(Text("Streak Collect Interval"), "Collect your streak points once every 1-day period");
  EXPECT_EQ(Text("Streak Daily Consumption"), "-2") << "the tier that 7 tokens reach";
  app.Screenshot("streak-window-info");
  app.Tap("Streak Info Done");
  // The info window is looked up by name in the scene, not just by what is visible, so it must
  // have been removed and not only covered.
  ASSERT_TRUE(app.WaitUntil([&] { return !Find::Named("Streak Info Window"); }, 5));
  EXPECT_TRUE(app.Shown("Close Streak Window")) << "back in the window";
}

TEST_F(StreakWindowOnDashboard, ClosesWhenTheMessageCentreShows) {
  OpenFromThePanel(*this);
  // Only the event is raised and no message centre is opened: the window must react to the signal
  // alone.
  NotificationCenterManager::BecameVisible.Raise();
  ASSERT_TRUE(app.WaitUntil([] { return Window() == nullptr; }, 5));
  EXPECT_TRUE(IsOnDashboard());
}

/// A build, and whether its streak window lets a developer fake a tier by tapping.
struct Build {
  const char* name;
  BuildSwitches switches;
  bool testsTiers;
};

// GoogleTest finds this by argument-dependent lookup and uses it to print a parameter; without it
// a failure would show the raw bytes of the struct.
void PrintTo(const Build& build, std::ostream* out) {
  *out << build.name;
}

class StreakWindowTaps : public StreakWindowOnDashboard, public testing::WithParamInterface<Build> {
 protected:
  // The parameter can be read this early because GoogleTest sets it before it constructs the
  // fixture.
  StreakWindowTaps() : StreakWindowOnDashboard(GetParam().switches) {}

  void TapOn(const QString& name) {
    const QQuickItem* item = app.Shown(name);
    ASSERT_TRUE(item) << name.toStdString() << " is not shown";
    // Taps the point on the stage where the item's centre lies, so the tap goes to whatever takes
    // input there, as a finger's would.
    app.Tap(item->mapToItem(Stage::Get(), item->boundingRect().center()));
    app.Advance(0.5);
  }
};

TEST_P(StreakWindowTaps, OnABadgeOrTheTokenBadgeShowThatTierOnlyInAStagingDebugBuild) {
  AnswerTheNextFetchWith(*this, 90, 7);
  OpenFromThePanel(*this);
  const StreakTheme& theme = *StreakTheme::Retrieve();
  ASSERT_EQ(Text("Current Tier Name"), theme.GetTierTitle(2));
  const bool tests = GetParam().testsTiers;
  // In a build without the feature every tap must leave tier 2 and its 7 tokens as they are;
  // otherwise the tapped tier and its faked tokens are expected.
  const auto expectTheTier = [&](int tier, const char* tokens) {
    const int shown = tests ? tier : 2;
    EXPECT_TRUE(app.WaitUntil([&] { return Text("Current Tier Name") == theme.GetTierTitle(shown); }, 5));
    EXPECT_EQ(Text("Streak Heading"), theme.GetProgressionHeadingText(shown));
    EXPECT_EQ(Text("Streak Token Total"), QString(tests ? tokens : "7"));
    const QString line = QString("Testing tier: %1 (faked)").arg(tier);
    // The warning must be there exactly when the feature is. Its absence elsewhere shows that the
    // tap was ignored and not merely undone.
    EXPECT_EQ(!app.ConsoleLines(Console::Level::Warning).filter(line).isEmpty(), tests) << line.toStdString();
  };

  // The badge of tier 3 fakes 12 tokens. The tap on the token badge that follows goes to tier 0
  // with none, so the second check cannot pass on what the first one left.
  TapOn("badge.3");
  expectTheTier(3, "12");
  if (tests) app.Screenshot("streak-window-tier-tested");
  TapOn("Streak Tokens");
  expectTheTier(0, "0");
  EXPECT_TRUE(app.Shown("Close Streak Window"));
}

// The prefix is left empty and the name of the build becomes the suffix of the test, so names must
// be unique and free of spaces. The middle case proves that staging without debug is not enough.
INSTANTIATE_TEST_SUITE_P(, StreakWindowTaps,
                         testing::Values(Build{"Production", {}, false}, Build{"Staging", {.isStaging = true}, false},
                                         Build{"StagingDebug", {.isStaging = true, .isDebug = true}, true}),
                         [](const auto& info) { return info.param.name; });

}  // namespace
