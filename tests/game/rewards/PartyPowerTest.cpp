/*
 * Checks the party power meter's popup: the count-down from the value before a game to the one
 * after it, the hand-back to whoever waits, and the later hide. The fixture writes the meter's
 * static events and the burst on its icon into one list, so their order can be compared. A request
 * with nothing to show, or a meter without its popup, hands back within the call, so that the
 * waiting side is not held up.
 */
#include "engine/scene/Scenes.h"
#include "game/rewards/PartyPower.h"
#include "game/rewards/RewardResults.h"
#include "support/Driver.h"

using RewardResults::Result;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// %1 takes the sound effects player, or nothing when a test wants the meter without one.
constexpr auto kMeter = R"(
  Item {
    anchors.fill: parent
    Art { anchors.fill: parent; name: "felt" }
    %1
    PartyPowerMeter { anchors.horizontalCenter: parent.horizontalCenter; y: 120 }
  })";

/// The meter in a scene of its own, and the moments of its popup as they come.
class AMeter : public testing::Test {
 protected:
  AMeter() {
    app.Start(Driver::kEmptyScene);
    PartyPower::OnPartyPowerPopupShown.Subscribe(listening, [this] { moments << "shown"; });
    PartyPower::OnPartyPowerPopupAnimationDone.Subscribe(listening, [this] { moments << "popup done"; });
    PartyPower::OnPartyPowerAnimationDone.Subscribe(listening, [this] { moments << "hand-back"; });
  }

  PartyPower& Make(bool withSoundPlayer = true) {
    QQuickItem* root = app.Instantiate(QString(kMeter).arg(withSoundPlayer ? "SoundEffectsPlayer {}" : ""));
    PartyPower& meter = *Find::InChildren<PartyPower>(root);
    // The burst has no event of its own and is noticed as a new child of the icon. The signal
    // comes for its removal too, so an empty icon is passed over.
    QObject::connect(meter.Icon, &QQuickItem::childrenChanged, [this, icon = meter.Icon] {
      if (!icon->childItems().isEmpty()) moments << "burst";
    });
    return meter;
  }

  QString Shown(const PartyPower& meter) const { return meter.PartyPowerText->property("text").toString(); }

  Driver app;
  QStringList moments;
  // The subscriptions are tied to this. It is declared last and so ends first, before the list
  // that the handlers write to.
  const Lifetime listening;
};

TEST_F(AMeter, CountsDownFromTheValueBeforeTheGameAndHandsBackThenGoes) {
  PartyPower& meter = Make();
  // The result carries the value after the game, 4 of 5, so the meter works out the 5 it starts
  // from.
  meter.AnimatePartyPower(Result(100, 4, 5));
  EXPECT_EQ(Shown(meter), "5/5") << "as it stood before the game";
  EXPECT_THAT(moments, IsEmpty()) << "the clip starts in the next frame";
  app.Advance(0.3);
  EXPECT_TRUE(meter.IsVisible());
  app.Screenshot("party-power-popup");
  // The number changes between 0.45 and 0.55 seconds after the request.
  app.Advance(0.15);
  EXPECT_EQ(Shown(meter), "5/5");
  app.Advance(0.1);
  EXPECT_EQ(Shown(meter), "4/5");
  app.Advance(0.05);
  app.Screenshot("party-power-count-down");

  ASSERT_TRUE(app.WaitUntil([&] { return moments.contains("hand-back"); }, 2));
  EXPECT_THAT(moments, ElementsAre("shown", "burst", "popup done", "hand-back"));
  EXPECT_THAT(app.Speaker().heard, ElementsAre("partyPowerPanelAppear", "partyPowerExplosion"));
  EXPECT_TRUE(meter.Icon->childItems().isEmpty()) << "the burst removed itself";

  // The stay is about three seconds: visible 2.9 after the hand-back and gone within one more.
  app.Advance(2.9);
  EXPECT_TRUE(meter.IsVisible()) << "it stays a while after the hand-back";
  ASSERT_TRUE(app.WaitUntil([&] { return !meter.IsVisible(); }, 1));
  EXPECT_EQ(meter.PartyPowerAnimator->StateName(), "Hidden");
}

struct Allowance {
  int points;
  int partyPower;
  int maxPartyPower;
  /// Empty when the meter does not pop up.
  const char* before;
  const char* after;
};

TEST_F(AMeter, ShowsTheAllowanceBeforeAndAfterTheGameOrHandsBackAtOnceWithoutOne) {
  PartyPower& meter = Make();
  // The value before the game is the one after it plus 1, but never above the maximum: 0 of 5
  // starts from 1, while 5 of 5 starts and ends at 5. At INT_MAX the 1 must not be added, as the
  // sum would overflow. A maximum of 0 or a game without points skips the popup.
  const Allowance allowances[] = {
      {100, 4, 5, "5/5", "4/5"}, {100, 5, 5, "5/5", "5/5"},
      {100, 0, 5, "1/5", "0/5"}, {7, INT_MAX, INT_MAX, "2147483647/2147483647", "2147483647/2147483647"},
      {100, 3, 0, "", ""},       {0, 4, 5, "", ""},
  };
  for (const Allowance& allowance : allowances) {
    moments.clear();
    // Emptied first, so that a skipped meter is seen to have written nothing.
    meter.PartyPowerText->setProperty("text", "");
    meter.AnimatePartyPower(Result(allowance.points, allowance.partyPower, allowance.maxPartyPower));
    const bool popsUp = *allowance.before;
    EXPECT_EQ(moments, popsUp ? QStringList() : QStringList{"hand-back"}) << "a skipped meter hands back in the call";
    EXPECT_EQ(Shown(meter), allowance.before);
    app.Advance(0.6);
    EXPECT_EQ(Shown(meter), allowance.after);
    // The meter has to be hidden again before the next row, or the late hide of one request would
    // fall into the next.
    EXPECT_TRUE(app.WaitUntil([&] { return !meter.IsVisible() && meter.PartyPowerAnimator->StateName() == "Hidden"; }));
    EXPECT_EQ(moments.count("hand-back"), 1) << allowance.before;
  }
}

TEST_F(AMeter, WithoutASoundPlayerGoesOnInSilence) {
  PartyPower& meter = Make(false);
  meter.AnimatePartyPower(Result(100, 2, 5));
  ASSERT_TRUE(app.WaitUntil([&] { return moments.contains("hand-back"); }, 2));
  EXPECT_EQ(Shown(meter), "2/5");
  EXPECT_THAT(app.Speaker().heard, IsEmpty());
}

// The second request comes while the meter still stands after its first hand-back. It starts over
// from 3 + 1 = 4 and goes through the same four moments, ending with a hand-back of its own.
TEST_F(AMeter, ThatIsAskedAgainWhileItIsUpPlaysAgainAndHandsBackAgain) {
  PartyPower& meter = Make();
  meter.AnimatePartyPower(Result(100, 4, 5));
  ASSERT_TRUE(app.WaitUntil([&] { return moments.contains("hand-back"); }, 2));
  moments.clear();
  meter.AnimatePartyPower(Result(100, 3, 5));
  EXPECT_EQ(Shown(meter), "4/5");
  ASSERT_TRUE(app.WaitUntil([&] { return moments.contains("hand-back"); }, 2));
  EXPECT_THAT(moments, ElementsAre("shown", "burst", "popup done", "hand-back"));
  EXPECT_EQ(Shown(meter), "3/5");
  // The first request's hide comes 3 s after its own hand-back; the second one's follows later and changes nothing.
  EXPECT_TRUE(app.WaitUntil([&] { return !meter.IsVisible(); }, 3.5));
}

// Shows 4/5 from the call to the end, without adding the 1 back, and still hands back and hides as
// usual.
TEST_F(AMeter, WithoutTheCountDownPopsUpWithTheValueAfterTheGame) {
  PartyPower& meter = Make();
  meter.AnimateNoPartyPower(Result(100, 4, 5));
  EXPECT_EQ(Shown(meter), "4/5");
  ASSERT_TRUE(app.WaitUntil([&] { return moments.contains("hand-back"); }, 2));
  EXPECT_THAT(moments, ElementsAre("shown", "popup done", "hand-back")) << "no burst";
  EXPECT_EQ(Shown(meter), "4/5");
  EXPECT_TRUE(app.WaitUntil([&] { return !meter.IsVisible(); }, 4));
}

// Instance makes a meter here without a scene that holds one, so the popup's parts are missing. It
// logs an error and hands back before the call returns. A null result is different: it is dropped
// without a hand-back, so the count stays at 1.
TEST(PartyPower, MadeOnDemandWithoutItsPopupHandsBackAtOnce) {
  Driver app;
  app.Start(Driver::kEmptyScene);
  int handBacks = 0;
  PartyPower::OnPartyPowerAnimationDone.Subscribe(Owner::App(), [&] { ++handBacks; });
  PartyPower::Instance()->AnimatePartyPower(Result(100, 4, 5));
  EXPECT_EQ(handBacks, 1);
  EXPECT_THAT(app.ConsoleLines(Console::Level::Error),
              testing::Contains("PartyPower: the popup has no running animator; handing back without it"));
  PartyPower::Instance()->AnimatePartyPower(nullptr);
  EXPECT_EQ(handBacks, 1) << "a missing result does nothing";
}

// Leaves the scene after 0, 7, 14 and so on up to 294 frames, nearly five seconds at 60 frames a
// second. That takes in the popup, the hand-back and the hide about three seconds later, and the
// three frames after each unload let leftover work run without its meter.
TEST(PartyPower, ItsSceneMayGoAtAnyFrameOfTheSequence) {
  Driver app;
  app.DefineScene("game", QString(kMeter).arg("SoundEffectsPlayer {}"));
  app.Start(Driver::kEmptyScene);
  for (int frames = 0; frames < 5 * 60; frames += 7) {
    app.Await(Scenes::Load("game"));
    auto* meter = Find::OfType<PartyPower>();
    ASSERT_TRUE(meter);
    meter->AnimatePartyPower(Result(100, 4, 5));
    app.Step(frames);
    app.Await(Scenes::Load(Driver::kEmptyScene));
    app.Step(3);
  }
}

}  // namespace
