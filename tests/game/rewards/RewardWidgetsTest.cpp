/*
 * Drives a progress bar, a sliding ticket and a sliding number inside a running app whose time the
 * tests advance themselves. The bar and the ticket have fixtures that start the app on an empty
 * scene and build a small item tree from QML text in Make, which hands back the component under
 * test; the number's single test does the same inline. A test then calls the component or raises
 * an event, lets time pass, and checks the component's state together with its traces: the stored
 * level, the reward count, the animator's state or the ticket's parent.
 */
#include "engine/storage/Preferences.h"
#include "game/lifecycle/PlatformGameManager.h"
#include "game/rewards/PartyPower.h"
#include "game/rewards/ProgressBar.h"
#include "game/rewards/RewardResults.h"
#include "game/rewards/SlideAnimation.h"
#include "game/rewards/SlidingNumber.h"
#include "shell/play/PlayHandler.h"
#include "support/Driver.h"
#include "support/FakePlayerStatus.h"

namespace {

constexpr auto kProgressKey = ProgressBar::kProgressPrefsKey;

/// The reward bar in a scene with the game's manager, and how often it asked for an extra reward.
class AProgressBar : public testing::Test {
 protected:
  AProgressBar() {
    app.Start(Driver::kEmptyScene);
    PlatformGameManager::OnGameReward.Subscribe(Owner::App(), [this] { ++rewards; });
  }

  // Builds the tree and returns the bar inside it, which lives as long as that tree. `extra` is
  // QML text spliced in at %1, ahead of the bar. A stored level or a fake status has to be in
  // place before this call, because the bar takes its starting level from it.
  ProgressBar& Make(const QString& extra = {}) {
    QQuickItem* root = app.Instantiate(QString(R"(
      Item {
        PlatformGameManager {}
        %1
        FilledImage {
          width: 300; height: 20
          Item { id: streak; width: 10; height: 20 }
          ProgressBar { shine: sweep }
          Shine { id: sweep; shine: streak; localXRange: Qt.point(-10, 300); speed: 0.2 }
        }
      })")
                                           .arg(extra));
    return *Find::InChildren<ProgressBar>(root);
  }

  /// Lets the fill catch up with its target.
  void Settle() { app.Advance(3); }

  Driver app;
  int rewards = 0;
};

TEST_F(AProgressBar, StartsFromItsStoredLevelAndAFullStoredBarStartsEmpty) {
  // A stored 0.5 is taken as it stands, while 1.0 and 1.7 both count as full and lead to a start
  // at 0.24.
  for (const auto& [stored, start] : {std::pair{0.5F, 0.5F}, {1.0F, 0.24F}, {1.7F, 0.24F}}) {
    Preferences::SetFloat(kProgressKey, stored);
    ProgressBar& bar = Make();
    EXPECT_FLOAT_EQ(bar.Fill(), start) << stored;
    EXPECT_FLOAT_EQ(bar.TargetProgress(), start) << stored;
    // Each round removes the item above the bar and lets a frame pass, so that the next round's
    // bar starts without its predecessor.
    SceneObject::Destroy(bar.Item()->parentItem());
    app.Step();
  }
  // Two of the three rounds began with a full stored level, and starting over from it asks for no
  // reward.
  EXPECT_EQ(rewards, 0);
}

TEST_F(AProgressBar, FillsInThirtyFiveStepsAsksOnceForTheRewardAndStartsAgain) {
  ProgressBar& bar = Make();
  EXPECT_FLOAT_EQ(bar.Fill(), bar.offset) << "nothing stored yet";
  // One step adds (1 - offset) / 35. With an offset of 0.24 that is about 0.0217, so 34 steps
  // reach about 0.978, one step short of full.
  for (int step = 1; step <= 34; ++step) bar.Increment();
  EXPECT_NEAR(Preferences::GetFloat(kProgressKey), 1 - (1 - bar.offset) / 35, 1e-5) << "each step is stored";
  // The stored level is right as soon as the calls return, but the fill follows over time, so
  // rewards are counted only after settling.
  Settle();
  EXPECT_EQ(rewards, 0);
  bar.Increment();
  Settle();
  EXPECT_EQ(rewards, 1);
  EXPECT_FLOAT_EQ(bar.Fill(), bar.offset);
  EXPECT_TRUE(bar.canFill);
  EXPECT_FLOAT_EQ(Preferences::GetFloat(kProgressKey), bar.offset);

  // From the offset this goes well past full. The surplus is dropped: one reward, and the bar is
  // back at its offset with nothing carried over.
  bar.AddValue(1.5F);
  Settle();
  EXPECT_EQ(rewards, 2) << "more than full still asks once";
  EXPECT_FLOAT_EQ(bar.Fill(), bar.offset);
}

TEST_F(AProgressBar, StaysFullOnceThePeriodsMaximumIsReached) {
  FakePlayerStatus::Register().isMaxedOut = true;
  ProgressBar& bar = Make("GameHandler {}");
  bar.AddValue(1);
  Settle();
  EXPECT_EQ(rewards, 1) << "the reward is still asked for";
  // Unlike an ordinary full bar, this one does not return to its offset.
  EXPECT_FLOAT_EQ(bar.Fill(), 1);
  EXPECT_FALSE(bar.canPlay);
  EXPECT_FALSE(bar.canFill);

  app.ClearConsole();
  bar.Increment();
  const QStringList lines = app.ConsoleLines();
  const auto maxedOut = std::ranges::find_if(lines, [](const QString& line) { return line.contains("maxed out"); });
  const auto cannotFill = std::ranges::find_if(lines, [](const QString& line) { return line.contains("cannot fill"); });
  // A line that is missing yields end(). Without "maxed out" this comparison fails by itself, but
  // without "cannot fill" it would still pass, which is why the next check is needed.
  EXPECT_LT(maxedOut, cannotFill) << "both lines, the maximum first";
  EXPECT_NE(cannotFill, lines.end());
  Settle();
  EXPECT_EQ(rewards, 1);
}

/// The ticket with its two anchors, beside a party power meter.
class ATicket : public testing::Test {
 protected:
  ATicket() { app.Start(Driver::kEmptyScene); }

  // Builds the ticket outside both anchors, so that its later parent shows where the slide
  // animation put it. The animator moves between its two states on the Slide flag.
  SlideAnimation& Make(bool isOn = true) {
    root = app.Instantiate(QString(R"(
      Item {
        anchors.fill: parent
        PartyPowerMeter { y: 100 }
        Item { id: beside; objectName: "Beside Meter"; x: 300; y: 110 }
        Item { id: alone; objectName: "Alone"; x: 20; y: 110 }
        Item {
          objectName: "Ticket"
          width: 120; height: 40
          Animator {
            id: slide
            AnimatorState { name: "Out" }
            AnimatorState { name: "In" }
            AnimatorTransition { to: "In"; when: ({Slide: true}) }
            AnimatorTransition { to: "Out"; when: ({Slide: false}) }
          }
        }
        SlideAnimation {
          slideAnimator: slide; isOn: %1
          partyPowerVisibleLocation: beside; partyPowerNotVisibleLocation: alone
        }
      })")
                               .arg(isOn ? "true" : "false"));
    ticketAnimator = Find::InChildren<Animator>(Find::AtPath(root, "Ticket"));
    return *Find::InChildren<SlideAnimation>(root);
  }

  // The ticket is moved by giving it a new parent, so the parent's name tells which anchor it is
  // at.
  QString Where() const { return SceneObject::ParentOf(ticketAnimator->Item())->objectName(); }
  bool IsIn() const { return ticketAnimator->StateName() == "In"; }

  Driver app;
  QQuickItem* root = nullptr;
  QPointer<Animator> ticketAnimator;
};

TEST_F(ATicket, SlidesInForFourSecondsWhenItStartsAloneAndAfterEachAd) {
  Make();
  app.Step(2);
  EXPECT_TRUE(IsIn()) << "no ad was shown, and only its scene is open";
  EXPECT_EQ(Where(), "Alone");
  // The position is relative to the new parent, so zero means that the ticket sits exactly on its
  // anchor.
  EXPECT_EQ(ticketAnimator->Item()->position(), QPointF(0, 0));
  // The two waits bracket the four seconds: still in at 3.9, out again by 4.1.
  app.Advance(3.9);
  EXPECT_TRUE(IsIn());
  app.Advance(0.2);
  EXPECT_FALSE(IsIn());

  PlayHandler::PostAdWatch.Raise();
  app.Step(2);
  EXPECT_TRUE(IsIn());
  Find::OfType<PartyPower>()->AnimatePartyPower(RewardResults::Result(100, 4, 5));
  // The meter takes a moment to appear, and the ticket's place depends on it, so the place is
  // checked only once the meter is visible.
  ASSERT_TRUE(app.WaitUntil([] { return Find::OfType<PartyPower>()->IsVisible(); }, 1));
  EXPECT_EQ(Where(), "Beside Meter") << "it makes room for the meter";
}

TEST_F(ATicket, ThatIsOffNeverSlides) {
  Make(false);
  PlayHandler::PostAdWatch.Raise();
  app.Advance(1);
  EXPECT_FALSE(IsIn());
}

TEST(SlidingNumber, MovesAtAConstantSpeedToItsNewValue) {
  Driver app;
  app.Start(Driver::kEmptyScene);
  QQuickItem* root = app.Instantiate(R"(
    Item {
      Label { id: counter; objectName: "Counter" }
      Animator { id: changes }
      SlidingNumber { loyaltyPointsText: counter; pointsAnimator: changes }
    })");
  auto& number = *Find::InChildren<SlidingNumber>(root);
  const auto& changes = *Find::InChildren<Animator>(root);
  QQuickItem* counter = Find::AtPath(root, "Counter");
  app.Step(3);
  EXPECT_EQ(number.CurrentNumber(), SlidingNumber::kInitialNumber);
  EXPECT_FALSE(changes.GetBool(SlidingNumber::Changing)) << "still until something adds to it";

  // The number goes from 4120 to 4020 at 150 a second. After a third of a second 50 are gone,
  // which gives 4070, with a tolerance of 2 for where the frames fall. After two thirds it
  // arrives, and the extra 0.05 seconds is a margin.
  number.AddToNumber(-100);
  app.Advance(1 / 3.0);
  EXPECT_TRUE(changes.GetBool(SlidingNumber::Changing));
  EXPECT_NEAR(number.CurrentNumber(), 4070, 2);
  app.Advance(1 / 3.0 + 0.05);
  EXPECT_EQ(number.CurrentNumber(), 4020);
  EXPECT_EQ(counter->property("text").toString(), "4020");
  EXPECT_FALSE(changes.GetBool(SlidingNumber::Changing));
}

}  // namespace
