/*
 * Checks the engine's clock against frames of chosen length: scaled and unscaled time, pauses,
 * long frames, QML's own timers and the date. The last test draws for real and counts the pictures
 * made.
 */
#include <QTest>

#include "engine/motion/Tweens.h"
#include "support/Driver.h"

namespace {

TEST(Time, GameTimeFollowsTheScaleAndSkipsPausesAndStalls) {
  Driver app;
  Time::SetScale(50);
  app.Advance(1);
  // One frame adds at most a third of a second of game time. At scale 50 each of the 60 frames
  // would add 0.83, so the limit applies to all of them: 60 / 3 = 20.
  EXPECT_NEAR(Time::Now(), 20, 1e-6);

  Time::SetScale(1);
  Application::SetPaused(true);
  app.StepBy(30);
  Application::SetPaused(false);
  // These start after the pause but before the next frame, whose unscaled delta still holds the 30
  // s away.
  const auto isLate = Time::After(1, TimeBase::Unscaled);
  const Tween call = Tweens::After(Owner::App(), 1, [] {}).Unscaled();
  app.StepBy(0.1);
  EXPECT_TRUE(!isLate() && call.IsActive()) << "what starts on return is not charged the time away";
  EXPECT_NEAR(Time::Delta(), 0.1, 1e-6);
  EXPECT_NEAR(Time::Delta(TimeBase::Unscaled), 30.1, 1e-6);

  app.StepBy(10);
  EXPECT_NEAR(Time::Delta(), 1.0 / 3, 1e-6);
}

TEST(Time, AnHourPassesForCallsQmlTimersAndTheDateAlike) {
  Driver app;
  const QQuickItem* item = app.Instantiate(R"(Item {
    property int ticks
    Timer { interval: 60000; running: true; repeat: true; onTriggered: ++parent.ticks }
    NumberAnimation on x { from: 0; to: 100; duration: 10000 }
  })");
  int calls = 0;
  Tweens::Every(Owner::App(), 0, 1, [&] { ++calls; });
  const QDateTime start = Time::UtcNow();

  app.Advance(5);
  EXPECT_NEAR(item->x(), 50, 0.5);
  app.Advance(3595.5);
  // The first call comes at 0 and one more each second up to 3600, hence 3601. The extra half
  // second keeps the last one off the edge.
  EXPECT_EQ(calls, 3601);
  EXPECT_EQ(item->property("ticks"), 60);
  EXPECT_EQ(start.secsTo(Time::UtcNow()), 3600);
}

TEST(Time, AFrameInWhichNothingChangedIsNotDrawn) {
  Driver app({.draws = true});
  QQuickItem* box = app.Instantiate("SortingCanvas { Rectangle { width: 10; height: 10 } }");
  int drawn = 0;
  QObject::connect(&app.Window(), &QQuickWindow::afterRendering, box, [&] { ++drawn; });
  const auto drawnInFrames = [&] {
    drawn = 0;
    for (int i = 0; i < 5; ++i) {
      app.Step();
      // Qt asks for the next picture on a short timer of its own.
      QTest::qWait(20);
    }
    return drawn;
  };
  // The first round is thrown away, since it includes the drawing of the new scene.
  drawnInFrames();
  EXPECT_EQ(drawnInFrames(), 0);
  box->setX(5);
  EXPECT_GT(drawnInFrames(), 0);
}

}  // namespace
