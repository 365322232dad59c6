#include "shell/network/CheckNetworkHandler.h"

#include <QCoreApplication>
#include <QKeyEvent>

#include "data/config/AppSettings.h"
#include "data/config/GameConfig.h"
#include "devtools/test_loops/TestLoops.h"
#include "engine/Application.h"
#include "engine/tasks/Wait.h"
#include "framework/logging/ULog.h"
#include "game/lifecycle/PlatformGameManager.h"
#include "platform/Network.h"
#include "shell/alerts/Alert.h"

namespace {

constexpr double kPauseAfterNotReachable = 0.1;
constexpr Qt::Key kSimulatedLossKey = Qt::Key_I;

}  // namespace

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
  if (!WasInitialized()) return;
  Console::Log("Starting Check Network Timer...");
  StartRoutine(SetTimeout());
  if (Application::Build().isDebug) QCoreApplication::instance()->installEventFilter(this);
}

void CheckNetworkHandler::OnDestroy() {
  if (QCoreApplication* qt = QCoreApplication::instance()) qt->removeEventFilter(this);
  Singleton::OnDestroy();
}

bool CheckNetworkHandler::eventFilter(QObject* watched, QEvent* event) {
  // A key reaches the window first and then the item in focus; only the first counts.
  if (event->type() == QEvent::KeyPress && watched->isWindowType()) {
    const auto* key = static_cast<const QKeyEvent*>(event);
    if (key->key() == kSimulatedLossKey && !key->isAutoRepeat()) _wasLossKeyPressed = true;
  }
  return false;
}

void CheckNetworkHandler::OnUpdate() {
  if (!std::exchange(_wasLossKeyPressed, false)) return;
  if (PlatformGameManager::Instance() && PlatformGameManager::GameStatus() == PlatformGameState::Playing) {
    ConnectionLost("simulated failure");
  }
}

Routine CheckNetworkHandler::SetTimeout() {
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
    _isConnected = false;
    co_await Wait::Seconds(kPauseAfterNotReachable);
  }
  co_await RunConnectionCheck();
}

Routine CheckNetworkHandler::RunConnectionCheck() {
  for (int retries = 0;; ++retries) {
    const Task<bool> request = co_await Network::Get().GetAsync(AppSettings::NetworkCheckUrl()).Settled();
    QString failReason;
    if (WasInternetReachable(request, failReason)) {
      OnConnectionFound.Raise();
      _isConnected = true;
      co_return;
    }
    if (!TestLoops::IsTestScenario() || retries >= kMAX_RETRIES_IN_SCENARIO) {
      ConnectionLost(failReason);
      _isConnected = false;
      co_return;
    }
    // No answer came, so there is no response code but 0.
    Console::Log(Format("CheckConnection(): Connection not found - 0, retry #{0}", retries));
    co_await Wait::Seconds(kRETRY_DELAY_IN_SCENARIO);
  }
}

bool CheckNetworkHandler::WasInternetReachable(const Task<bool>& finishedRequest, QString& failReason) {
  failReason.clear();
  const Answer answer =
      finishedRequest.Succeeded() ? (finishedRequest.Result() ? Answer::Success : Answer::HttpError) : Answer::NoAnswer;
  if (std::exchange(_lastResponse, answer) != answer) {
    if (answer == Answer::NoAnswer) {
      ULog::LogWarning(
          Format("CheckNetworkHandler: new error {0}, result ConnectionError", MessageOf(finishedRequest.Failure())));
    } else {
      ULog::Log(Format("CheckNetworkHandler: new response {0}, result {1}",
                       answer == Answer::Success ? "2xx" : "non-2xx",
                       answer == Answer::Success ? "Success" : "ProtocolError"));
    }
  }
  if (answer != Answer::NoAnswer) return true;
  const QString error = MessageOf(finishedRequest.Failure());
  failReason = error.isEmpty() ? "unknown error: ConnectionError" : error;
  return false;
}

void CheckNetworkHandler::ConnectionLost(const QString& reason) {
  ULog::LogError("No internet connection detected. " + reason);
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
  StartRoutine(ConfirmStillConnected());
}

#include "moc_CheckNetworkHandler.cpp"
