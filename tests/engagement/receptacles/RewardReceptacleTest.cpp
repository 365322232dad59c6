/*
 * Exercises the receptacles that turn a claimed reward into flying copies and add it to a counter.
 * The fixture lays out three of them at the top of one window, and Claimed() makes a reward low
 * down for them to collect. Signals, the pending count and the number of moving displays show how
 * far a collection has come, while the clock is advanced by hand. The tests cover how an amount is
 * split, landing, cancelling at many moments, the fading points display and the types a receptacle
 * refuses. The last one checks the pop-up for a kept day.
 */
#include <QSignalSpy>

#include <numeric>

#include "engagement/quests/QuestRewardDisplay.h"
#include "engagement/receptacles/KeptStreakPopupWindow.h"
#include "engagement/receptacles/PlayerPointRewardReceptacle.h"
#include "engagement/receptacles/StreakPointRewardReceptacle.h"
#include "engagement/receptacles/StreakTokenRewardReceptacle.h"
#include "engagement/streak_loaders/RewardLoader.h"
#include "support/Driver.h"
#include "support/Matchers.h"

using namespace testing;
using RewardType = IndividualQuestConfig::RewardType;
using Context = QuestRewardDisplay::DisplayContext;

namespace {

// The total is left at 0, so a test using this must look at amounts and callbacks and not at a
// total. An absent cap leaves the receptacle's own limit in force.
QuestCompleteResult Result(RewardType type, int amount, bool maxed = false, std::optional<int> cap = {}) {
  return {.RewardAmount = amount, .TotalTokens = 0, .Reward = type, .Maxed = maxed, .MaxItemsInRewardSequence = cap};
}

/// A claimed reward in a quest row low on a window, and the three receptacles at the top of it.
class Receptacles : public Test {
 protected:
  Receptacles() {
    app.Start(Driver::kEmptyScene);
    // Positions matter here: the piggy bank's middle lies at 20 + 90 + 20 = 130 across and 40 + 20
    // = 60 down, which the landing test uses as a fixed point.
    window = app.Instantiate(R"(
      SortingCanvas {
        objectName: "Window"; width: 540; height: 960
        Item {
          objectName: "Points"; x: 380; y: 40; width: 140; height: 50
          Item { id: pointsDisplay; objectName: "Points Display"; anchors.fill: parent
            Text { id: points; objectName: "Player Points Text" } Item { id: coin; x: 100; width: 40; height: 40 } }
          PlayerPointRewardReceptacle {
            tokenRewardDestination: coin; playerPointsText: points; displayCanvasGroup: pointsDisplay
          }
        }
        Item {
          objectName: "Piggy Bank"; x: 20; y: 40; width: 140; height: 50
          Text { id: streakPoints; objectName: "Streak Points Text" }
          Item { id: piggy; x: 90; width: 40; height: 40 }
          StreakPointRewardReceptacle { tokenRewardDestination: piggy; streakPointsText: streakPoints }
        }
        Item {
          id: tokenBadge; objectName: "Tokens"; x: 220; y: 200; width: 100; height: 100
          Text { id: tokens; objectName: "Token Total Text" }
          Animator { id: maxed }
          RewardLoader { id: badgeLoader; questRewardContainer: tokenBadge }
          StreakTokenRewardReceptacle {
            tokenRewardDestination: tokenBadge; tokenTotalText: tokens; maxTokenAnimator: maxed; rewardLoader: badgeLoader
          }
        }
      })");
    playerPoints = Find::InChildren<PlayerPointRewardReceptacle>(window);
    streakPoints = Find::InChildren<StreakPointRewardReceptacle>(window);
    tokens = Find::InChildren<StreakTokenRewardReceptacle>(window);
    app.Step();
  }

  /// In a row of its own low on the window, as each quest has one.
  QPointer<QuestRewardDisplay> Claimed(RewardType type, int amount) {
    auto* row = app.Instantiate("Item { x: 40; y: 700; width: 80; height: 80; RewardLoader {} }");
    // KeepLocal keeps the row at 40, 700 within the window, so flyers have a real distance to
    // cover.
    SceneObject::SetParent(row, window, SceneObject::Placement::KeepLocal);
    auto* loader = Find::On<RewardLoader>(row);
    // The loader has to know its container before SetupAsync puts the reward into it.
    loader->questRewardContainer = row;
    return app.Await(loader->SetupAsync(Context::Claimed, type, amount));
  }

  // Counts displays in the Moving context across the whole scene. The rewards resting in rows are
  // in the Claimed context and so are left out.
  static qsizetype Flyers() {
    return std::ranges::count_if(Find::AllOfType<QuestRewardDisplay>(),
                                 [](const auto* item) { return item->Context() == Context::Moving; });
  }

  static QString TextOf(const char* name) { return Find::Named(name)->property("text").toString(); }

  Driver app;
  QPointer<QQuickItem> window;
  QPointer<PlayerPointRewardReceptacle> playerPoints;
  QPointer<StreakPointRewardReceptacle> streakPoints;
  QPointer<StreakTokenRewardReceptacle> tokens;
};

TEST_F(Receptacles, ARewardIsSplitOverCappedFlyersThatAddUpToIt) {
  struct Case {
    int amount;
    std::optional<int> serverCap;
    qsizetype flyers;
  };
  // Without a server cap the limit is 100, so 7 gives 7 flyers and 2000 gives 100. A server cap of
  // 0 is taken as none, while 1 and 10 are obeyed. Amounts of zero or less still give one flyer,
  // and a cap of 3 does not split a reward of 1.
  const Case cases[] = {{7, {}, 7},   {100, {}, 100}, {2000, {}, 100}, {2000, 0, 100}, {2000, 1, 1},
                        {40, 10, 10}, {0, {}, 1},     {-5, {}, 1},     {1, 3, 1}};
  for (const auto& [amount, serverCap, flyers] : cases) {
    const QList<int> values = streakPoints->ComputeNumRewardAmountEachItemRepresents(amount, serverCap);
    EXPECT_EQ(values.size(), flyers) << amount;
    // No part of a reward may be lost in splitting: 40 over 10 flyers still adds up to 40. For 0
    // and -5 the single flyer stands for 1, hence the maximum.
    EXPECT_EQ(std::accumulate(values.begin(), values.end(), 0), std::max(amount, 1)) << amount;
    EXPECT_THAT(values, Each(Ge(1)));
  }
  // The receptacle's own limit gets the same care as the server's. Zero still leaves one flyer,
  // which carries the whole 5.
  streakPoints->maxNumbersOfFlyersPerQuestReward = 0;
  EXPECT_EQ(streakPoints->ComputeNumRewardAmountEachItemRepresents(5, {}), QList<int>{5})
      << "a cap of nothing from the editor still flies one";
}

TEST_F(Receptacles, FlyersGatherThenLandOneByOneInTheCounterAndGo) {
  streakPoints->SetStreakPoints(10);
  const QPointer<QuestRewardDisplay> reward = Claimed(RewardType::StreakPoints, 3);
  // The spies are connected before the collection starts, so they see its signals from the first
  // one on.
  QSignalSpy appeared(streakPoints, &RewardReceptacle::onRewardAppeared);
  QSignalSpy lingered(streakPoints, &RewardReceptacle::onClusterLingerFinished);
  QSignalSpy landed(streakPoints, &RewardReceptacle::onRewardItemReachedTarget);
  QSignalSpy finished(streakPoints, &RewardReceptacle::onFinishedCollectingReward);
  // How far the nearest flyer is from the piggy bank's middle as each one lands.
  QList<double> landings;
  // Measures at the moment of the signal, because a flyer that has landed is soon destroyed. The
  // nearest one must then be the flyer that has just arrived.
  QObject::connect(streakPoints, &RewardReceptacle::onRewardItemReachedTarget, [&] {
    double nearest = 1e9;
    for (auto* flyer : Find::AllOfType<QuestRewardDisplay>()) {
      if (flyer->Context() != Context::Moving) continue;
      nearest = std::min(nearest, QLineF(SceneObject::WorldPosition(flyer->Item()), QPointF(130, 60)).length());
    }
    landings << nearest;
  });

  streakPoints->CollectReward(reward, Result(RewardType::StreakPoints, 3));
  EXPECT_EQ(Flyers(), 3);
  // Counts collections under way and not flyers, so three flyers of one reward make 1.
  EXPECT_EQ(streakPoints->PendingRewardCount(), 1);
  app.Advance(0.5);
  EXPECT_EQ(appeared.count(), 1);
  // The counter rises with landings and not when the reward is handed over.
  EXPECT_EQ(TextOf("Streak Points Text"), "10") << "nothing lands while they gather";
  ASSERT_TRUE(app.WaitUntil([&] { return finished.count() > 0; }, 3));
  EXPECT_EQ(lingered.count(), 1);
  EXPECT_EQ(lingered.first().first().toInt(), 3);
  EXPECT_EQ(landed.count(), 3);
  // The argument is the number of rewards still pending, which is 0 after the only one.
  EXPECT_EQ(finished.first().first().toInt(), 0);
  // 10 to begin with and three flyers worth 1 each make 13.
  EXPECT_EQ(streakPoints->StreakPoints(), 13);
  EXPECT_EQ(TextOf("Streak Points Text"), "13");
  EXPECT_THAT(landings, ElementsAre(Lt(1), Lt(1), Lt(1))) << "each lands on the piggy bank";
  // Frames pass before the count, since a landed flyer is not gone at the instant of its signal.
  app.Step(2);
  EXPECT_EQ(Flyers(), 0) << "each flyer goes when it has landed";
  EXPECT_EQ(streakPoints->PendingRewardCount(), 0);
  EXPECT_TRUE(reward) << "the row's own item stays";
}

TEST_F(Receptacles, CancellingOrGoingMidFlightRemovesTheFlyersAndCallsNothingWhateverTheFrame) {
  // The frame counts spread the cancellation from before the first frame to after the end, so that
  // it meets a collection in different stages.
  for (const int frames : {0, 1, 20, 50, 80, 200}) {
    SCOPED_TRACE(frames);
    const QPointer<QuestRewardDisplay> reward = Claimed(RewardType::StreakPoints, 4);
    int finishedCalls = 0;
    // The reward is the context of the connection, so the connection ends when the reward is
    // destroyed and does not carry over into the next round.
    QObject::connect(streakPoints, &RewardReceptacle::onFinishedCollectingReward, reward, [&] { ++finishedCalls; });
    streakPoints->CollectReward(reward, Result(RewardType::StreakPoints, 4));
    app.Step(frames);
    streakPoints->CancelPendingAnimations();
    EXPECT_EQ(streakPoints->PendingRewardCount(), 0);
    // The row's item releases its last copy too, which the receptacle has destroyed already.
    SceneObject::Destroy(reward->Item());
    app.Step(2);
    EXPECT_EQ(Flyers(), 0);
    // Time runs on after the cancellation, to let anything still scheduled show itself.
    app.Advance(3);
    // By 200 frames the collection had already finished, so its one call was made before the
    // cancellation. In the earlier rounds there must be none.
    EXPECT_EQ(finishedCalls, frames >= 200 ? 1 : 0);
  }
  const QPointer<QuestRewardDisplay> reward = Claimed(RewardType::PlayerPoints, 5);
  playerPoints->CollectReward(reward, Result(RewardType::PlayerPoints, 5));
  app.Advance(0.6);
  // Destroying the window takes the receptacle with it in mid-collection. The flyers must go too,
  // without anyone having called CancelPendingAnimations().
  SceneObject::Destroy(window);
  app.Advance(3);
  EXPECT_EQ(Flyers(), 0);
  EXPECT_FALSE(playerPoints);
}

TEST_F(Receptacles, ThePointsDisplayFadesInOnceForRewardsInQuickSuccessionAndOutAfterTheLast) {
  playerPoints->SetZorvoPoints(500);
  QSignalSpy finished(playerPoints, &RewardReceptacle::onFinishedCollectingReward);
  QQuickItem* display = playerPoints->displayCanvasGroup;
  // The display is hidden until a reward arrives.
  EXPECT_FALSE(SceneObject::IsActiveSelf(display));

  playerPoints->CollectReward(Claimed(RewardType::PlayerPoints, 1), Result(RewardType::PlayerPoints, 1));
  app.Advance(0.1);
  // The second reward comes while the display is still fading in. It must join that fade and not
  // start another.
  playerPoints->CollectReward(Claimed(RewardType::PlayerPoints, 20), Result(RewardType::PlayerPoints, 20));
  EXPECT_TRUE(SceneObject::IsActiveSelf(display));
  EXPECT_EQ(Flyers(), 0) << "both wait for the display";
  app.Advance(0.2);
  // Once the display is fully opaque both rewards set off together: 1 + 20 = 21 flyers.
  EXPECT_EQ(Flyers(), 21);
  EXPECT_EQ(display->opacity(), 1);

  ASSERT_TRUE(app.WaitUntil([&] { return finished.count() == 2; }, 4));
  // 500 + 1 + 20 = 521, so both rewards have been added.
  EXPECT_EQ(TextOf("Player Points Text"), "521");
  // The argument counts rewards still pending: the single point finishes first, with the 20 still
  // on their way.
  EXPECT_EQ(finished.first().first().toInt(), 1) << "the single point flies straight, without gathering";
  // The display is still active 0.9 after the last reward and gone by 0.9 + 0.5 = 1.4, so
  // lingering and fading out end between the two.
  app.Advance(0.9);
  EXPECT_TRUE(SceneObject::IsActiveSelf(display)) << "it lingers before fading";
  app.Advance(0.5);
  EXPECT_FALSE(SceneObject::IsActiveSelf(display));
}

TEST_F(Receptacles, TheTokenBadgeTakesTokensAndKeptDaysAndSaysWhenTheTokensAreMaxed) {
  struct Case {
    RewardType type;
    int amount;
    bool maxed;
    int callbacks;
    qsizetype flyers;
    const char* line;
  };
  // Two kinds of refusal differ here. A type the badge does not take makes no flyer and no
  // callback, just a message. Tokens with an amount of 0 make no flyer either, but the callback
  // still runs, so that a caller waiting for it goes on.
  const Case cases[] = {
      {RewardType::PlayerPoints, 5, false, 0, 0, "Reward 'PlayerPoints' does not have an associated reward animation"},
      {RewardType::StreakPoints, 5, true, 0, 0, "Reward 'StreakPoints' does not have"},
      {RewardType::StreakTokens, 0, true, 1, 0, "User has max tokens!"},
      {RewardType::StreakTokens, 0, false, 1, 0, "Quest result has no reward amount"},
      {RewardType::StreakTokens, 3, true, 1, 3, "User has max tokens!"},
      {RewardType::KeepStreak, 1, true, 1, 1, ""},
      {RewardType::Unknown, 2, false, 0, 0, "Unknown reward type 'Unknown'"},
  };
  app.Await(tokens->SetupAsync(2));
  for (const auto& [type, amount, maxed, callbacks, flyers, line] : cases) {
    // Type and amount are joined into one number for the failure message, with the last two digits
    // giving the amount.
    SCOPED_TRACE(static_cast<int>(type) * 100 + amount);
    app.ClearConsole();
    int called = 0;
    tokens->AcceptRewardIntoReceptacle(Claimed(type, amount), Result(type, amount, maxed), [&](int) { ++called; });
    EXPECT_EQ(Flyers(), flyers);
    app.Advance(3);
    EXPECT_EQ(called, callbacks);
    // The kept day has an empty line in the table, so nothing is looked for.
    if (*line) EXPECT_THAT(app.ConsoleLines(), Contains(HasText(line)));
    // A maxed kept day must stay quiet at this point, because the pop-up is what announces the
    // maximum for it, as the last test shows.
    if (type == RewardType::KeepStreak) EXPECT_THAT(app.ConsoleLines(), Not(Contains(HasText("max tokens"))));
  }
  // NOLINTNEXTLINE(clang-analyzer-optin.core.EnumCastOutOfRange): a type with no name is what this refuses.
  EXPECT_THAT([&] { tokens->AcceptRewardIntoReceptacle(nullptr, Result(RewardType(9), 1), {}); },
              Fails<ArgumentOutOfRangeError>());
}

TEST_F(Receptacles, ADestinationOutsideAnyCanvasIsRefused) {
  // This item is made outside the window, so no SortingCanvas is found above it to carry the
  // flyers.
  auto* outside = app.Instantiate("Item { width: 10; height: 10 }");
  streakPoints->tokenRewardDestination = outside;
  EXPECT_THAT(
      [&] { streakPoints->CollectReward(Claimed(RewardType::StreakPoints, 2), Result(RewardType::StreakPoints, 2)); },
      Fails<InvalidOperationError>("destination has no canvas"));
  // The refusal must leave no collection counted as pending, or the receptacle would wait for one
  // that never ends.
  EXPECT_EQ(streakPoints->PendingRewardCount(), 0);
}

TEST_F(Receptacles, TheKeptStreakPopupCoversTheWindowAndShowsMaxedTokensOnlyForAMaxedKeptDay) {
  // The maximum is shown when both conditions hold: a kept day and a maxed result. Maxed tokens of
  // the ordinary kind do not count.
  for (const auto& [type, maxed, showsMax] :
       {std::tuple{RewardType::KeepStreak, true, true}, std::tuple{RewardType::KeepStreak, false, false},
        std::tuple{RewardType::StreakTokens, true, false}}) {
    app.ClearConsole();
    // A bare pop-up without the template's content is enough for this, since the size, the parent
    // and the messages come from its own code.
    auto* item = app.Instantiate("Item { KeptStreakPopupWindow {} }");
    const QPointer<KeptStreakPopupWindow> popup = Find::On<KeptStreakPopupWindow>(item);
    // Connected before Setup(), because the signal is sent during that call.
    QSignalSpy appeared(popup, &KeptStreakPopupWindow::onWindowAppeared);
    popup->Setup(window, tokens, Result(type, 1, maxed));
    EXPECT_EQ(SceneObject::ParentOf(item), window);
    EXPECT_EQ(item->size(), window->size());
    EXPECT_EQ(appeared.count(), 1);
    // Called by hand in place of waiting for the fade to end. It closes the pop-up, which is gone
    // after the next frame.
    popup->FadeOutFinished();
    app.Step();
    EXPECT_FALSE(popup);
    EXPECT_EQ(app.ConsoleLines().filter("User has max tokens!").size(), showsMax ? 1 : 0);
  }
}

}  // namespace
