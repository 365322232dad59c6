/*
 * Carries a battle from set-up to result. `OnStart` waits for the backend and the user data, then
 * `ConfigureBattleAsync` fetches a configuration and loads its level; `BeginBattle` starts play,
 * and `EndBattle` sends the score and raises the result event. The stages share `_battleConfig`,
 * which ending a battle requires, and `_finishedBattle`, which each new configuration resets.
 * Errors in either asynchronous stage reach `HandleExceptionAndLeave`, while a cancellation is
 * rethrown without an alert.
 */
#include "engagement/battle/BattleModeManager.h"

#include "backend/auth/Auth.h"
#include "backend/auth/IProxyUser.h"
#include "backend/functions/CloudFunctions.h"
#include "backend/startup/BackendManager.h"
#include "backend/startup/BackendUtil.h"
#include "data/user_data/UserDataManager.h"
#include "engine/core/Text.h"
#include "engine/tasks/Wait.h"
#include "engine/time/Time.h"
#include "framework/logging/ExceptionExtensions.h"
#include "framework/logging/ULog.h"
#include "framework/scenes/SceneChecker.h"
#include "framework/tasks/TaskExtensions.h"
#include "shell/alerts/Alert.h"

namespace {

constexpr auto kRetryMessage = "Something has gone wrong! Please try again.";

// An initializer with one string sets the title alone and leaves the retry message in place.
struct Failure {
  QString title;
  QString message = kRetryMessage;
};

/// The alert's words for the error, after its own log line.
Failure Describe(const std::exception_ptr& error, const QString& source) {
  // Tested before the backend case, so that a functions error can get the offline wording and its
  // own code format.
  if (const auto* functions = ExceptionExtensions::TryGetException<FunctionsError>(error)) {
    ULog::LogError(Format("{0}: functions exception: {1}, {2}", source, functions->ErrorCode(), functions->Message()));
    if (ExceptionExtensions::IsOffline(*functions)) {
      return {"Network Error", "You must have a network connection to battle!"};
    }
    // The F tells the two kinds of code apart: 14 reads "Error Code F14" here and "Error Code 14"
    // for a backend error.
    return {Format("Error Code F{0}", static_cast<int>(functions->ErrorCode()))};
  }
  if (const BackendError* backend = BackendUtil::TryGetBackendException(error)) {
    ULog::LogError(Format("{0}: backend exception: {1}, {2}", source, backend->ErrorCode(), backend->Message()));
    return {Format("Error Code {0}", backend->ErrorCode())};
  }
  ULog::Log(error, source);
  return {"Something went wrong!"};
}

}  // namespace

void BattleModeManager::OnStart() {
  StartRoutine(StartWhenBackendIsReady());
}

Routine BattleModeManager::StartWhenBackendIsReady() {
  ULog::LogVerbose("battle mode manager starting");
  // Shown before the waits, so the player has the dialog in view while the backend starts;
  // `SetupUIForBattle` gives it the battle later.
  if (_preBattleDialogController) _preBattleDialogController->Show();
  co_await Wait::Until([] { return BackendManager::IsReady(true); });
  co_await Wait::Until([] { return UserDataManager::IsCreated(); });
  co_await Wait::NextFrame();
  ConfigureBattle();
}

void BattleModeManager::ConfigureBattle() {
  TaskExtensions::FireAndForget(ConfigureBattleAsync());
}

Task<> BattleModeManager::ConfigureBattleAsync() {
  try {
    // Cleared before the request: an `EndBattle` that arrives while it is pending then finds no
    // configuration and fails, instead of sending the previous battle's id.
    _battleConfig = nullptr;
    _finishedBattle = false;
    ULog::LogTagged(Format("Creating new battle at time {0}", Time::Now()), "ConfigureBattle");
    // Checked before the server is asked, so a scene without a controller does not start a battle
    // that nobody can play.
    if (!_gameController) throw NullValueError("_gameController");
    _gameController->Initialize();
    _battleConfig = co_await CreateNewBattle();
    if (!_battleConfig) throw NullValueError("_battleConfig");
    ULog::Log(Format("creating new battle on level {0}: battle id {1}", _battleConfig->Level(),
                     _battleConfig->BattleId().value_or("<NULL>")));
    _gameController->LoadLevel(_battleConfig->Level());
    if (_preBattleDialogController) _preBattleDialogController->SetupUIForBattle(_battleConfig);
    ULog::LogVerbose("battle is ready to start");
  } catch (const CancelledError&) {
    throw;
  } catch (...) {
    HandleExceptionAndLeave(std::current_exception(), "BMM:ConfigureBattle()");
  }
}

Task<std::shared_ptr<const BattleConfig>> BattleModeManager::CreateNewBattle() {
  const CallableResult answer = co_await CloudFunctions::CallHttpsFunctionAsync(kSTART_BATTLE_FUNCTION);
  co_return BattleConfig::From(answer);
}

void BattleModeManager::BeginBattle() {
  ULog::LogVerbose("beginning the battle!");
  if (_gameController) _gameController->StartGame();
}

void BattleModeManager::EndBattle() {
  TaskExtensions::FireAndForget(EndBattleAsync());
}

Task<> BattleModeManager::EndBattleAsync() {
  if (_finishedBattle) {
    ULog::LogErrorTagged("already ended battle or waiting on results", "EndBattle");
    co_return;
  }
  // Set before the request, so a second call during the wait is refused. A failure does not clear
  // it; only a new configuration does.
  _finishedBattle = true;
  try {
    if (!_battleConfig) throw NullValueError("_battleConfig was not set!");
    if (!_gameController) throw NullValueError("_gameController");
    // Read once, so that the dialog, the request and the final result all carry the same numbers.
    const BattleResult::PlayerParameters player = _gameController->GetPlayerResult();
    // Opens with the player's own numbers while the server still decides; `SetBattleResult` adds
    // the verdict afterwards.
    if (_postBattleDialogController) _postBattleDialogController->Show(_battleConfig, player);
    // Taken before the request, so the result belongs to the user who asked even if the sign-in
    // changes during the wait.
    const Auth::UserSnapshot user = Auth::User().Snapshot();
    // Refers into `_battleConfig`, so it must not be used after the wait below, during which a new
    // configuration may replace that object.
    const std::optional<QString>& battleId = _battleConfig->BattleId();
    ULog::Log("finishing battle '" + battleId.value_or("<null battle>") + "...");
    // An absent id is sent as an explicit null and the key stays: a score of 1200 gives {"score":
    // 1200, "battleId": null}.
    auto request = std::make_shared<Json>(
        Json{{"score", player.TotalScore}, {"battleId", battleId ? Json(*battleId) : Json(nullptr)}});
    const CallableResult answer = co_await CloudFunctions::CallHttpsFunctionAsync(kEND_BATTLE_FUNCTION, request);
    const auto result = BattleResult::From(user, answer, player);
    ULog::Log(QString("results received, player ") + (result->DidWin() ? "did" : "did not") + " win battle");
    if (_postBattleDialogController) _postBattleDialogController->SetBattleResult(result);
    ULog::LogVerbose("invoking battle result received event");
    BattleResultReceived.Raise(result);
  } catch (const CancelledError&) {
    throw;
  } catch (...) {
    HandleExceptionAndLeave(std::current_exception(), "BMM:EndBattle()");
  }
}

void BattleModeManager::HandleExceptionAndLeave(const std::exception_ptr& error, const QString& source) {
  const Failure failure = Describe(error, source);
  ULog::LogError(source + ": battle config was: " + BattleConfigText());
  Alert(failure.title, failure.message, false)
      .SetPositiveButton(Alert::kDEFAULT_OKAY_BUTTON)
      .SetOnDismiss(this, [this] { StartRoutine(ReturnToDashboard()); })
      .Show();
}

Routine BattleModeManager::ReturnToDashboard() {
  ULog::LogTagged("waiting to return to dashboard ...", "ReturnToDashboard");
  // Leaving waits for a scene load in progress, so that two scene changes do not overlap.
  co_await Wait::While([] { return SceneChecker::IsLoading(); });
  if (_gameController) _gameController->ToDashboard();
}

QString BattleModeManager::BattleConfigText() const {
  return _battleConfig ? _battleConfig->ToString() : QString("<null>");
}

#include "moc_BattleModeManager.cpp"
