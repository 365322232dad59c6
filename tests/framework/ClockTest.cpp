/*
 * Checks the app's clock, the signals for pausing and resuming, and the timing of code sections,
 * all against frames whose length the driver sets. A pause is simulated by one frame run while the
 * app is flagged as paused. The QML listeners write the signals they get into a text, which the
 * tests read between steps.
 */
#include "engine/scene/Scenes.h"
#include "engine/time/Time.h"
#include "framework/logging/ULogPrefixer.h"
#include "framework/time/AppPausedEventSource.h"
#include "framework/time/SimpleProfile.h"
#include "framework/time/TimeEx.h"
#include "support/Driver.h"
#include "support/Matchers.h"

using namespace testing;

namespace {

// No frame runs after the flag is cleared, so what happens on return has to be stepped by the
// caller.
void GoAwayFor(Driver& app, double seconds) {
  Application::SetPaused(true);
  app.StepBy(seconds);
  Application::SetPaused(false);
}

/// Its `heard` lists the signals so far.
QQuickItem* PauseListener(Driver& app, int resumeDelayFrames) {
  return app.Instantiate(QString(R"(Item {
    objectName: "sparks"
    property string heard
    AppPausedEventSource {
      resumeDelayFrames: %1
      onPauseStateChanged: isPaused => heard += isPaused + " "
      onPaused: heard += "paused "
      onResumed: heard += "resumed "
    }
  })")
                             .arg(resumeDelayFrames));
}

QString Heard(const QQuickItem* listener) {
  return listener->property("heard").toString().trimmed();
}

TEST(TimeEx, IgnoresTheTimeScaleAndSkipsOneFrameForAnyNumberOfPauses) {
  Driver app;
  app.Start(Driver::kEmptyScene);
  app.Await(Scenes::Load(Driver::kEmptyScene));
  Time::SetScale(2);
  const double start = TimeEx::unscaledTime();
  // At a scale of 2 a frame of 0.1 counts as 0.1 unscaled and 0.2 scaled.
  app.StepBy(0.1);
  EXPECT_NEAR(TimeEx::unscaledDeltaTime(), 0.1, 1e-9);
  EXPECT_NEAR(TimeEx::scaledDeltaTime(), 0.2, 1e-9);

  // Two pauses in a row cost one frame, not two: the 0.1 after them is skipped and the 0.25 counts
  // again. The sum is 0.1 + 0.25 = 0.35, without the 35 seconds away.
  GoAwayFor(app, 30);
  GoAwayFor(app, 5);
  EXPECT_EQ(TimeEx::unscaledDeltaTime(), 0);
  app.StepBy(0.1);
  EXPECT_EQ(TimeEx::unscaledDeltaTime(), 0);
  app.StepBy(0.25);
  EXPECT_NEAR(TimeEx::unscaledTime() - start, 0.35, 1e-9);
}

TEST(AppPausedEventSource, HoldsTheResumeBackForItsFrames) {
  Driver app;
  const QQuickItem* prompt = PauseListener(app, 0);
  // A negative delay acts like 0: the resume is there without a further frame.
  const QQuickItem* negative = PauseListener(app, -1);
  const QQuickItem* delayed = PauseListener(app, 3);
  GoAwayFor(app, 1);
  EXPECT_EQ(Heard(prompt), "true paused false resumed");
  EXPECT_EQ(Heard(negative), "true paused false resumed");
  // The frame spent paused does not count towards the delay: after two more the resume is still
  // held back, and the third lets it go.
  app.Step(2);
  EXPECT_EQ(Heard(delayed), "true paused");
  app.Step();
  EXPECT_EQ(Heard(delayed), "true paused false resumed");
  EXPECT_THAT(app.ConsoleLines(), IsSupersetOf({"pausing sparks", "resuming sparks"}));
}

TEST(AppPausedEventSource, APauseOrItsDestructionCancelsAWaitingResume) {
  Driver app;
  QQuickItem* listener = PauseListener(app, 3);
  GoAwayFor(app, 1);
  app.Step();
  // Comes while the resume still waits for frames. The five steps after it exceed the delay of 3,
  // so a resume that was not cancelled would show.
  Find::On<AppPausedEventSource>(listener)->InvokePause();
  app.Step(5);
  EXPECT_EQ(Heard(listener), "true paused true paused");

  GoAwayFor(app, 1);
  SceneObject::Destroy(listener);
  app.Step(5);
  // One line for the pause and one for the destruction.
  EXPECT_THAT(app.ConsoleLines(Console::Level::Error), AllOf(SizeIs(2), Each("delayed resume cancelled")));
}

TEST(SimpleProfile, WritesOnceWhenItStopsOrItsScopeEnds) {
  Driver app;
  {
    // Never started, so it writes nothing when the scope ends.
    const auto idle = SimpleProfile::Create("idle", /*startNow=*/false);
    const auto scoped = SimpleProfile::Create("scoped", ULogPrefixer::Get("Auth"));
    auto stopped = SimpleProfile::Create();
    app.StepBy(0.25);
    // Writes 250 ms here and nothing more at the closing brace, where the scoped one writes 250 +
    // 1000 = 1250 ms.
    stopped.Stop();
    app.StepBy(1);
  }
  EXPECT_THAT(app.ConsoleLines(), ElementsAre("SimpleProfile: 250 ms", HasText(">Auth: scoped: 1250 ms<")));
}

}  // namespace
