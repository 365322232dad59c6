/*
 * Tests the question put to new players after an early win, and how it gives way to the ordinary
 * rating rules. StartAsGuest builds a small game scene and registers a player who is a guest and
 * may not rate, so a dialog can come only from the early request. Win stores a win count and
 * reports a won game. The results are read from the dialog, from the journal of store reviews and
 * from the key that marks the question as seen.
 */
#include "engine/storage/Preferences.h"
#include "game/lifecycle/EarlyRatingRequestTrigger.h"
#include "game/lifecycle/PlatformGameManager.h"
#include "support/Driver.h"
#include "support/FakePlayerStatus.h"
#include "support/Matchers.h"

using testing::IsEmpty;
using testing::SizeIs;

namespace {

constexpr auto kDialog = "Early Rating Dialog";

/// A guest whom the ordinary rules would never ask.
FakePlayerStatus& StartAsGuest(Driver& app) {
  app.DefineScene("game",
                  "Rectangle { color: Theme.felt; PlatformGameManager {} GameHandler {} EarlyRatingRequest {} }");
  app.Start("game");
  FakePlayerStatus& player = FakePlayerStatus::Register();
  player.isGuest = true;
  player.mayRate = false;
  return player;
}

void Win(Driver& app, int winsSoFar = 1) {
  // Stored before the win is reported, so that the count is in place when the handlers of the win
  // run.
  Preferences::SetInt("NumWins", winsSoFar);
  PlatformGameManager::Instance()->GameWin();
  app.Advance(0.5);
}

TEST(EarlyRatingRequest, AThumbUpAfterTheFirstWinLeadsToTheStoreOnce) {
  Driver app;
  StartAsGuest(app);
  Win(app);
  app.Screenshot("rating-question");
  EXPECT_THAT(app.Journal("store_review"), IsEmpty());

  // The position is kept because the button may be gone by the second tap, which must not open the
  // store again.
  const QPointF thumbUp = SceneObject::WorldPosition(app.Shown("Loving it"));
  app.Tap(thumbUp);
  app.Tap(thumbUp);
  app.Advance(0.5);
  EXPECT_FALSE(app.Shown(kDialog));
  EXPECT_THAT(app.Journal("store_review"), SizeIs(1));
}

TEST(EarlyRatingRequest, AThumbDownIsThankedAndEndsAllAskingInThisScene) {
  Driver app;
  FakePlayerStatus& player = StartAsGuest(app);
  Win(app);
  app.Tap("Not really");
  app.Advance(0.5);
  app.Screenshot("rating-thanks");
  app.Tap("Okay");

  // The same change of player and five wins do lead to a review in the next test. Here the thumb
  // down has to suppress it.
  player.isGuest = false;
  player.mayRate = true;
  Win(app, 5);
  EXPECT_FALSE(app.Shown(kDialog));
  EXPECT_THAT(app.Journal("store_review"), IsEmpty());

  app.Await(Scenes::Load("game"));
  app.Step();
  // The question has been seen, so the trigger removes itself when the scene is loaded again.
  EXPECT_FALSE(Find::OfType<EarlyRatingRequestTrigger>());
  EXPECT_EQ(Preferences::GetInt("__kEarlyRatingViewed"), 1);
  EXPECT_THAT(app.ConsoleLines().filter("unregister"), IsEmpty());
}

TEST(EarlyRatingRequest, AfterTheFirstRunTheOrdinaryRulesApply) {
  const QTemporaryDir profile;
  // The first run only starts the game and wins nothing. That alone is enough for the player not
  // to count as new in the second.
  ASSERT_TRUE(InOtherProcess([&] {
    Driver earlier({.profile = profile.path()});
    StartAsGuest(earlier);
  }));
  Driver app({.profile = profile.path()});
  FakePlayerStatus& player = StartAsGuest(app);
  Win(app);
  EXPECT_FALSE(app.Shown(kDialog));

  player.isGuest = false;
  player.mayRate = true;
  Win(app, 5);
  EXPECT_THAT(app.Journal("store_review"), SizeIs(1));
}

TEST(EarlyRatingRequest, FollowsItsConfiguration) {
  Driver app;
  FakePlayerStatus::Register();
  // Returns a QPointer, which becomes null when the placed item is destroyed, so a trigger that
  // withdraws can be told from one that stays.
  const auto place = [&](const char* platform, int minProgress) {
    return QPointer(app.Instantiate(QString(R"(
      Item {
        EarlyRatingRequestTrigger {
          applicablePlatforms: EarlyRatingRequestTrigger.%1; minProgress: %2; mustBeNewUser: false
          ratingRequestDialogAnimator: animator; particles: dialog
          viewCamera: QtObject { property real orthographicSize: 3.5 }
        }
        Item { id: dialog; objectName: "Sparks"; visible: false; Animator { id: animator } }
      })")
                                        .arg(platform)
                                        .arg(minProgress)));
  };
  const auto winWith = [](int wins) {
    Preferences::SetInt("NumWins", wins);
    RateHandler::PossiblyPromptForRating(RateHandler::RateContext::GameWin);
  };

  const QPointer forNobody = place("None", 1);
  const QPointer forIos = place("Ios", 1);
  const QPointer faulty = place("Android", 0);
  // A minimum of 0 is rejected when a win is checked, not when the trigger is created.
  EXPECT_THAT([&] { winWith(1); }, Fails<ArgumentOutOfRangeError>("minProgress"));
  // Removed so that its error does not come up again in the checks that follow.
  SceneObject::Destroy(faulty);
  app.Step();
  EXPECT_TRUE(forNobody);
  EXPECT_FALSE(forIos);

  place("Android", 3);
  winWith(2);
  // The hidden items placed so far bear this name as well, but the search passes over invisible
  // ones. Two wins are still below the minimum of three.
  EXPECT_FALSE(Find::Named("Sparks"));
  winWith(3);
  ASSERT_TRUE(Find::Named("Sparks"));
  EXPECT_EQ(Find::Named("Sparks")->scale(), 0.5);
}

}  // namespace
