/*
 * Builds small QML scenes in an empty app, moves the clock by hand and compares scale, opacity,
 * rotation and position with values worked out from the QML settings. Make stores the scene's root
 * and returns the effect under test; Part and the assertions then read items from that root, so
 * the scene has to be built first. StepBy is used where the exact phase counts, Advance where the
 * outcome after some seconds is enough. The last test puts finished widgets together and takes
 * screenshots as well.
 */
#include "engine/core/Random.h"
#include "support/Driver.h"
#include "support/Matchers.h"
#include "ui/widgets/CoinFlyAnimation.h"
#include "ui/widgets/RotateImageEffect.h"
#include "ui/widgets/TwinkleStarEffect.h"

namespace {

using testing::ElementsAre;

class RewardEffects : public testing::Test {
 protected:
  RewardEffects() { app.Start(Driver::kEmptyScene); }

  // Sets root on the way, which Part and the direct reads of root depend on. The QML has to
  // contain a T, since the result of the search is dereferenced.
  template <class T>
  T& Make(const QString& qml) {
    root = app.Instantiate(qml);
    return *Find::InChildren<T>(root);
  }
  QQuickItem* Part(const char* name) const { return Find::AtPath(root, name); }

  Driver app;
  QQuickItem* root = nullptr;
};

// The placeholder is maxObjects, the size of the pool. Start lies at x 270 and the spread is 30,
// so a coin may set out anywhere from x 240 to 300.
constexpr auto kCoins = R"(
  Item {
    width: 540; height: 960
    Item { id: start; objectName: "Start"; x: 270; y: 800 }
    Item { id: counter; objectName: "Counter"; x: 60; y: 40 }
    Item {
      objectName: "Burst"
      CoinFlyAnimation {
        objectTemplate: Component { Rectangle { width: 20; height: 20; radius: 10; color: "gold" } }
        target: counter; startPosition: start; maxObjects: %1; minAnimDuration: 0.4; maxAnimDuration: 0.8
        spread: 30
      }
    }
  })";

TEST_F(RewardEffects, ABurstFliesOnlyTheIdleCoinsAndEachLandingOneGoesBackToThePool) {
  auto& burst = Make<CoinFlyAnimation>(QString(kCoins).arg(3));
  EXPECT_EQ(burst.IdleCoins(), 3);
  // Moved after the scene is built but before the burst, so a landing at (400, 100) rather than
  // (60, 40) shows that the target's place is read when the coins leave.
  Part("Counter")->setPosition({400, 100});
  burst.Animate();
  EXPECT_EQ(burst.IdleCoins(), 0) << "three of the seven fly";
  for (QQuickItem* coin : SceneObject::ChildrenOf(Part("Burst"))) {
    EXPECT_TRUE(coin->isVisible());
    EXPECT_NEAR(SceneObject::WorldPosition(coin).x(), 270, 30);
    // The height is compared exactly: the spread scatters the coins sideways and leaves y alone.
    EXPECT_EQ(SceneObject::WorldPosition(coin).y(), 800);
  }
  // All three coins are in the air, so this second burst finds none idle. It must neither add to
  // the pool nor send a flying coin off again.
  burst.Animate();
  // Longer than maxAnimDuration, 0.8, so even the slowest coin has landed.
  app.Advance(0.9);
  EXPECT_EQ(burst.Objects(), 3);
  EXPECT_EQ(burst.IdleCoins(), 3);
  for (QQuickItem* coin : SceneObject::ChildrenOf(Part("Burst"))) {
    EXPECT_FALSE(coin->isVisible());
    EXPECT_EQ(SceneObject::WorldPosition(coin), QPointF(400, 100)) << "where the counter was when they left";
  }
}

TEST_F(RewardEffects, ABurstWithAnEmptyPoolFliesNothing) {
  auto& burst = Make<CoinFlyAnimation>(QString(kCoins).arg(0));
  burst.Animate();
  app.Advance(1);
  EXPECT_EQ(burst.Objects(), 0);
  // The log line shows that the burst was really asked for, and that the empty pool is why nothing
  // flew.
  EXPECT_THAT(app.ConsoleLines(), testing::Contains(HasText("CoinFlyAnimation: Animate")));
}

TEST_F(RewardEffects, ATwinkleGoesThereAndBackAlongItsCurvesOrStartsOverWithoutPingPong) {
  auto& twinkle = Make<TwinkleStarEffect>(R"(
    Item {
      rotation: 10
      TwinkleStarEffect {
        effectLengthSeconds: 1; useUnscaledTime: false
        scaleCurve: [Qt.point(0, 0), Qt.point(1, 1)]
        alphaCurve: [Qt.point(0, 1), Qt.point(1, 0.5)]
        rotationCurve: [Qt.point(0, 0), Qt.point(1, 0.25)]
      }
    })");
  app.StepBy(0.25);
  app.StepBy(0.25);
  // Half way through a cycle of one second: the scale curve gives 0.5, the alpha curve 0.75, and
  // the rotation curve 0.125 of a full turn, which is 45 degrees on top of the item's own 10.
  EXPECT_NEAR(root->scale(), 0.5, 1e-9);
  EXPECT_NEAR(root->opacity(), 0.75, 1e-9);
  EXPECT_NEAR(root->rotation(), 10 + 45, 1e-9) << "turned from where it stood";
  // Brings the total to 1.25 seconds. Ping-pong folds the 0.25 beyond the end back to a phase of
  // 0.75; a plain repeat would give 0.25.
  for (int step = 0; step < 3; ++step) app.StepBy(0.25);
  EXPECT_NEAR(root->scale(), 0.75, 1e-9) << "on its way back";
  twinkle.pingPong = false;
  app.StepBy(0.25);
  EXPECT_NEAR(root->scale(), 0.5, 1e-9) << "1.5 seconds in, half way through its second cycle";

  // With useUnscaledTime off, a time scale of 0 has to freeze the phase where it is.
  Time::SetScale(0);
  app.StepBy(0.25);
  EXPECT_NEAR(root->scale(), 0.5, 1e-9) << "in game time";
}

TEST_F(RewardEffects, ATwinkleWithoutALengthHoldsItsCurvesStarts) {
  // A length of 0 leaves no cycle to take a phase from. The curve's first value, 0.3, has to hold
  // even though a random start is asked for, and the opacity stays at 1 as no alphaCurve is given.
  Make<TwinkleStarEffect>(R"(
    Item {
      TwinkleStarEffect { effectLengthSeconds: 0; randomizeStart: true; scaleCurve: [Qt.point(0, 0.3), Qt.point(1, 1)] }
    })");
  app.Advance(1);
  EXPECT_NEAR(root->scale(), 0.3, 1e-9);
  EXPECT_EQ(root->opacity(), 1);
}

TEST_F(RewardEffects, ASteadyTurnFollowsItsSpeed) {
  Make<RotateImageEffect>(R"(Item { RotateImageEffect { rotationPerSecondDegrees: Qt.vector3d(0, 0, 90) } })");
  // Two quarter seconds at 90 degrees a second make 45 degrees.
  app.StepBy(0.25);
  app.StepBy(0.25);
  EXPECT_NEAR(root->rotation(), 45, 1e-9);
}

TEST_F(RewardEffects, AJitterWithADurationEndsOnceAtItsFirstStepAfterItAndTurnsBack) {
  // The parent's 30 degrees tell stage angles from local ones: a stage angle of 10 to 20 means a
  // local rotation of -20 to -10. The level amplitude curve of 1 keeps the range unscaled.
  auto& jitter = Make<RotateImageEffect>(R"(
    Item {
      rotation: 30
      Item {
        objectName: "Coin"
        RotateImageEffect {
          style: RotateImageEffect.Jitter; coordinateSpace: RotateImageEffect.World; jitterRangeDegrees: Qt.point(10, 20)
          jitterFrequencySeconds: 0.5; jitterDuration: 2; useAmplitudeCurve: true
          amplitudeCurve: [Qt.point(0, 1), Qt.point(1, 1)]
        }
      }
    })");
  int finished = 0;
  QObject::connect(&jitter, &RotateImageEffect::jitterFinished, [&] { ++finished; });
  QQuickItem* coin = Part("Coin");
  app.StepBy(0.25);
  EXPECT_EQ(coin->rotation(), 0) << "no jitter before its time";
  app.StepBy(0.25);
  EXPECT_GE(coin->rotation() + 30, 10) << "the angle on the stage";
  EXPECT_LE(coin->rotation() + 30, 20);
  // Six quarters after the first half second make exactly 2 seconds, which equals the duration and
  // does not yet exceed it.
  for (int step = 0; step < 6; ++step) app.StepBy(0.25);
  EXPECT_TRUE(jitter.IsEnabled()) << "two seconds are not more than two";
  EXPECT_EQ(finished, 0);
  // These two frames reach 2.5 seconds, the next multiple of the jitter's half second after the
  // duration.
  app.StepBy(0.25);
  app.StepBy(0.25);
  EXPECT_FALSE(jitter.IsEnabled());
  EXPECT_EQ(finished, 1);
  EXPECT_EQ(coin->rotation() + 30, 0) << "level on the stage at the end";
  // A further second shows that the finished signal is not sent again.
  app.Advance(1);
  EXPECT_EQ(finished, 1);
}

}  // namespace

namespace {

TEST_F(RewardEffects, StarsTwinkleAroundACoinBeforeTurningRays) {
  root = app.Instantiate(R"(
    Rectangle {
      width: 540; height: 960; color: Theme.felt
      SpinningRays { objectName: "Rays"; anchors.centerIn: parent; width: 420; height: 420 }
      Art { name: "dashboard/coin"; anchors.centerIn: parent; width: 160; height: 160; asynchronous: false }
      TwinkleStar { x: 130; y: 330; width: 64; height: 64 }
      TwinkleStar { x: 350; y: 360; cycle: 0.9 }
      TwinkleStar { x: 330; y: 560; width: 56; height: 56; cycle: 1.5 }
      TwinkleStar { x: 160; y: 590; width: 40; height: 40 }
    })");
  QList<double> scales;
  for (const char* moment : {"twinkle-1", "twinkle-2", "twinkle-3"}) {
    app.Advance(0.35);
    app.Screenshot(moment);
    // Item() is the item the effect drives, so its scale can be read without knowing how
    // TwinkleStar is built inside.
    scales << Find::InChildren<TwinkleStarEffect>(root)->Item()->scale();
  }
  EXPECT_GT(Find::AtPath(root, "Rays")->rotation(), 15);
  EXPECT_NE(scales[0], scales[1]);
  EXPECT_THAT(app.ConsoleLines(Console::Level::Warning), testing::IsEmpty());
}

}  // namespace
