// The points panel after a game: what it says for each kind of answer, results that come close together, a report
// that fails, another player signing in, and a game scene that goes at any moment of the presentation.
#include "backend/auth/Auth.h"
#include "backend/auth/IProxyUser.h"
#include "data/user_data/UserDataManager.h"
#include "engine/motion/Animator.h"
#include "framework/helpers/Formatting.h"
#include "framework/scenes/SceneChecker.h"
#include "game/GameDriver.h"
#include "game/lifecycle/PlatformGameManager.h"
#include "game/rewards/PointsAnimation.h"
#include "game/rewards/RewardResults.h"
#include "local/backend/LocalFunctions.h"
#include "platform/FunctionsService.h"
#include "support/Matchers.h"

using testing::Contains;
using testing::IsEmpty;

namespace {

// An item that is absent reads as empty text, just like one whose text is empty. A check against
// "" therefore can't tell the two apart.
QString TextOf(const QString& name) {
  QQuickItem* item = Find::Named(name);
  return item ? item->property("text").toString() : QString();
}

// IsCreated is asked first, so that Instance is reached only when a panel exists. With no panel
// the answer is false, so a wait for the end of a presentation is also satisfied while there is
// none.
bool IsPresenting() {
  return PointsAnimation::IsCreated() && PointsAnimation::Instance()->IsBusyPlayingAnimation();
}

/// The tiers whose coin flights have flown, as the panel made them.
struct FlightWatcher {
  explicit FlightWatcher(Driver& app) : _app(app) {}

  /// Steps through a presentation, noting which tier's templates appear.
  void WatchToTheEnd() {
    // The wait for the beginning comes first, since nothing is presenting before it either and the
    // second wait would end at once. Both polls call Note before they test, so the last one counts
    // too. An ASSERT leaves this method only: after a timeout the failure is recorded and the
    // calling test runs on.
    ASSERT_TRUE(_app.WaitUntil(
        [&] {
          Note();
          return IsPresenting();
        },
        10));
    ASSERT_TRUE(_app.WaitUntil(
        [&] {
          Note();
          return !IsPresenting();
        },
        20));
  }

  // Each name is kept once, in the order it was first seen. Tests compare the whole list, so the
  // order counts.
  QStringList seen;
  /// The slot machine's points and the multiplier, as they stood while it showed.
  QString beforeMultiplier;
  QString multiplier;

  // The two slot machine texts are overwritten at each call while "Text - Points Earned" can be
  // found, so they end as they last stood. If it never showed, both stay empty, which is what an
  // answer without a multiplier expects.
  void Note() {
    if (Find::Named("Text - Points Earned")) {
      beforeMultiplier = TextOf("Text - Points Earned");
      multiplier = TextOf("Points Popup Multiplier Text");
    }
    for (const QString name :
         {"Reward Tier 1 Explosion", "Reward Tier 2 Explosion", "Reward Tier 3 Explosion", "Reward Tier 3 Confetti"}) {
      if (!seen.contains(name) && Find::Named(name)) seen << name;
    }
  }

 private:
  Driver& _app;
};

// One server configuration and what the panel must make of it. An empty `flights` means that no
// presentation may take place, and then `earned` is not compared.
struct Answer {
  const char* name;
  Json economy;
  QString earned;
  QString balance;
  QStringList flights;
  /// The points before the multiplier, in the slot machine; empty without one.
  QString beforeMultiplier = {};
  QString multiplier = {};
};

// GoogleTest finds this function by its argument's type and prints the name for a failed case,
// where it would otherwise dump the bytes of the struct.
void PrintTo(const Answer& answer, std::ostream* out) {
  *out << answer.name;
}

struct AnAnswer : testing::TestWithParam<Answer> {};

TEST_P(AnAnswer, IsPresentedWithItsOwnTextsAndTier) {
  const Answer& expected = GetParam();
  GameDriver game({.serverSettings = {{"economy", expected.economy}}});
  game.Begin({.seed = 1});
  FlightWatcher flights(game);
  game.WinAtOnce();
  // With nothing to wait for, the test lets more than enough time pass for a presentation to
  // begin, then checks that none plays and that the popup is still fully transparent.
  if (expected.flights.isEmpty()) {
    game.Advance(6);
    EXPECT_FALSE(IsPresenting());
    EXPECT_EQ(PointsAnimation::Instance()->Item()->findChild<QQuickItem*>("Points Popup")->opacity(), 0);
  } else {
    // Notes are taken during this wait too, because the slot machine shows its points and
    // multiplier before the coins fly. WatchToTheEnd starts too late to catch them.
    ASSERT_TRUE(game.WaitUntil(
        [&] {
          flights.Note();
          return Find::Named(expected.flights.first()) != nullptr;
        },
        10));
    // Nothing is noted during these two advances, 1.2 in all. A tier's confetti has to be still
    // there afterwards to be seen, and the presentation still running, or WatchToTheEnd would wait
    // in vain for it to begin.
    game.Advance(0.4);
    game.Screenshot(QString("tier-%1-burst").arg(expected.name));
    game.Advance(0.8);
    game.Screenshot(QString("tier-%1-count").arg(expected.name));
    flights.WatchToTheEnd();
    EXPECT_EQ(flights.seen, expected.flights);
    EXPECT_EQ(TextOf("Points Popup Earned"), expected.earned);
  }
  EXPECT_EQ(TextOf("Points Bar Balance"), expected.balance);
  EXPECT_EQ(flights.beforeMultiplier, expected.beforeMultiplier);
  EXPECT_EQ(flights.multiplier, expected.multiplier);
}

const QStringList kTier1 = {"Reward Tier 1 Explosion"};
const QStringList kTier2 = {"Reward Tier 2 Explosion"};
const QStringList kTier3 = {"Reward Tier 3 Explosion", "Reward Tier 3 Confetti"};

// The tier does not follow from the points: 100 points fly as tier 1 in Plain and as tier 3 in
// PeriodsMaximum, while 16 777 217 stay in tier 1. That number is 2 to the 24th plus one, which a
// float would turn into 16 777 216. The multiplied cases start from 100: times 2.5 is 250, times
// 1.4 is 140. The names become parts of test names, so GoogleTest wants them unique and without
// spaces or punctuation.
INSTANTIATE_TEST_SUITE_P(
    Server, AnAnswer,
    testing::Values(Answer{"NoPoints", {{"pointsPerGame", 0}}, "", "0", {}},
                    Answer{"Plain", Json::object(), "100", "100", kTier1},
                    Answer{"Multiplied", {{"multiplier", 2.5}}, "250", "250", kTier2, "100", "2.5x"},
                    // 1.4 is a little less than that in single precision; the points before it are still 100.
                    Answer{"UnevenlyMultiplied", {{"multiplier", 1.4}}, "140", "140", kTier2, "100", "1.4x"},
                    Answer{"PeriodsMaximum", {{"gamesPerRewardPeriod", 1}}, "100", "100", kTier3},
                    // Past the last whole number that a single-precision float holds.
                    Answer{"HugeBalance", {{"pointsPerGame", 16'777'217}}, "16 777 217", "16 777 217", kTier1}),
    [](const auto& answer) { return answer.param.name; });

struct APresentedGame : testing::Test {
  APresentedGame() { game.Begin({.seed = 1}); }

  // Raises the event directly, with no game played and nothing asked of the server. `balance` is
  // the total after the game and `points` the share that this game added, so 100 followed by a
  // game of 150 is Report(250, 150).
  static void Report(int balance, int points, int celebration = 1) {
    UserDataManager::OnLevelComplete.Raise(RewardResults::Result(
        {{"zorvoPoints", balance}, {"pointsAwarded", points}, {"celebrationLevel", celebration}, {"partyPower", 3}}));
  }

  // Every game of these tests earns points.
  GameDriver game{{.serverSettings = {{"economy", {{"gamesPerRewardPeriod", 100}}}}}};
};

TEST_F(APresentedGame, ShowsTwoResultsThatCameTogetherOneAfterTheOther) {
  // No frame passes between the two reports, so the second arrives while the first is being
  // presented. The warning is looked for before any frame as well.
  Report(100, 100);
  Report(250, 150);
  EXPECT_THAT(game.ConsoleLines(Console::Level::Warning),
              Contains(HasText("PointsAnimation: OnLevelComplete => animation is currently playing, waiting")));
  QStringList balances;
  ASSERT_TRUE(game.WaitUntil(
      [&] {
        // On an empty list the index is -1, for which value() gives an empty string. The first
        // entry is thus the first text that isn't empty, and later ones are added only when the
        // text changes.
        if (const QString shown = TextOf("Points Bar Balance"); balances.value(balances.size() - 1) != shown)
          balances << shown;
        // Between the two presentations the panel may be idle for a moment. Counting two started
        // animations keeps the wait from ending there.
        return game.ConsoleLines().filter("PointsAnimation: PlayPanelAnimation()").size() == 2 && !IsPresenting();
      },
      30));
  EXPECT_EQ(balances.first(), "0");
  EXPECT_TRUE(balances.contains("100")) << qPrintable(balances.join(", "));
  EXPECT_EQ(balances.last(), "250") << "each counted in turn";
}

TEST_F(APresentedGame, TakesAMultiplierOfNothingForNoneAtAll) {
  UserDataManager::OnLevelComplete.Raise(
      RewardResults::Result({{"zorvoPoints", 140}, {"pointsAwarded", 140}, {"multiplier", 0.0}, {"partyPower", 3}}));
  QStringList states;
  ASSERT_TRUE(game.WaitUntil(
      [&] {
        if (QQuickItem* popup = Find::Named("Points Popup")) {
          const QString state = Find::On<Animator>(popup)->StateName();
          if (!states.contains(state)) states << state;
        }
        // Nothing may be presenting yet at the first poll, so the end counts only once the popup
        // has been seen in its "Plain" state.
        return states.contains("Plain") && !IsPresenting();
      },
      20));
  EXPECT_FALSE(states.contains("Multiplied"));
  EXPECT_EQ(TextOf("Points Popup Earned"), "140");
  EXPECT_EQ(TextOf("Points Bar Balance"), "140");
}

/// A piece of the overlay that a layout may lack.
struct MissingPiece : APresentedGame, testing::WithParamInterface<const char*> {};

TEST_P(MissingPiece, StillCountsToTheNewBalanceAndLetsTheNextResultIn) {
  // The name has to be one that the panel declares. For an unknown name Qt just adds a dynamic
  // property, and the test would pass with the overlay complete.
  PointsAnimation::Instance()->setProperty(GetParam(), QVariant::fromValue<QObject*>(nullptr));
  Report(100, 100);
  Report(200, 100);
  // A balance of 200 comes from the second report alone, so reaching it shows that the first one
  // ended and made way.
  ASSERT_TRUE(game.WaitUntil([] { return TextOf("Points Bar Balance") == "200" && !IsPresenting(); }, 30));
}

INSTANTIATE_TEST_SUITE_P(Overlay, MissingPiece, testing::Values("rewardTier1Explosion", "ownAnimator"));

TEST_F(APresentedGame, WhoseReportFailedLetsThePlayerGoOn) {
  // The answer is spoiled before the card is tapped, as the tap leads to the report. "many" stands
  // where a number belongs. The cast to a reference throws if the service is not the local one.
  dynamic_cast<LocalFunctions&>(FunctionsService::Get())
      .GarbleNextAnswer(UserDataManager::LevelCompleteFunc, {{"pointsAwarded", "many"}});
  game.Arrange({{"KH"_card}}, {0});
  game.TapCard("KH"_card);
  ASSERT_TRUE(game.WaitUntil([] { return !UserDataManager::Instance()->IsFetchingLevelComplete(); }));
  game.Advance(6);
  EXPECT_FALSE(IsPresenting());
  game.Tap("Not now");
  game.Advance(0.5);
  game.Tap("Keep playing");
  ASSERT_TRUE(game.WaitUntil(
      [] { return Driver::HasArrived() && PlatformGameManager::GameStatus() == PlatformGameState::Playing; }, 10));
  game.Settle();
  game.TapStock();
  // One card on the waste shows that the tap on the stock was taken.
  EXPECT_EQ(GameDriver::Pile().Waste().size(), 1) << "the next game takes the player's taps";
}

TEST_F(APresentedGame, ShowsNothingOfThePlayerBeforeWhenTheNextOnesBalanceCannotBeFetched) {
  // Counts how often the panel has asked for its points. The count is read before each step that
  // should cause a new set-up, and a rise tells that it happened, even if the text is the same.
  const auto setUps = [&] { return game.ConsoleLines().filter("PointsAnimation: GetCurrentPoints()").size(); };
  game.WinAtOnce();
  ASSERT_TRUE(game.WaitUntil([] { return !IsPresenting(); }, 30));
  // The next game scene takes the balance from the server.
  auto setUpsBefore = setUps();
  game.ReloadGameScene();
  ASSERT_TRUE(game.WaitUntil([&] { return setUps() > setUpsBefore; }, 10));
  ASSERT_EQ(TextOf("Points Bar Balance"), "100");

  const Auth::UserSnapshot before = Auth::User().Snapshot();
  setUpsBefore = setUps();
  // Spoiled only now, after the reloaded scene has taken its balance, so that the answer spoiled
  // is the one for the new player. The 100 checked above makes the 0 below meaningful: there was
  // an old balance to show.
  dynamic_cast<LocalFunctions&>(FunctionsService::Get())
      .GarbleNextAnswer(UserDataManager::UserRewardConfigFunc, Json::array());
  game.Await(Auth::User().CreateUserWithEmailAndPasswordAsync("next.player@example.com", "A long secret 42"));
  ASSERT_FALSE(Auth::User().IsSame(before));
  ASSERT_TRUE(game.WaitUntil([&] { return setUps() > setUpsBefore; }, 10));
  EXPECT_EQ(TextOf("Points Bar Balance"), "0") << "not the balance of the player before";
}

TEST_F(APresentedGame, LosesItsSceneAtAnyMomentOfThePresentationAndStillEndsOnTheServersBalance) {
  // The steps are close together at first and wider later, and 0 reloads before a single frame has
  // passed. The fourteen wins stay well under the fixture's 100 games in a period, so each one
  // still earns points.
  for (const int frames : {0, 1, 2, 3, 5, 8, 13, 21, 34, 55, 89, 144, 233, 377}) {
    game.WinAtOnce();
    game.Step(frames);
    game.ReloadGameScene();
    ASSERT_TRUE(game.WaitUntil([] { return !IsPresenting(); }, 30)) << "after " << frames << " frames";
    // Balances add up from round to round, so the expected text is taken from the cached
    // configuration and not written out.
    const int balance = UserDataManager::Instance()->GetUserRewardConfigCachedValue()->ZorvoPoints();
    EXPECT_EQ(TextOf("Points Bar Balance"), Formatting::FormatZorvoPoints(balance)) << "after " << frames;
  }
  EXPECT_THAT(game.ConsoleLines(Console::Level::Error).filter("PointsAnimation"), IsEmpty());
  EXPECT_THAT(game.ConsoleLines(Console::Level::Error).filter("timed out"), IsEmpty());
}

}  // namespace
