/*
 * Tests the streak window and then the notification centre once the base class has reached the
 * dashboard. OnReachedDashboard starts TestDashboard, which awaits the streak test and starts the
 * notification test only while the state is still Running, so a failure in the first ends the
 * chain. Steps report through Passed or Fail, and the notification test calls Finish at the end.
 * The timeouts for opening and closing are measured in real time, so the game's time scale neither
 * stretches nor shortens them.
 */
#include "devtools/scenarios/DashboardTestScenario.h"

#include "backend/auth/Auth.h"
#include "backend/auth/IProxyUser.h"
#include "engagement/streak_panel/DashboardPanelLoader.h"
#include "engagement/streak_window/StreakWindow.h"
#include "engine/core/Text.h"
#include "engine/scene/Find.h"
#include "engine/tasks/Wait.h"
#include "engine/time/Time.h"
#include "framework/scenes/SceneChecker.h"
#include "framework/waits/WaitUntilWithTimeout.h"
#include "messaging/notification_center/NotificationCenterManager.h"

namespace {

constexpr double kPauseAfterStreakWindow = 0.5;
constexpr double kPauseBeforeFinishing = 1;

// Inactive windows count too, so a window that is merely hidden still reads as open, and the
// closing wait needs the object itself to be gone from the search.
StreakWindow* FindStreakWindow() {
  return Find::OfType<StreakWindow>(Find::Inactive::Include);
}

bool IsStreakWindowOpen() {
  return FindStreakWindow() != nullptr;
}

double RealNow() {
  return Time::Now(TimeBase::Real);
}

}  // namespace

double DashboardTestScenario::MaxTime() const {
  // This gives 45 + 10 = 55 seconds in production and 75 + 10 = 85 on staging.
  return LoadToDashboardScenario::MaxTime() + kEXTRA_TIME_FOR_MORE_DASHBOARD_TESTS;
}

void DashboardTestScenario::OnUpdate() {
  // Once the notification centre is open, the time limit has been met.
  if (!notificationCenterWasReached) LoadToDashboardScenario::OnUpdate();
}

void DashboardTestScenario::OnReachedDashboard() {
  Passed(Format("SUCCESS -- Reached Dashboard after {0:.2f} seconds. (Acknowledged terms: {1})", ElapsedTime(),
                FirstOpenTermsAcknowledged));
  StartRoutine(TestDashboard());
}

Routine DashboardTestScenario::TestDashboard() {
  co_await TestStreakWindow();
  // A skipped streak test leaves the state at Running, so a user who is not authenticated still
  // gets the notification test.
  if (State() == ScenarioState::Running) StartRoutine(TestNotificationCenter());
}

Routine DashboardTestScenario::TestStreakWindow() {
  if (!SceneChecker::IsInDashboard()) co_return Fail("Not in dashboard scene, cannot test streak window");
  if (!Auth::User().IsAuthenticated()) {
    Results("Skipping streak window test because user is not authenticated");
    co_return;
  }
  // The streak interface stays away while the loading screen covers the dashboard, as a player's press would.
  co_await Wait::While([] { return SceneChecker::SceneLoaded("loading"); });
  auto* panel = Find::OfType<DashboardPanelLoader>();
  if (!panel) co_return Fail("No DashboardPanelLoader found in scene");

  const double pressedAt = RealNow();
  panel->OnButtonPressed();
  WaitUntilWithTimeout opening(IsStreakWindowOpen, {}, kTIMEOUT_FOR_STREAK_TO_SHOW,
                               WaitUntilWithTimeout::TimeScale::Realtime);
  co_await opening;
  if (opening.TimedOut()) co_return Fail("Timed out waiting to open streak window");
  // Taken before the pause, so the half second on screen is not counted as opening time.
  const double timeToOpen = RealNow() - pressedAt;
  co_await Wait::Seconds(kPauseAfterStreakWindow, TimeBase::Real);

  // Looked up afresh, since the window may have gone during the pause.
  StreakWindow* window = FindStreakWindow();
  if (!window) co_return Fail("No StreakWindow found in scene after attempting to open it");
  window->Close();
  WaitUntilWithTimeout closing([] { return !IsStreakWindowOpen(); }, {}, kTIMEOUT_FOR_STREAK_TO_CLOSE,
                               WaitUntilWithTimeout::TimeScale::Realtime);
  co_await closing;
  if (closing.TimedOut()) co_return Fail("Timed out waiting for streak window to close");

  Passed(Format("SUCCESS - Opened and closed streak window after {0:.2f} seconds (took {1:.2f} seconds to open)",
                ElapsedTime(), timeToOpen));
  co_await Wait::Seconds(kPauseAfterStreakWindow, TimeBase::Real);
}

Routine DashboardTestScenario::TestNotificationCenter() {
  if (!SceneChecker::IsInDashboard()) co_return Fail("Not in dashboard scene, cannot test Notification Center");
  NotificationCenterManager* notificationCenter = NotificationCenterManager::Instance();
  if (!notificationCenter) co_return Fail("NotificationCenterManager is not created");

  const Lifetime whileTesting;
  bool opened = false;
  // Subscribed before the press, because an event raised during the press itself would otherwise
  // be missed. The handler writes to a local of this routine, so the subscription is bound to a
  // lifetime that is local as well.
  NotificationCenterManager::BecameVisible.Subscribe(whileTesting, [&opened] { opened = true; });
  const double pressedAt = RealNow();
  std::optional<QString> failure;
  try {
    notificationCenter->OnNotificationCenterButtonPressed();
  } catch (const std::exception& error) {
    failure = Format("Exception while trying to open Notification Center: {0}", error.what());
  }
  if (failure) co_return Fail(*failure);

  WaitUntilWithTimeout opening([&opened] { return opened; }, {}, kTIMEOUT_FOR_NC_TO_SHOW,
                               WaitUntilWithTimeout::TimeScale::Realtime);
  co_await opening;
  // The flag decides rather than the timeout, so a centre that opens at the last moment still
  // passes.
  if (!opened) {
    co_return Fail(
        Format("Timed out waiting for Notification Center to open after {0:.2f} seconds", RealNow() - pressedAt));
  }
  Passed(Format("SUCCESS - Opened Notification Center after {0:.2f} seconds (took {1:.2f} seconds to open)",
                ElapsedTime(), RealNow() - pressedAt));
  notificationCenterWasReached = true;
  co_await Wait::Seconds(kPauseBeforeFinishing, TimeBase::Real);
  Finish();
}

#include "moc_DashboardTestScenario.cpp"
