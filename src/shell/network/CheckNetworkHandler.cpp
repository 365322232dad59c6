/*
 * Checks the internet connection at intervals and tells the player and the listeners when it is
 * lost or found. SetTimeout runs ConfirmStillConnected, which always ends in RunConnectionCheck;
 * the answer to that request sets _isConnected, and a failure shows an alert through
 * ConnectionLost. While _isConnected is false the loop only idles, and dismissing the alert starts
 * the next check. In debug builds a key can raise the same alert during play.
 */
#include "shell/network/CheckNetworkHandler.h"

#include <QKeyEvent>
#include <QQuickWindow>

#include "data/config/AppSettings.h"
#include "data/config/GameConfig.h"
#include "devtools/test_loops/TestLoops.h"
#include "engine/Application.h"
#include "engine/scene/Stage.h"
#include "engine/tasks/Wait.h"
#include "framework/logging/ULog.h"
#include "game/lifecycle/PlatformGameManager.h"
#include "platform/Network.h"
#include "shell/alerts/Alert.h"

namespace {

constexpr double kPauseAfterNotReachable = 0.1;
constexpr Qt::Key kSimulatedLossKey = Qt::Key_I;

}  // namespace

// Answers true when there is nothing to ask: during shutdown, outside play or without an instance.
// True therefore means that no loss is known, not that a connection was proved.
bool CheckNetworkHandler::IsConnectedOnDemand() {
  if (IsShuttingDown() || !Application::IsPlaying()) return true;
  const CheckNetworkHandler* check = Instance();
  return !check || check->IsConnected();
}

void CheckNetworkHandler::EnsureWatching() {
  if (!IsShuttingDown() && Application::IsPlaying()) EnsureCreated();
}

void CheckNetworkHandler::OnCreate() {
  Singleton::OnCreate();
  // An instance that the base did not initialize starts neither the check loop nor the key watch.
  if (!WasInitialized()) return;
  Console::Log("Starting Check Network Timer...");
  StartRoutine(SetTimeout());
  // A developer's shortcut: on this desktop build a player typing an I during play would lose the game's connection.
  if (Application::Build().isDebug) WatchLossKey();
}

void CheckNetworkHandler::WatchLossKey() {
  // Whatever item has the keyboard, the window sees the key first.
  _keyWindow = Stage::Get() ? Stage::Get()->window() : nullptr;
  // Undone in OnDestroy. Without a stage or window the pointer stays null and the shortcut is
  // simply not there.
  if (_keyWindow) _keyWindow->installEventFilter(this);
}

void CheckNetworkHandler::OnDestroy() {
  if (_keyWindow) _keyWindow->removeEventFilter(this);
  Singleton::OnDestroy();
}

bool CheckNetworkHandler::eventFilter(QObject*, QEvent* event) {
  if (event->type() == QEvent::KeyPress) {
    const auto* key = static_cast<const QKeyEvent*>(event);
    // Only noted here; OnUpdate acts on it. Auto-repeat is left out so that holding the key down
    // counts as one press.
    if (key->key() == kSimulatedLossKey && !key->isAutoRepeat()) _wasLossKeyPressed = true;
  }
  // False passes the event on, so the key still reaches the item it was meant for.
  return false;
}

void CheckNetworkHandler::OnUpdate() {
  // The press is used up whatever the game's state, so one made outside play is dropped and does
  // not raise the alert when a game starts later.
  if (!std::exchange(_wasLossKeyPressed, false)) return;
  if (PlatformGameManager::Instance() && PlatformGameManager::GameStatus() == PlatformGameState::Playing) {
    ConnectionLost("simulated failure");
  }
}

Routine CheckNetworkHandler::SetTimeout() {
  // The first check comes a full interval after the start.
  co_await Wait::Seconds(kINTERNET_CHECK_INTERVAL);
  while (!IsShuttingDown()) {
    if (_isConnected) {
      co_await ConfirmStillConnected();
      co_await Wait::Seconds(kINTERNET_CHECK_INTERVAL);
    } else {
      // While the connection is lost, only the alert's "Retry" checks again.
      co_await Wait::NextFrame();
    }
  }
}

Routine CheckNetworkHandler::ConfirmStillConnected() {
  if (!Network::Get().IsInternetReachable()) {
    Console::Log("CheckConnection(): NetworkReachability NotReachable");
    // The flag falls before the pause, so it already reads as lost during the wait. The request
    // below is still made, and a good answer sets the flag back to true.
    _isConnected = false;
    co_await Wait::Seconds(kPauseAfterNotReachable);
  }
  co_await RunConnectionCheck();
}

Routine CheckNetworkHandler::RunConnectionCheck() {
  for (int retries = 0;; ++retries) {
    // Settled hands a failed request back as a finished task instead of throwing, so a breakdown
    // goes through the same test as a poor answer.
    const Task<Network::Response> request = co_await Network::Get().GetAsync(AppSettings::NetworkCheckUrl()).Settled();
    // A request that broke down answered nothing.
    const Network::Response response =
        request.Succeeded() ? request.Result() : Network::Response{.error = MessageOf(request.Failure())};
    QString failReason;
    if (WasInternetReachable(response, failReason)) {
      OnConnectionFound.Raise();
      _isConnected = true;
      co_return;
    }
    // Outside a test scenario the first failure is final. Inside one, a limit of 3 would allow
    // four requests: retries 0, 1 and 2 wait and repeat, and 3 gives up.
    if (!TestLoops::IsTestScenario() || retries >= kMAX_RETRIES_IN_SCENARIO) {
      ConnectionLost(failReason);
      _isConnected = false;
      co_return;
    }
    Console::Log(Format("CheckConnection(): Connection not found - {0}, retry #{1}", response.status, retries));
    co_await Wait::Seconds(kRETRY_DELAY_IN_SCENARIO);
  }
}

bool CheckNetworkHandler::WasInternetReachable(const Network::Response& finishedRequest, QString& failReason) {
  failReason.clear();
  // Logs only when the status differs from the one before, so steady polling does not fill the
  // log. After a 200, the statuses 200, 0, 0, 200 log at the first 0 and at the last 200; a second
  // error with status 0 stays silent even if its text differs.
  if (std::exchange(_lastResponse, finishedRequest.status) != finishedRequest.status) {
    if (finishedRequest.status != 0) {
      ULog::Log(
          Format("CheckNetworkHandler: new response {0}, result {1}", finishedRequest.status, finishedRequest.result));
    } else {
      ULog::LogWarning(
          Format("CheckNetworkHandler: new error {0}, result {1}", finishedRequest.error, finishedRequest.result));
    }
  }
  if (finishedRequest.ProvesConnection()) return true;
  failReason =
      finishedRequest.error.isEmpty() ? Format("unknown error: {0}", finishedRequest.result) : finishedRequest.error;
  return false;
}

void CheckNetworkHandler::ConnectionLost(const QString& reason) {
  ULog::LogError("No internet connection detected. " + reason);
  // The new check hangs on the alert's dismissal, because SetTimeout makes none while _isConnected
  // is false.
  Alert("Network Status",
        Format("We were unable to detect a network connection. A network connection is required to play {0}.",
               GameConfig::GameName()))
      .SetPositiveButton("Retry")
      .SetOnDismiss(this, [this] { CheckConnectionAsync(); })
      .Show();
  OnConnectionLost.Raise();
}

void CheckNetworkHandler::CheckConnectionAsync() {
  Console::Log("CheckNetworkHandler.CheckConnectionAsync()");
  // A routine of its own, beside the loop in SetTimeout. When it finds the connection again, the
  // idling loop sees _isConnected within a frame and makes a check itself before it returns to its
  // interval.
  StartRoutine(ConfirmStillConnected());
}

#include "moc_CheckNetworkHandler.cpp"
