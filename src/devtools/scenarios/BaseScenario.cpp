/*
 * Runs one test scenario from start to verdict and reports the outcome to the test lab. OnStart
 * removes scenarios that were not launched, prepares the launched one and hands over to Begin.
 * From there it ends through Finish, or through Fail and FailImmediately, which a lost connection
 * or an error line in the console can also set off. The shared _state decides which lines and
 * errors still count, and _hasReportedCompletion lets only the first verdict through.
 */
#include "devtools/scenarios/BaseScenario.h"

#include <QCoreApplication>

#include "backend/auth/Auth.h"
#include "backend/auth/IProxyUser.h"
#include "backend/crash_keys/CrashReportKeys.h"
#include "backend/startup/BackendManager.h"
#include "data/config/GameConfig.h"
#include "devtools/test_loops/TestLoops.h"
#include "engine/core/Text.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"
#include "engine/tasks/Wait.h"
#include "engine/time/Time.h"
#include "framework/environment/EnvironmentHelper.h"
#include "framework/logging/ULog.h"
#include "shell/alerts/Alert.h"
#include "shell/network/CheckNetworkHandler.h"

namespace {

/// Longer reasons would crowd the alert; the results log keeps them whole.
constexpr qsizetype kAlertReasonLength = 128;
/// A lost connection often comes back at once; the wait lets the checker's own retries have their say first.
constexpr double kLostConnectionFailDelay = 0.25;

/// Lines from places that are known to complain during a healthy run.
constexpr std::array kHarmlessErrors = {"DownFunnelEventHandler", "AssetBundle.Unload could not complete"};

}  // namespace

std::optional<int> BaseScenario::ScenarioNum() const {
  const auto info = InfoAttribute();
  return info ? std::optional(info->ScenarioNum) : std::nullopt;
}

TestLab& BaseScenario::Manager() {
  return TestLoops::TestLabManager();
}

// A reading of the chosen clock, not the time since the scenario began. Two readings can be
// compared only if UseUnscaledTime stayed the same between them.
double BaseScenario::ElapsedTime() const {
  return Time::Now(UseUnscaledTime ? TimeBase::Unscaled : TimeBase::Scaled);
}

void BaseScenario::Results(const QString& line) {
  Manager().AppendToResultsLog(line);
}

bool BaseScenario::IsLaunchedScenario() const {
  return TestLoops::IsTestScenario() && ScenarioNum() == TestLoops::ScenarioNum();
}

void BaseScenario::OnStart() {
  // Past this line the scenario's number is the loop's, which is what its lines quote.
  if (!IsLaunchedScenario()) return SceneObject::Destroy(this);

  WatchTheApp();
  _log = ULogPrefixer::Get(ShortTypeName(typeid(*this)));
  // Keeps the scenario's object alive when the app changes scenes during the test.
  Scenes::MakePersistent(Item());
  Log().Log("beginning scenario");
  WriteHeader();
  // A skipped scenario never reaches Begin, and as its state is no failure, Finish reports it as
  // passed.
  if (SkipScenarioAttribute::ShouldSkipScenario(this)) {
    const QString skipped = Format("Scenario {0} is skipped for this app", TestLoops::ScenarioNum());
    Results(skipped);
    Log().Log(skipped);
    return Finish();
  }
  // Set before Begin, because Passed drops its lines in any other state, and Begin may already
  // call it.
  _state = ScenarioState::Running;
  Begin();
}

void BaseScenario::WatchTheApp() {
  CheckNetworkHandler::OnConnectionLost.Subscribe(this, &BaseScenario::NetworkConnectionWasLost);
  // The uid is fetched on each change of identity and kept, so that the failure diagnostics can
  // quote it without waiting.
  Auth::IdentityChangedImmediate(this, [this](Auth::IProxyUser& user) { StartRoutine(RememberUid(&user)); });
}

Routine BaseScenario::RememberUid(Auth::IProxyUser* user) {
  _lastUid = co_await user->GetUidAsync();
}

void BaseScenario::WriteHeader() const {
  Results(Format("Scenario {0} - {1}({2}) SDK: {3} [{4}]", TestLoops::ScenarioNum(),
                 QCoreApplication::applicationVersion(), GameConfig::BuildNumber(), GameConfig::SDKversion(),
                 EnvironmentHelper::Environment()));
}

void BaseScenario::OnDestroy() {
  // Gives the console back its earlier setting if the scenario is destroyed while it is still
  // listening.
  ListenForErrorMessagesFromLog(false);
}

void BaseScenario::Finish() {
  try {
    SetEnabled(false);
    Log().Log(Format("finishing scenario {0}", TestLoops::ScenarioNum()));
    ListenForErrorMessagesFromLog(false);
    // A failure that is still waiting out its delay counts here. If Fail is followed by Succeed
    // during the wait, the outcome is still Failed.
    if (_state == ScenarioState::DelayedFailure || _state == ScenarioState::Failed) {
      Log().LogWarning(Format("Scenario finished with state {0}", _state));
    } else {
      _state = ScenarioState::Successful;
    }
    ReportCompletion(_state == ScenarioState::Successful ? TestLab::Outcome::Passed : TestLab::Outcome::Failed);
    // This also stops a delayed failure that is still on its way.
    SceneObject::SetActive(Item(), false);
  } catch (const std::exception& error) {
    Log().LogError(Format("exception finishing scenario: {0}", error.what()));
    // Has no effect if the exception came after the outcome above was recorded, since the first
    // report stands.
    ReportCompletion(TestLab::Outcome::Failed);
  }
}

void BaseScenario::Passed(const QString& line) {
  // Once a failure is pending or final, later successes are left out of the results log.
  if (_state == ScenarioState::Running) Results(line);
}

void BaseScenario::Succeed(const QString& line) {
  Passed(line);
  Finish();
}

void BaseScenario::Fail(const QString& reason) {
  // Once the lab has the verdict, nothing is left to fail.
  if (_state == ScenarioState::Successful || _hasReportedCompletion) return;
  if (FailIsDelayed) {
    Results("FAILED (delay) -- " + reason);
    // Leaving Running at once means that further error lines in the console no longer count, and
    // that Finish cannot turn the result into a pass.
    _state = ScenarioState::DelayedFailure;
    StartRoutine(WaitAndThenFail(kALERT_FAIL_DELAY, reason, true));
  } else {
    Results("FAILED -- " + reason);
    FailImmediately();
  }
}

// The reason is taken by value because a routine can outlive its caller's string; its frame then
// holds a copy of its own.
Routine BaseScenario::WaitAndThenFail(double time, QString reason, bool alert) {
  if (alert) {
    Alert(Format("Scenario {0} failed", TestLoops::ScenarioNum()), "reason: " + reason.left(kAlertReasonLength), false)
        .Show();
  }
  co_await Wait::Seconds(time);
  FailImmediately();
}

void BaseScenario::FailImmediately() {
  // Several waits can be under way at once, for example after a lost connection and a delayed
  // failure. The first to end reports, and the others stop here.
  if (_hasReportedCompletion) return;
  try {
    _state = ScenarioState::Failed;
    // Listening ends before the diagnostics and OnFailed run, so an error that they log cannot
    // come back as a new failure.
    ListenForErrorMessagesFromLog(false);
    Log().LogWarning(Format("failing scenario {0}", TestLoops::ScenarioNum()));
    WriteFailureDiagnostics();
    OnFailed();
    SceneObject::SetActive(Item(), false);
    SceneObject::Destroy(this);
  } catch (const std::exception& error) {
    Log().LogError(Format("exception failing scenario: {0}", error.what()));
  }
  // Stands outside the try, so the lab hears of the failure even when the diagnostics or OnFailed
  // throw.
  ReportCompletion(TestLab::Outcome::Failed);
}

void BaseScenario::WriteFailureDiagnostics() const {
  // The backend and the sign-in are mentioned only when they are not ready, with the time spent in
  // the state where they are stuck.
  if (BackendManager::CurrentState() != BackendManager::InitState::Ready) {
    Results(Format("Backend state: {0}:{1:.2f}s", BackendManager::CurrentState(),
                   BackendManager::TimeSpentInCurrentState()));
  }
  if (!Auth::IsReady()) {
    Results(Format("Auth not ready: {0}:{1:.2f}s", Auth::CurrentSubstate(), Auth::TimeSpentInCurrentSubstate()));
  }
  CrashReportKeys::ListCurrentlySetKeys();
  Results(CheckNetworkHandler::IsCreated()
              ? Format("Network connected: {0}", CheckNetworkHandler::Instance()->IsConnected())
              : QString("CheckNetworkHandler: not created, so network state unknown"));
  Results("Last uid: " + _lastUid);
}

void BaseScenario::ListenForErrorMessagesFromLog(bool shouldRegister) {
  // Makes repeated calls harmless. A second registration would otherwise save the forced setting
  // as the old one, and the console would stay enabled afterwards.
  if (shouldRegister == _registeredLogCallbacks) return;
  if (shouldRegister) {
    _oldLogEnabledState = Console::IsEnabled();
    // The console has to be on, or an app that runs with it off would give the scenario no lines
    // to watch.
    Console::SetEnabled(true);
    Console::Logged().Subscribe(_logWatch, [this](const Console::Line& line) { OnLogLine(line); });
  } else {
    Console::SetEnabled(_oldLogEnabledState);
    _logWatch.Renew();
  }
  _registeredLogCallbacks = shouldRegister;
}

void BaseScenario::OnLogLine(const Console::Line& line) {
  if (line.level != Console::Level::Error || !ShouldErrorFailScenario(line.text)) return;
  // Must come before the LogError below, whose own line would otherwise arrive here again as
  // another error.
  ListenForErrorMessagesFromLog(false);
  Results(Format("Failure -- received an exception after {0:.2f} seconds: {1}", Time::Now(), line.text));
  ULog::LogError(Format("[Scenario {0} failed]: received error message: {1}", TestLoops::ScenarioNum(), line.text));
  Fail("exception: " + line.text);
}

bool BaseScenario::ShouldErrorFailScenario(const QString& message) const {
  // The text may stand anywhere in the message, so a longer line that merely mentions one of these
  // names is ignored too.
  if (std::ranges::any_of(kHarmlessErrors, [&](const char* harmless) { return message.contains(harmless); })) {
    return false;
  }
  return _state == ScenarioState::NotStarted || _state == ScenarioState::Running;
}

void BaseScenario::NetworkConnectionWasLost() {
  if (!LostConnectionFailsScenario) return;
  Console::Log("network connection lost, setting timed fail");
  // Shows no alert and leaves the state as it is, so a scenario that finishes within this quarter
  // of a second still passes.
  StartRoutine(WaitAndThenFail(kLostConnectionFailDelay, "Network connection was lost", false));
}

void BaseScenario::ReportCompletion(TestLab::Outcome outcome) {
  // Sets the flag and reads its old value in one step. After a Passed report, a later Failed is
  // dropped, and the lab gets one verdict per scenario.
  if (std::exchange(_hasReportedCompletion, true)) return;
  Manager().ReportCompletion(outcome);
}

#include "moc_BaseScenario.cpp"
