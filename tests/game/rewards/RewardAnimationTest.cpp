/*
 * Flies real coin flights in a small scene and checks how they start, report progress and end. Fly
 * builds the counters a test asks for, defines a template with short timings and places a flight
 * at the spawn point; Setup then sets it going. The static events of RewardAnimation fill the
 * fixture's members, which the tests compare. A flight removes itself when it is over, so a null
 * `flight` is the sign that it has ended.
 */
#include "engine/scene/Find.h"
#include "engine/scene/Resources.h"
#include "game/rewards/RewardAnimation.h"
#include "support/Driver.h"
#include "ui/effects/ScaleOnEventEffect.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Only this counter has an effect that swells, so it is the one a flight has to see settle. The
// tests look the counters up by their object names.
constexpr auto kPointsCounter = R"(
  Item {
    objectName: "Points Counter"
    x: 400; y: 40; width: 40; height: 40
    ZorvoCoinTarget { scaleOnEventEffect: swell }
    ScaleOnEventEffect { id: swell; scaleDecayPerSecond: 4 }
  })";
constexpr auto kStreakCounter = R"(
  Item { objectName: "Streak Counter"; x: 60; y: 40; width: 40; height: 40; StreakCoinTarget {} })";

/// A quick flight of five coins and up to ten streak coins, from the middle of the screen to its counters.
class AFlight : public testing::Test {
 protected:
  AFlight() {
    app.Start(Driver::kEmptyScene);
    RewardAnimation::AnimationStarted.Subscribe(Owner::App(), [this] { ++started; });
    RewardAnimation::AnimationFinished.Subscribe(Owner::App(), [this] {
      // Evaluated while the event is being raised: a flight already destroyed would leave the
      // pointer null and add false.
      finishedWhileReadable << (flight && flight->Finished());
      // A counter that was never made, or has been destroyed, counts as settled.
      settledWhenFinished = !swell || !swell->IsScaled();
    });
    RewardAnimation::ZorvoPointAnimationProgress.Subscribe(Owner::App(), [this](float value) { points << value; });
    RewardAnimation::StreakPointAnimationProgress.Subscribe(Owner::App(), [this](float value) { streak << value; });
  }

  // The counters have to exist before Setup is called on the flight. The returned reference is
  // good only while the flight lives, so tests that let it end look at `flight` afterwards.
  // `settings` is put into the template as it is, as further QML properties.
  RewardAnimation& Fly(bool hasPointsCounter, bool hasStreakCounter, double flightTime = 0.3,
                       const QString& settings = {}) {
    scene = app.Instantiate(QString("Item { %1 %2 Item { objectName: 'Spawn'; x: 270; y: 500 } }")
                                .arg(hasPointsCounter ? kPointsCounter : "", hasStreakCounter ? kStreakCounter : ""));
    if (QQuickItem* counter = Find::AtPath(scene, "Points Counter")) {
      swell = Find::On<ScaleOnEventEffect>(counter);
      QObject::connect(Find::On<ZorvoCoinTarget>(counter), &ZorvoCoinTarget::activated,
                       [this](bool value) { activations << value; });
    }
    app.DefineResource("Test Flight", QString(R"(
      CoinFlight {
        points.count: 5; points.waitBeforePull: 0.1; points.flightTime: %1; points.releaseGap: 0.05
        streak.count: 10; streak.waitBeforePull: 0.1; streak.flightTime: 0.3; streak.releaseGap: 0.02
        %2
      })")
                                          .arg(flightTime)
                                          .arg(settings));
    flight = Find::On<RewardAnimation>(
        Resources::Instantiate(Resources::LoadTemplate("Test Flight"), Find::AtPath(scene, "Spawn")));
    return *flight;
  }

  // Needs a living flight, so call it before frames pass that could end it.
  const ParticleAttractionAnimation& Stream(const QString& name) const {
    return *Find::On<ParticleAttractionAnimation>(Find::AtPath(flight->Item(), name));
  }
  bool IsShown(const QString& name) const { return SceneObject::IsActiveSelf(Find::AtPath(flight->Item(), name)); }

  // Before the app, which outlives what the flight tells them as it shuts down.
  int started = 0;
  // Gets one entry for each finish, so a comparison with a single true also proves that the flight
  // finished just once.
  QList<bool> finishedWhileReadable;
  bool settledWhenFinished = false;
  QList<float> points;
  QList<float> streak;
  QList<bool> activations;
  Driver app;
  // A plain pointer that isn't cleared on destruction. Tests that fly more than once destroy the
  // scene and step a frame before the next Fly, so that counters of the last round are not found
  // again.
  QQuickItem* scene = nullptr;
  QPointer<RewardAnimation> flight;
  QPointer<ScaleOnEventEffect> swell;
};

TEST_F(AFlight, BringsItsCoinsHomeAndGoesOnceTheCounterHasSettled) {
  RewardAnimation& reward = Fly(true, true);
  int hits = 0;
  QObject::connect(swell, &ScaleOnEventEffect::hit, [&] { ++hits; });
  reward.Setup(40, 1);
  // Checked before any frame has passed: Setup itself raises the start and activates the counter.
  EXPECT_EQ(started, 1);
  EXPECT_THAT(activations, ElementsAre(true));
  const RoutineHandle impact = reward.WaitUntilZorvoPointsStartImpactingCor().Start(Owner::App());

  ASSERT_TRUE(app.WaitUntil([&] { return !impact.IsRunning(); }, 2));
  EXPECT_EQ(hits, 1) << "the wait ends with the first coin home";
  ASSERT_TRUE(app.WaitUntil([&] { return !flight; }, 5));
  EXPECT_THAT(finishedWhileReadable, ElementsAre(true)) << "finished, and still there to say so, in its last frame";
  EXPECT_TRUE(settledWhenFinished);
  EXPECT_THAT(activations, ElementsAre(true, false));
  // Five coins fly, but three hits are enough here.
  EXPECT_GE(hits, 3);
  EXPECT_EQ(points.last(), 1);
  // Equal neighbours are allowed; progress may pause but not go back.
  EXPECT_TRUE(std::ranges::is_sorted(points));
  EXPECT_EQ(streak.last(), 1);
  EXPECT_THAT(app.ConsoleLines(Console::Level::Error), IsEmpty());
}

TEST_F(AFlight, TheStreakStreamFliesOnlyWithStreakPointsAndItsCounterAndTheBonusSetsItsSize) {
  struct Case {
    const char* what;
    int streakPoints;
    float bonus;
    bool hasCounter;
    int coins;
  };
  // The coins are ten times the bonus, with halves going to the even number, then kept from 1 to
  // 10. So 2.5 gives 2, 7.5 gives 8, 0.1 would give 0 but is raised to 1, and 15 is cut to 10.
  // Both 0.25 and 0.75 are exact in a float, so these really are halves.
  for (const Case& test : {
           Case{"a quarter of ten, rounded to the even two", 40, 0.25F, true, 2},
           Case{"seven and a half, rounded to the even eight", 40, 0.75F, true, 8},
           Case{"never fewer than one", 40, 0.01F, true, 1},
           Case{"never more than all", 40, 1.5F, true, 10},
           Case{"no streak points", 0, 1, true, 0},
           Case{"no streak counter", 40, 1, false, 0},
       }) {
    // Clears the lines of the case before, so that the count of errors below belongs to this case
    // alone.
    app.ClearConsole();
    Fly(true, test.hasCounter).Setup(test.streakPoints, test.bonus);
    EXPECT_EQ(IsShown("Streak Coins"), test.coins > 0) << test.what;
    if (test.coins > 0) EXPECT_EQ(Stream("Streak Coins").MaxParticles(), test.coins) << test.what;
    EXPECT_EQ(app.ConsoleLines(Console::Level::Error).size(), test.hasCounter ? 0 : 1) << test.what;
    ASSERT_TRUE(app.WaitUntil([&] { return !flight; }, 5)) << test.what;
    SceneObject::Destroy(scene);
    app.Step();
  }
  // Reads what the last case left in the console, so the case without a streak counter has to stay
  // last. With no line there, value() gives an empty string and the check fails without a crash.
  EXPECT_EQ(app.ConsoleLines(Console::Level::Error).value(0), "Could not find target for streak point coin animation");
}

TEST_F(AFlight, WithoutItsPointsCounterItEndsInItsNextFrameSoThatThePanelCanGoOn) {
  for (const bool hasStreakCounter : {false, true}) {
    // One fixture serves both rounds, so what the first collected is reset here.
    started = 0;
    finishedWhileReadable.clear();
    app.ClearConsole();
    RewardAnimation& reward = Fly(false, hasStreakCounter);
    reward.Setup(40, 1);
    const RoutineHandle impact = reward.WaitUntilZorvoPointsStartImpactingCor().Start(Owner::App());
    EXPECT_FALSE(IsShown("Points Coins") || IsShown("Streak Coins")) << "no coins show that cannot fly";
    app.Step(2);
    EXPECT_FALSE(flight);
    // No start is announced, yet the finish is, once. Whoever waits for the finish therefore isn't
    // left hanging.
    EXPECT_EQ(started, 0);
    EXPECT_THAT(finishedWhileReadable, ElementsAre(true));
    EXPECT_FALSE(impact.IsRunning()) << "what waits for the first coin goes on";
    EXPECT_THAT(app.ConsoleLines(Console::Level::Error),
                testing::Contains("Could not find target for zorvo point coin animation"));
    SceneObject::Destroy(scene);
    app.Step();
  }
}

TEST_F(AFlight, OneThatCannotEndInTimeIsEndedOnceWithoutAFinalProgress) {
  // The coins would need 30 to arrive, but the flight gives up at 1. It is still there at 0.9 and
  // gone at 1.1. The progress never gets the closing 1 that a completed flight reports.
  Fly(true, false, 30, "flight.timeoutInSeconds: 1").Setup(0, 0);
  app.Advance(0.9);
  EXPECT_TRUE(flight);
  app.Advance(0.2);
  EXPECT_FALSE(flight);
  EXPECT_THAT(finishedWhileReadable, ElementsAre(true));
  EXPECT_THAT(points, ElementsAre(0, 0)) << "at the set-up, and as the pull began";
  EXPECT_THAT(app.ConsoleLines(Console::Level::Error),
              ElementsAre("Could not find target for streak point coin animation",
                          "RewardAnimation: timed out! maybe animation got stuck", "State: 0/0, False/True, True"));
}

TEST_F(AFlight, ACounterThatGoesMidFlightEndsIt) {
  RewardAnimation& reward = Fly(true, true, 2);
  reward.Setup(40, 1);
  const RoutineHandle impact = reward.WaitUntilZorvoPointsStartImpactingCor().Start(Owner::App());
  // The pull starts after 0.1 and the flight takes 2, so at 0.5 the coins are on their way and
  // none is home.
  app.Advance(0.5);
  SceneObject::Destroy(Find::AtPath(scene, "Points Counter"));
  // This wait runs out at about 1.5, before the coins would be due at about 2.1, so an end within
  // it comes from the lost counter and not from an arrival.
  ASSERT_TRUE(app.WaitUntil([&] { return !flight; }, 1));
  EXPECT_THAT(finishedWhileReadable, ElementsAre(true));
  EXPECT_FALSE(impact.IsRunning());
}

}  // namespace
