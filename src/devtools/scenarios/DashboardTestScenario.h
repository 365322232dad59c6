// Device test 1: reaches the dashboard, then opens and closes the streak window and opens the notification centre.
#pragma once

#include "devtools/scenarios/LoadToDashboardScenario.h"

class DashboardTestScenario : public LoadToDashboardScenario {
  Q_OBJECT

 public:
  static constexpr TestScenarioAttribute kAttribute{"to.dashboard", 1};
  static constexpr double kTIMEOUT_FOR_STREAK_TO_SHOW = 5;
  static constexpr double kTIMEOUT_FOR_STREAK_TO_CLOSE = 2;
  static constexpr double kTIMEOUT_FOR_NC_TO_SHOW = 15;
  static constexpr double kEXTRA_TIME_FOR_MORE_DASHBOARD_TESTS = 10;

  std::optional<TestScenarioAttribute> InfoAttribute() const override { return kAttribute; }

 protected:
  double MaxTime() const override;
  void OnUpdate() override;
  void OnReachedDashboard() override;

 private:
  Routine TestDashboard();
  Routine TestStreakWindow();
  Routine TestNotificationCenter();

  bool notificationCenterWasReached = false;
};
