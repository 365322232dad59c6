// A numbered device-lab scenario: drives the real app, writes its verdict to the lab's results log, and ends the loop.
#pragma once

#include <optional>

#include "backend/auth/Auth.h"
#include "devtools/scenarios/SkipScenarioAttribute.h"
#include "devtools/scenarios/TestScenarioAttribute.h"
#include "engine/core/Console.h"
#include "engine/core/Lifetime.h"
#include "engine/scene/Component.h"
#include "engine/tasks/Routine.h"
#include "framework/logging/ULogPrefixer.h"
#include "platform/TestLab.h"

/// Runs only in a loop launched with its own number; any other copy removes itself on its first frame. It ends as
/// `Successful` through `Finish` or as `Failed` through `Fail`, and either end reports completion to the lab.
class BaseScenario : public Component {
  Q_OBJECT

 public:
  enum class ScenarioState { NotStarted, Running, Successful, DelayedFailure, Failed };
  Q_ENUM(ScenarioState)

  /// Long enough for the failure alert to reach the screen, and the lab's recording, before the loop ends.
  static constexpr double kALERT_FAIL_DELAY = 0.15;

  ScenarioState State() const { return _state; }

  /// None for a class that no launch runs.
  virtual std::optional<TestScenarioAttribute> InfoAttribute() const { return std::nullopt; }
  /// None unless the class names apps in which it skips itself.
  virtual std::optional<SkipScenarioAttribute> SkipAttribute() const { return std::nullopt; }
  std::optional<int> ScenarioNum() const;
  static TestLab& Manager();
  /// Seconds since the app started, unscaled while `UseUnscaledTime`.
  double ElapsedTime() const;

  bool ErrorMessagesFailScenario() const { return _registeredLogCallbacks; }
  void SetErrorMessagesFailScenario(bool fail) { ListenForErrorMessagesFromLog(fail); }

  /// Ends the scenario as passed, unless it already counts as failed.
  void Finish();
  virtual void Fail(const QString& reason);

 protected:
  virtual void Begin() = 0;
  virtual bool ShouldErrorFailScenario(const QString& message) const;
  virtual void OnFailed() {}

  /// One line of the results log.
  static void Results(const QString& line);
  /// A step's success line, only true while nothing has failed.
  void Passed(const QString& line);
  /// A success line is only true while nothing has failed; a failure already on its way still ends the scenario.
  void Succeed(const QString& line);

  const ULogPrefixer& Log() const { return _log; }

  bool FailIsDelayed = true;
  bool UseUnscaledTime = true;
  bool LostConnectionFailsScenario = true;

  void OnStart() override;
  void OnDestroy() override;

 private:
  bool IsLaunchedScenario() const;
  void WatchTheApp();
  void WriteHeader() const;
  Routine RememberUid(Auth::IProxyUser* user);
  Routine WaitAndThenFail(double time, QString reason, bool alert);
  void FailImmediately();
  void WriteFailureDiagnostics() const;
  void ListenForErrorMessagesFromLog(bool shouldRegister);
  void OnLogLine(const Console::Line& line);
  void NetworkConnectionWasLost();
  void ReportCompletion(TestLab::Outcome outcome);

  ScenarioState _state = ScenarioState::NotStarted;
  bool _registeredLogCallbacks = false;
  bool _oldLogEnabledState = false;
  bool _hasReportedCompletion = false;
  QString _lastUid;
  /// Named after the scenario's own class once it starts.
  ULogPrefixer _log = ULogPrefixer::Get<BaseScenario>();
  Lifetime _logWatch;
};
