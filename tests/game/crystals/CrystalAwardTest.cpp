/*
 * Tests the overlay that lets crystals fly into a card while the amount on it climbs from the old
 * balance to the new one. A test starts the app, creates the overlay on a bare screen, hands it a
 * level result with LevelComplete and then calls PartyPowerShown, which brings in the card and the
 * crystals. After that it lets time pass and follows the amount, the crystals in flight and the
 * console.
 */
#include "data/models/Answers.h"
#include "data/user_data/UserDataManager.h"
#include "engine/motion/Tweens.h"
#include "game/crystals/B3DravelinAnimation.h"
#include "game/rewards/PartyPower.h"
#include "support/Driver.h"
#include "support/Matchers.h"

namespace {

using testing::IsEmpty;

// Patches the two amounts into a full server answer. The balance is the one before the award:
// 12.75 with 0.25 awarded ends at 13. Doubled braces are literal ones to fmt.
std::shared_ptr<LevelCompletedResult> Award(double balance, double awarded) {
  return LevelCompletedResult::From(
      Auth::UserSnapshot::Guest(),
      Answers::Answer(Answers::Patched(
          Answers::FullRewardConfig(),
          fmt::format(R"({{"pointsAwarded": 40, "b3Balance": {}, "b3Awarded": {}}})", balance, awarded).c_str())));
}

/// The overlay on a screen of its own, with the sound player.
class CrystalAward : public testing::Test {
 protected:
  void Make() {
    root = app.Instantiate(R"(
      Rectangle {
        width: 540; height: 960; color: Theme.felt
        SoundEffectsPlayer {}
        DravelinOverlay {}
      })");
    // Inactive objects are included so that the overlay is found even while it is hidden.
    award = Find::InChildren<B3DravelinAnimation>(root, Find::Inactive::Include);
  }
  QQuickItem* Card() const { return root->findChild<QQuickItem*>("Dravelin Card"); }
  // Reads the text even when the card is hidden, because findChild does not look at visibility.
  QString Shown() const { return Card()->findChild<QQuickItem*>("Dravelin Amount")->property("text").toString(); }
  bool IsCardShown() const { return SceneObject::IsActiveInHierarchy(Card()); }

  Driver app;
  QQuickItem* root = nullptr;
  B3DravelinAnimation* award = nullptr;
};

TEST_F(CrystalAward, WithItsSwitchOffAFinishedGameLeavesItAlone) {
  app.Start();
  Make();
  app.Advance(1);
  // Raises the global events, as a finished game does. The tests below call the overlay's methods
  // directly and so do not depend on the switch.
  UserDataManager::OnLevelComplete.Raise(Award(12.75, 0.25));
  PartyPower::OnPartyPowerAnimationDone.Raise();
  app.Advance(3);
  EXPECT_FALSE(IsCardShown());
  EXPECT_EQ(award->CollectedDravelinAmount(), 0);
  EXPECT_EQ(award->FlyingCrystals(), 0);
}

TEST_F(CrystalAward, CrystalsFlyInAndTheAmountEndsExactlyOnTheNewBalance) {
  app.Start(Driver::kEmptyScene);
  Make();
  EXPECT_FALSE(IsCardShown());
  award->LevelComplete(Award(12.75, 0.25));
  EXPECT_EQ(Shown(), "12.75000000");
  EXPECT_THAT(app.ConsoleLines(),
              testing::Contains(HasText("B3 Balance (before): 12.75000000, B3 Awarded: 0.25000000")));

  award->PartyPowerShown();
  EXPECT_TRUE(IsCardShown());
  app.Advance(0.6);
  EXPECT_EQ(award->FlyingCrystals(), 5) << "once the card has slid in";
  app.Advance(3);
  app.Screenshot("crystals-loitering");

  double last = award->CollectedDravelinAmount();
  bool boltsShown = false;
  // Goes frame by frame so that a drop in the amount or a brief flash of the bolts is not missed.
  // The limit of 540 frames stops the loop if a crystal never lands.
  for (int frame = 0; frame < 60 * 9 && award->FlyingCrystals() > 0; ++frame) {
    app.Step();
    const double now = award->CollectedDravelinAmount();
    EXPECT_GE(now, last);
    last = now;
    const bool lit = SceneObject::IsActiveSelf(Card()->findChild<QQuickItem*>("Collector Lightning"));
    // Taken once, in the first frame in which the collector is lit.
    if (lit && !boltsShown) app.Screenshot("crystals-pulled");
    boltsShown = boltsShown || lit;
  }
  EXPECT_EQ(award->FlyingCrystals(), 0);
  // Two crystals may land in one frame, so the landings are counted by their log lines.
  EXPECT_EQ(std::ranges::count_if(app.ConsoleLines(),
                                  [](const QString& line) { return line.startsWith("set collected amount to"); }),
            5)
      << "a share with each crystal";
  EXPECT_TRUE(boltsShown) << "the collector lights up while it pulls";
  EXPECT_EQ(Shown(), "13.00000000");
  // Compared exactly on purpose. Five shares of 0.05 need not add up to 0.25 in floating point, so
  // the end has to be the balance itself and not a running sum.
  EXPECT_EQ(award->CollectedDravelinAmount(), 13.0);
  app.Screenshot("crystals-collected");

  app.Advance(3);
  EXPECT_FALSE(IsCardShown()) << "it slides away after lingering";
  EXPECT_FALSE(Tweens::IsTweening(award));
  EXPECT_THAT(app.ConsoleLines(Console::Level::Error), IsEmpty());
}

TEST_F(CrystalAward, WithoutAnAwardNothingAppearsAfterTheMeter) {
  app.Start(Driver::kEmptyScene);
  Make();
  award->LevelComplete(Award(3, 0));
  award->PartyPowerShown();
  app.Advance(2);
  EXPECT_FALSE(IsCardShown());
  EXPECT_EQ(award->FlyingCrystals(), 0);
}

TEST_F(CrystalAward, LeavingWhileCrystalsFlyEndsThemAll) {
  app.Start(Driver::kEmptyScene);
  Make();
  award->LevelComplete(Award(1, 5));
  award->PartyPowerShown();
  // By now the crystals have been sent out, so the screen is destroyed in the middle of their
  // flight.
  app.Advance(6);
  SceneObject::Destroy(root);
  // Gives leftover tweens time to come due; one that still touched the destroyed overlay could
  // surface as an uncaught error.
  app.Advance(8);
  EXPECT_FALSE(Tweens::IsTweening(award));
  EXPECT_THAT(app.TakeUncaught(), IsEmpty());
}

}  // namespace
