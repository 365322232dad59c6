// Device test 2: reaches the dashboard and signs in with the QA account's e-mail and password.
#pragma once

#include "devtools/scenarios/LoadToDashboardScenario.h"

/// The QA account comes from the settings `ZORVO_QA_EMAIL` and `ZORVO_QA_PASSWORD` of the lab's environment; no
/// password is built into the app.
class LoginEmailScenario : public LoadToDashboardScenario {
  Q_OBJECT

 public:
  static constexpr TestScenarioAttribute kAttribute{"login.email", 2};
  static constexpr double kMAX_EMAIL_LOGIN_TIME = 50;
  static constexpr auto kQaEmailSetting = "ZORVO_QA_EMAIL";
  static constexpr auto kQaPasswordSetting = "ZORVO_QA_PASSWORD";

  std::optional<TestScenarioAttribute> InfoAttribute() const override { return kAttribute; }

 protected:
  void Begin() override;
  void OnReachedDashboard() override;
  void OnUpdate() override;
  virtual void OnLoginFinished();
  virtual double ScenarioDuration() const { return kMAX_EMAIL_LOGIN_TIME; }

 private:
  Routine SignIn();
  void StartLogin();

  bool _emailLoginAttempted = false;
};
