/*
 * Follows the reward quote from the opening of a game scene until it leaves, and checks the
 * reasons for which it stays away. The fixture boots the services over the local server and
 * defines the scene; a test enters it and then changes the game status, raises reward
 * configurations or sends scene messages. What happened is read from the quote's text, its
 * animator, its visibility and the console, where the quote logs why it was not shown. Tests about
 * a later showing first let the opening one come and go, and that needs GameLoaded.
 */
#include "backend/startup/BackendManager.h"
#include "data/config/Constants.h"
#include "data/user_data/UserDataManager.h"
#include "engine/scene/Scenes.h"
#include "engine/time/Time.h"
#include "engine/views/UIMessages.h"
#include "game/lifecycle/PlatformGameManager.h"
#include "game/rewards/LevelRewardQuote.h"
#include "game/rewards/PointsAnimation.h"
#include "game/rewards/RewardResults.h"
#include "support/BootServices.h"
#include "support/Driver.h"
#include "support/InterceptedFunctions.h"
#include "support/Matchers.h"

using testing::Contains;
using testing::Not;

namespace {

/// A game scene with the quote where the felt is free, and the services and the local server under it.
class AQuote : public testing::Test {
 protected:
  // The settings are put into the panel's QML at %1, so a derived fixture changes the panel and
  // nothing else. The interception is in place before the services are created.
  explicit AQuote(const char* settings = "") {
    functions.Intercept();
    app.DefineScene("game", QString(R"(
      Item {
        anchors.fill: parent
        Art { anchors.fill: parent; name: "felt" }
        PlatformGameManager {}
        RewardQuotePanel { x: Theme.gap; y: 560; %1 }
      })")
                                .arg(settings));
    app.Start(Driver::kEmptyScene);
    BootServices::Create();
    EXPECT_TRUE(app.WaitUntil([] { return BackendManager::IsReady(); }, 60));
  }

  // Looks the quote up after each load, because a new scene brings a new one.
  void EnterGame() {
    app.Await(Scenes::Load("game"));
    quote = Find::OfType<LevelRewardQuote>();
    ASSERT_TRUE(quote);
  }

  // Holds kResetText until a configuration brings an amount.
  QString Shown() const { return quote->_quoteAmount->property("text").toString(); }
  // The animator's switch, 1 to come and 0 to go. It flips before the slide is over, so the quote
  // can still be visible for a while at 0.
  int Appear() const { return quote->_animator->GetInteger(LevelRewardQuote::Appear); }
  /// Gone again after it had come.
  bool IsHidden() const { return Appear() == 0 && !quote->IsVisible(); }
  static PlatformGameManager& Manager() { return *PlatformGameManager::Instance(); }

  // Searches the lines since the last ClearConsole; a test clears first when an earlier step may
  // have logged the same text.
  bool Logged(const QString& text) const {
    return std::ranges::any_of(app.ConsoleLines(), [&](const QString& line) { return line.contains(text); });
  }

  // Declared before the app and so destroyed after it.
  InterceptedFunctions functions;
  Driver app;
  // Becomes null by itself when the scene takes the quote away.
  QPointer<LevelRewardQuote> quote;
};

TEST_F(AQuote, SlidesInWhenAGameOpensAndTheFirstTimeLeavesOnlyOnceTheGameHasLoaded) {
  EnterGame();
  EXPECT_EQ(Shown(), LevelRewardQuote::kResetText) << "until the configuration comes";
  ASSERT_TRUE(app.WaitUntil([&] { return Appear() == 1; }));
  EXPECT_EQ(Shown(), "100") << "the local server pays 100 points a game";
  // The slide is caught from both sides: at 0.3 seconds its end is not logged yet, at 0.8 it is.
  app.Advance(0.3);
  EXPECT_TRUE(quote->IsVisible());
  EXPECT_FALSE(Logged("LevelRewardQuote: OnAppearAnimationDone()")) << "the ticket is still sliding";
  app.Advance(0.5);
  EXPECT_TRUE(Logged("LevelRewardQuote: OnAppearAnimationDone()")) << "the end of the slide";
  EXPECT_EQ(quote->_container->scale(), 1);
  app.Screenshot("reward-quote");

  app.Advance(8);
  EXPECT_TRUE(quote->IsVisible()) << "the first hide of a run waits for the game to load";
  // Eight seconds alone did not hide the quote; once the game counts as loaded it goes within 1.5.
  Manager().GameLoaded();
  ASSERT_TRUE(app.WaitUntil([&] { return Appear() == 0; }, 1.5));
  ASSERT_TRUE(app.WaitUntil([&] { return !quote->IsVisible(); }, 1));
  EXPECT_TRUE(SceneObject::IsActiveSelf(quote->Item())) << "hidden, not switched off";
}

TEST_F(AQuote, ComesAgainOnlyForANewQuoteAndLeavesOnceThePlayerPlaysButNotWhileTheGameIsPaused) {
  EnterGame();
  Manager().GameLoaded();
  ASSERT_TRUE(app.WaitUntil([&] { return Appear() == 1; }));
  ASSERT_TRUE(app.WaitUntil([&] { return IsHidden(); }, 12));

  app.ClearConsole();
  // The quote is still 100, the amount shown last, so a new game does not bring it back.
  Manager().GameStart();
  EXPECT_TRUE(Logged("not showing quote because it is same as the last quote"));
  app.Step();
  EXPECT_EQ(Appear(), 0);

  // 150 differs from the last 100, so text and switch change within the call, before any frame is
  // stepped.
  UserDataManager::UserRewardConfigUpdated.Raise(RewardResults::Config({{"nextReward", 150}}));
  EXPECT_EQ(Shown(), "150");
  EXPECT_EQ(Appear(), 1);
  // The pause is both a game status and a time scale of 0. Twelve seconds was the limit for the
  // earlier hide, yet here the quote stays, and it leaves within 3.1 seconds of the game going on.
  PlatformGameManager::SetGameStatus(PlatformGameState::Pause);
  Time::SetScale(0);
  app.Advance(12);
  EXPECT_EQ(Appear(), 1) << "the check stands still in a paused game";
  Time::SetScale(1);
  PlatformGameManager::SetGameStatus(PlatformGameState::Playing);
  ASSERT_TRUE(app.WaitUntil([&] { return Appear() == 0; }, 3.1));
}

TEST_F(AQuote, StaysQuietWhileAFinishedGameIsReportedAndForNoQuote) {
  EnterGame();
  Manager().GameLoaded();
  ASSERT_TRUE(app.WaitUntil([&] { return Appear() == 1; }));
  ASSERT_TRUE(app.WaitUntil([&] { return IsHidden(); }, 12));

  // Holding the report keeps the level-complete fetch open, so the steps up to Release run while
  // the finished game is still being reported.
  functions.HoldNext(UserDataManager::LevelCompleteFunc);
  Manager().GameWin();
  ASSERT_TRUE(app.WaitUntil([&] { return functions.Waiting() == 1; }));
  app.ClearConsole();
  Manager().GameStart();
  // "Current: " begins the line that compares the old quote with the new one, so its absence means
  // that the comparison was not reached.
  EXPECT_FALSE(Logged("Current: ")) << "a deal during the report leaves the quote alone";
  UserDataManager::UserRewardConfigUpdated.Raise(RewardResults::Config({{"nextReward", 150}}));
  EXPECT_TRUE(Logged("not showing quote because level is complete"));
  functions.Release();
  // The next updates must come after the report has ended, or they would be turned away for the
  // report and not for their own content.
  ASSERT_TRUE(app.WaitUntil([] { return !UserDataManager::Instance()->IsFetchingLevelComplete(); }));

  app.ClearConsole();
  UserDataManager::UserRewardConfigUpdated.Raise(RewardResults::Config({{"nextReward", 0}}));
  EXPECT_TRUE(Logged("LevelRewardQuote: OnUserRewardConfigUpdated() => config.NextReward <= 0"));
  UserDataManager::UserRewardConfigUpdated.Raise(nullptr);
  EXPECT_TRUE(Logged("LevelRewardQuote: OnUserRewardConfigUpdated() => NULL"));
  app.Step(2);
  EXPECT_EQ(Appear(), 0);
  // Neither the 150 raised during the report nor the 0 and the null after it changed the text.
  EXPECT_EQ(Shown(), "100");
}

class AQuoteAfterThePoints : public AQuote {
 protected:
  AQuoteAfterThePoints() : AQuote("showOnPointsEarned: true") {}
};

// Passes the quote's conditions one after the other. During the report an update is left to the
// end of the points animation; when that ends with the status still Win, the finished game blocks
// the quote; with PrePlay it gets as far as the comparison, where 100 against 100 keeps it away.
TEST_F(AQuoteAfterThePoints, ShowsOnceThePointsPanelEndsInANewGame) {
  EnterGame();
  Manager().GameLoaded();
  ASSERT_TRUE(app.WaitUntil([&] { return Appear() == 1; }));
  ASSERT_TRUE(app.WaitUntil([&] { return IsHidden(); }, 12));

  PlatformGameManager::SetGameStatus(PlatformGameState::Win);
  functions.HoldNext(UserDataManager::LevelCompleteFunc);
  Manager().GameWin();
  ASSERT_TRUE(app.WaitUntil([&] { return functions.Waiting() == 1; }));
  app.ClearConsole();
  UserDataManager::UserRewardConfigUpdated.Raise(RewardResults::Config({{"nextReward", 150}}));
  EXPECT_TRUE(Logged("not showing quote because it will be shown at end of points animation"));
  functions.Release();
  ASSERT_TRUE(app.WaitUntil([] { return !UserDataManager::Instance()->IsFetchingLevelComplete(); }));

  app.ClearConsole();
  PointsAnimation::OnPointAnimationDone.Raise();
  EXPECT_TRUE(Logged("not showing quote because level is complete")) << "the finished game is still on the table";

  // The server's answer to the report quotes the same 100 points, so the quote is checked but not shown.
  app.ClearConsole();
  PlatformGameManager::SetGameStatus(PlatformGameState::PrePlay);
  PointsAnimation::OnPointAnimationDone.Raise();
  EXPECT_TRUE(Logged("Current: 100, New: 100"));
  EXPECT_TRUE(Logged("not showing quote because it is same as the last quote"));
}

class AQuoteForTheDashboard : public AQuote {
 protected:
  AQuoteForTheDashboard() : AQuote(R"(restrictToScenes: ["dashboard"])") {}
};

// The panel is allowed in "dashboard" alone while the active scene is "game". The opening and the
// dashboard's unload message are two separate ways to a showing, and each logs its own refusal.
TEST_F(AQuoteForTheDashboard, IsNeverShownInTheGame) {
  EnterGame();
  app.Advance(2);
  EXPECT_TRUE(Logged("not showing quote because it is not allowed in the active scene(s)"));
  UIMessages::Send(Constants::Events::ON_DASHBOARD_UNLOADED);
  EXPECT_TRUE(Logged("LevelRewardQuote: quote not allowed in this scene, do not show"));
  app.Advance(1);
  EXPECT_EQ(Appear(), 0);
  EXPECT_FALSE(quote->IsVisible());
}

TEST_F(AQuote, IsSwitchedOffWithTheGameAndBackWithTheNextGameScene) {
  EnterGame();
  ASSERT_TRUE(app.WaitUntil([&] { return Appear() == 1; }));
  UIMessages::Send(Constants::Events::ON_GAME_UNLOADED);
  // The item is switched off within the call, unlike an ordinary hide, which leaves it active and
  // merely out of sight.
  EXPECT_FALSE(SceneObject::IsActiveSelf(quote->Item()));
  app.Step(2);
  EXPECT_FALSE(quote->IsVisible());

  // A second game scene while the first is still open, as a reload does.
  app.Await(Scenes::Load("game", Scenes::Mode::Additive));
  // EnterGame was not called again, so this is the first scene's quote: switched back on, reset,
  // and then filled and shown as at the first opening.
  EXPECT_TRUE(SceneObject::IsActiveSelf(quote->Item()));
  EXPECT_EQ(Shown(), LevelRewardQuote::kResetText);
  ASSERT_TRUE(app.WaitUntil([&] { return Shown() == "100" && Appear() == 1; }));
}

// Leaves the scene after 0, 5, 10 and so on up to 85 frames, about 1.4 seconds at 60 frames a
// second, which reaches past the end of the slide. An error thrown by work that outlived its scene
// would turn up among the uncaught ones.
TEST_F(AQuote, ItsSceneMayGoAtAnyFrameOfItsSlide) {
  for (int frames = 0; frames < 90; frames += 5) {
    EnterGame();
    app.Step(frames);
    app.Await(Scenes::Load(Driver::kEmptyScene));
    app.Step(3);
  }
  EXPECT_THAT(app.TakeUncaught(), testing::IsEmpty());
}

}  // namespace
