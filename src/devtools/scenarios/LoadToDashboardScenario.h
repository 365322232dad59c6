// A scenario that begins by going from the splash screen to the dashboard, within a time limit.
#pragma once

#include "devtools/scenarios/BaseScenario.h"

class LoadToDashboardScenario : public BaseScenario {
  Q_OBJECT

 public:
  static constexpr double PROD_MAX_TIME = 45;
  /// Staging servers answer more slowly.
  static constexpr double STAGING_MAX_TIME = 75;

 protected:
  void Begin() override;
  virtual double MaxTime() const;
  virtual void OnReachedDashboard() = 0;
  void OnUpdate() override;

  Routine RunScenario();

  bool FirstOpenTermsAcknowledged = false;
  bool DashboardWasReached = false;

 private:
  /// Takes the player past the splash screen as soon as it shows.
  Routine WaitForSplash();
  void FailForMissingDashboard();
};
