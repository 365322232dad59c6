/*
 * Opens the streak window with a tap, waits out its entrance, reports the main thread's work frame
 * by frame, and only then closes it. The frame number that OpenStreakWindow answers starts the
 * range given to WorkIn, so the closing taps, made after the report, stay out of the figure.
 */
#include "StreakWindowBench.h"

#include <fmt/format.h>

#include <QElapsedTimer>

#include "Figures.h"
#include "Taps.h"
#include "engagement/streak_window/StreakWindow.h"
#include "engine/core/Errors.h"
#include "engine/scene/Find.h"
#include "engine/scene/SceneObject.h"
#include "engine/tasks/Wait.h"

namespace {

/// What the window plays after it has built: its heading fades in and the tier track settles.
constexpr double kEntrySeconds = 1.5;
constexpr qint64 kLongestCloseMs = 30'000;

/// Built and faded in: the heading has its text and the tier track shows.
bool IsWindowReady() {
  const QQuickItem* heading = Taps::Shown({"Streak Heading"});
  const QQuickItem* track = Find::Named("Streak Tier Track");
  return Find::OfType<StreakWindow>() && heading && !heading->property("text").toString().isEmpty() && track &&
         SceneObject::IsActiveInHierarchy(track);
}

// Taps::Shown tries these in order, so a reachable close button wins over the buttons that
// collect.
const QStringList kWaysOut = {"Close Streak Window", "Claim All Quests", "Collect Streak Points To Continue",
                              "Collect Streak Points"};

}  // namespace

Task<> CollectAndCloseStreakWindow() {
  QElapsedTimer wall;
  wall.start();
  // Looked up anew on each pass, since the window may be gone after a wait.
  while (const StreakWindow* window = Find::OfType<StreakWindow>()) {
    if (wall.elapsed() > kLongestCloseMs) {
      throw Error(QString("the streak window stays: held for its points %1, for its quests %2")
                      .arg(window->IsLockedUntilStreakPointsClaimed())
                      .arg(window->IsLockedUntilQuestsClaimed()));
    }
    if (QQuickItem* button = Taps::Shown(kWaysOut)) {
      Taps::Tap(*button);
    }
    // Taps are queued on a timer, so the press and release need this pause to arrive before the
    // next look.
    co_await Wait::Seconds(0.5, TimeBase::Real);
  }
}

Task<qint64> OpenStreakWindow(TimedApplication* qt) {
  co_await Wait::Until([] { return Taps::Shown({"Streak Panel"}) != nullptr; });
  co_await Wait::Seconds(0.5, TimeBase::Real);
  // Read before the tap is queued, so the frame that handles the press falls inside the measured
  // range.
  const qint64 tapped = Time::FrameCount();
  Taps::Tap(*qt->Unmeasured([] { return Taps::Shown({"Streak Panel"}); }));
  co_await Wait::Until([qt] { return qt->Unmeasured(IsWindowReady); });
  co_await Wait::Seconds(kEntrySeconds, TimeBase::Real);
  co_return tapped;
}

Task<> MeasureStreakWindow(TimedApplication* qt) {
  const qint64 first = co_await OpenStreakWindow(qt);
  Figures::ReportWork("streak window", qt->WorkIn(first, Time::FrameCount()));
  co_await CollectAndCloseStreakWindow();
}
