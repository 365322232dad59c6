// Device test 3: reaches the dashboard signed in to a standard account, and signs out to a limited one.
#pragma once

#include "devtools/scenarios/LoadToDashboardScenario.h"

/// Expects the account that the sign-in test left behind.
class LogoutScenario : public LoadToDashboardScenario {
  Q_OBJECT

 public:
  static constexpr TestScenarioAttribute kAttribute{"logout.email", 3};
  static constexpr double kTIMEOUT = 10;

  std::optional<TestScenarioAttribute> InfoAttribute() const override { return kAttribute; }

 protected:
  void OnReachedDashboard() override;

 private:
  Routine SignOut();

  bool _wasConfigured = false;
};
