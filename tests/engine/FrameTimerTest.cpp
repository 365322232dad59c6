/*
 * Counts frames and shown pictures separately to check when the timer runs a frame early: a
 * picture brings the next one on only while a task waits for its heavy-work turn.
 */
#include <QTest>

#include "engine/tasks/Wait.h"
#include "engine/time/FrameTimer.h"
#include "support/Driver.h"

namespace {

using namespace std::chrono_literals;

Task<> TakeATurn(bool* hasWorked) {
  co_await Wait::TurnForHeavyWork();
  *hasWorked = true;
}

/// Ticks an hour apart, so that a frame that comes sooner came with a picture.
struct FrameTimerTests : testing::Test {
  FrameTimerTests() {
    QObject::connect(&app.Window(), &QQuickWindow::frameSwapped, [this] { ++pictures; });
    timer.Start();
    EXPECT_TRUE(QTest::qWaitFor([this] { return frames == 1; })) << "the first frame runs at once";
  }

  void ShowAPicture() {
    const int before = pictures;
    app.Window().update();
    ASSERT_TRUE(QTest::qWaitFor([&] { return pictures > before; }));
  }

  Driver app{{.draws = true}};
  int pictures = 0;
  int frames = 0;
  // Comes last because it takes the window and its callback uses app and frames; it is thus built
  // after them and destroyed before them.
  FrameTimer timer{app.Window(),
                   [this] {
                     ++frames;
                     app.Step();
                   },
                   [] { return 1h; }};
};

TEST_F(FrameTimerTests, BeginsTheFrameThatHeavyWorkWaitsForAsSoonAsThePictureBeforeItShows) {
  ShowAPicture();
  // Gives a frame that should not come 50 ms to show up before the count is read.
  QTest::qWait(50);
  EXPECT_EQ(frames, 1) << "with nothing heavy waiting, a picture leaves the next frame to its tick";

  bool hasWorked = false;
  const Task<> turn = TakeATurn(&hasWorked);
  ShowAPicture();
  ASSERT_TRUE(QTest::qWaitFor([&] { return hasWorked; }));
  EXPECT_EQ(frames, 2);

  ShowAPicture();
  QTest::qWait(50);
  EXPECT_EQ(frames, 2) << "the tick after the heavy frame keeps its period";
}

}  // namespace
