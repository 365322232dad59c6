/*
 * Puts a streak on a bar, lets a Shine move it and judges the motion by what the streak's own
 * signals report. Make connects two recorders to the streak: one counts how often it appears, the
 * other keeps the greatest x it reaches. They are needed because a finished sweep puts the streak
 * back, so its final position no longer tells how far it went. Tests start a shine, let time pass
 * with Watch and then compare the records and the resting place.
 */
#include "engine/scene/Find.h"
#include "support/Driver.h"
#include "ui/widgets/Shine.h"

namespace {

/// A shine on a bar, watched frame by frame.
class ShineOnABar : public testing::Test {
 protected:
  ShineOnABar() { app.Start(Driver::kEmptyScene); }

  /// `settings` are the shine's own, in QML.
  Shine& Make(const QString& settings) {
    QQuickItem* bar = app.Instantiate(QString(R"(
      Item {
        width: 400
        height: 40
        Item { id: streak; objectName: "Streak"; width: 20; height: 40 }
        Shine { shine: streak; %1 }
      })")
                                          .arg(settings));
    streak = Find::AtPath(bar, "Streak");
    // Adds 1 when the streak appears and 0 when it hides. This counts sweeps just where
    // shineTransformOnlyActiveDuringAnimation is on, as in the tests that read it.
    QObject::connect(streak, &QQuickItem::visibleChanged, [this] { sweeps += streak->isVisible(); });
    // Connected after the scene is built, so moves made while the shine was being enabled are not
    // recorded.
    QObject::connect(streak, &QQuickItem::xChanged, [this] { farthest = std::max(farthest, streak->x()); });
    return *Find::InChildren<Shine>(bar);
  }

  void Watch(double seconds) { app.Advance(seconds); }

  Driver app;
  QPointer<QQuickItem> streak;
  int sweeps = 0;
  // Starts far below any x used here, so that the first move replaces it.
  double farthest = -1e9;
};

TEST_F(ShineOnABar, ARangeSweepsFromItsStartToItsEndAndWaitsAtItsStart) {
  Shine& shine = Make("localXRange: Qt.point(-300, 300); speed: 0.5; shineTransformOnlyActiveDuringAnimation: true");
  EXPECT_EQ(streak->x(), -300);
  EXPECT_FALSE(streak->isVisible());
  shine.PlayShine();
  Watch(2);
  EXPECT_EQ(sweeps, 1) << "without a loop, one sweep";
  EXPECT_EQ(farthest, 300);
  EXPECT_EQ(streak->x(), -300);
  EXPECT_FALSE(streak->isVisible());
}

TEST_F(ShineOnABar, TheOldMotionGoesToItsOffsetAndMovesBackTwiceAsFar) {
  Shine& shine = Make("offset: 100; speed: 0.5");
  // Enabling moved it back once already.
  EXPECT_EQ(streak->x(), -200);
  // Puts the streak at a round start: it goes to 0 + 100 = 100 and then back by 200, to -100.
  streak->setX(0);
  shine.Animate();
  Watch(1);
  EXPECT_EQ(farthest, 100);
  EXPECT_EQ(streak->x(), -100);
}

TEST_F(ShineOnABar, AStopLetsTheSweepFinishAndStartsNoOther) {
  Shine& shine = Make("localXRange: Qt.point(-50, 350); speed: 1; delayBetweenCycles: 1.5; isLooping: true");
  shine.PlayShine();
  Watch(0.5);
  shine.StopShine();
  // Asked for while the stopped sweep is still under way; this must not bring the loop back.
  shine.Animate();
  // 1.1 seconds in all, enough for the sweep begun at 0 to reach 350.
  Watch(0.6);
  EXPECT_EQ(farthest, 350) << "the sweep under way finished";
  // Ends 5.1 seconds after the start. A loop still alive would have begun further sweeps by now,
  // and the streak would not be resting at -50.
  Watch(4);
  EXPECT_EQ(streak->x(), -50);
  EXPECT_FALSE(shine.IsSweeping());
}

TEST_F(ShineOnABar, PlayingAgainWhileItLoopsKeepsOneLoop) {
  Shine& shine = Make(
      "localXRange: Qt.point(-20, 400); speed: 0.4; delayBetweenCycles: 1; isLooping: true; "
      "shineTransformOnlyActiveDuringAnimation: true");
  shine.PlayShine();
  // As every setup of the dashboard asks again while the shine waits between its sweeps.
  for (int again = 0; again < 4; ++again) {
    Watch(0.6);
    shine.PlayShine();
  }
  // Taken after the repeated calls, so that the sweeps they may have caused do not blur the rate
  // measured next.
  const int soFar = sweeps;
  Watch(10);
  // A cycle of one second gives 10 sweeps in 10 seconds, with one more or less for where the
  // window happens to begin. A second loop running alongside would give about 20.
  EXPECT_GE(sweeps - soFar, 9);
  EXPECT_LE(sweeps - soFar, 11) << "one sweep a second, not two";
}

}  // namespace
