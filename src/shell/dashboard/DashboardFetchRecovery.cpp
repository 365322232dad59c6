// How the dashboard recovers when its fetch of the reward configuration fails: it waits for the network, signs an
// expired user out, tries again for a changed user, or asks the player.
#include "backend/auth/IProxyUser.h"
#include "backend/startup/BackendUtil.h"
#include "engine/Application.h"
#include "engine/tasks/Wait.h"
#include "framework/environment/AppUtil.h"
#include "framework/logging/ExceptionExtensions.h"
#include "framework/logging/ULog.h"
#include "shell/dashboard/DashboardManager.h"
#include "shell/network/CheckNetworkHandler.h"

namespace {

/// The authentication service's code for a user whose token has expired.
constexpr int kExpiredUserToken = 18;

constexpr auto kLoadFailedTitle = "Oops!";
constexpr auto kGuestLoadFailedMessage =
    "Something went wrong loading your account details! Please try again. There may be a problem with your connection.";
constexpr auto kSignedInLoadFailedMessage =
    "Something went wrong loading your account details! If this keeps happening, you might need to log out.";

bool IsOffline(const std::exception_ptr& error) {
  const auto* failure = ExceptionExtensions::TryGetException<FunctionsError>(error);
  return failure && ExceptionExtensions::IsOffline(*failure);
}

}  // namespace

UserDataManager::UserRewardConfigExceptionHandler DashboardManager::RecoveryHandler() {
  return [dashboard = QPointer(this)](ConfigSource tcs, std::exception_ptr error) {
    if (!IsLive(dashboard)) return void(tcs.SetResult(nullptr));
    dashboard->HandleUserRewardConfigInitFailure(std::move(tcs), std::move(error));
  };
}

void DashboardManager::HandleUserRewardConfigInitFailure(ConfigSource tcs, std::exception_ptr exceptionToHandle) {
  _openRecoveries.push_back(tcs);
  if (IsOffline(exceptionToHandle)) {
    ULog::Log("URC init failure: user is offline. Waiting");
    WaitForConnectionThenRetry(tcs);
    return;
  }

  if (const BackendError* backend = BackendUtil::TryGetBackendException(exceptionToHandle)) {
    if (backend->ErrorCode() == kExpiredUserToken) {
      Logout(tcs, false);
      ShowOwnAlert(Alert::YouWereSignedOut().SetOnDismiss(this, [this, tcs] { Finish(tcs, nullptr); }));
      return;
    }
    ULog::LogLong(Format("user reward config init failure: error code {0} not handled", backend->ErrorCode()));
  }

  if (const auto* changed = ErrorAs<UserChangedException>(exceptionToHandle)) {
    ULog::LogError("user changed: " + changed->Message());
    Retry(tcs, false);
    return;
  }
  ShowOwnAlert(LoadFailedAlert({this, [this, tcs] { Retry(tcs, true); }}, {this, [this, tcs] { Logout(tcs, true); }}));
}

Task<> DashboardManager::WaitForConnectionThenRetry(ConfigSource tcs) {
  CheckNetworkHandler::EnsureWatching();
  // Waiting only until the check calls the player connected is not enough: while it has not noticed the loss yet, that
  // retries at once, fails again and waits again, a fetch and a recovery every frame. So a verdict from before this
  // failure counts only when it is a loss; a "connected" waits for the check's next round, at most its interval away.
  if (CheckNetworkHandler::IsConnectedOnDemand()) {
    const TaskSource<bool> found;
    const Lifetime listening;
    CheckNetworkHandler::OnConnectionFound.Subscribe(listening, [found] { found.SetResult(true); });
    CheckNetworkHandler::OnConnectionLost.Subscribe(listening, [found] { found.SetResult(false); });
    // The check records a loss once its listeners have heard of it.
    if (!co_await found.GetTask()) co_await Wait::NextFrame();
  }
  co_await Wait::Until(CheckNetworkHandler::IsConnectedOnDemand);
  ULog::Log("user appears to be online again, proceeding");
  co_await Retry(tcs, true);
}

Task<> DashboardManager::Retry(ConfigSource tcs, bool allowRetryHandler) {
  const auto handler = allowRetryHandler ? RecoveryHandler() : UserDataManager::UserRewardConfigExceptionHandler();
  const auto retried = co_await _userDataManager->GetUserRewardConfig(true, handler).Settled();
  if (retried.Succeeded()) {
    Finish(tcs, retried.Result());
  } else {
    Fail(tcs, retried.Failure());
  }
}

Task<> DashboardManager::Logout(ConfigSource tcs, bool finish) {
  const auto switched = co_await Auth::User().SwitchToLimitedAccountAsync().Settled();
  if (!switched.Succeeded()) {
    // Or the fetch would wait for ever; this way the setup fails, and the player is asked again.
    Fail(tcs, switched.Failure());
    co_return;
  }
  if (finish) Finish(tcs, nullptr);
}

Alert DashboardManager::LoadFailedAlert(Alert::Action retry, Alert::Action logOut) {
  if (Auth::User().IsLimitedAccount()) {
    return Alert(kLoadFailedTitle, kGuestLoadFailedMessage, false)
        .SetPositiveButton("Retry", std::move(retry))
        .SetNegativeButton("Quit", {Owner::App(), AppUtil::ExitGame});
  }
  return Alert(kLoadFailedTitle, kSignedInLoadFailedMessage, false)
      .SetPositiveButton("Retry", std::move(retry))
      .SetNegativeButton("Log out", std::move(logOut));
}

void DashboardManager::OfferToRetryFirstLoad() {
  // A failure that no recovery answered, such as an answer that could not be read, or a setup that a refresh, an
  // update or an identity change started: without this the player would wait behind the loading screen for ever. A
  // setup still under way may yet lift it, and says so itself if it fails too.
  if (!FirstLoad || _runningSetups > 0 || _firstLoadAlert || !Application::IsPlaying()) return;
  _firstLoadAlert = LoadFailedAlert({this, [this] { RetryFirstLoad(); }}, {this, [this] { LogOutFromFirstLoad(); }});
  ShowOwnAlert(*_firstLoadAlert);
}

void DashboardManager::WithdrawFirstLoadOffer() {
  if (const auto offer = std::exchange(_firstLoadAlert, std::nullopt)) offer->Dismiss();
}

Task<> DashboardManager::RetryFirstLoad() {
  _firstLoadAlert.reset();
  // One that began meanwhile is already trying, and offers again if it fails.
  if (_runningSetups > 0) co_return;
  const Task<> setup = co_await SetupUI().Settled();
  if (!setup.Succeeded()) ULog::Log(setup.Failure(), "DashboardManager:RetryFirstLoad");
}

Task<> DashboardManager::LogOutFromFirstLoad() {
  _firstLoadAlert.reset();
  const auto switched = co_await Auth::User().SwitchToLimitedAccountAsync().Settled();
  if (!switched.Succeeded()) {
    ULog::Log(switched.Failure(), "DashboardManager:LogOutFromFirstLoad");
    OfferToRetryFirstLoad();
    co_return;
  }
  // The identity change has set the screen up for the guest, and offers again if that failed; without one, nothing
  // would.
  if (FirstLoad && _runningSetups == 0 && !_firstLoadAlert) co_await RetryFirstLoad();
}

void DashboardManager::ShowOwnAlert(Alert alert) {
  const int id = ++_lastOwnAlertId;
  // By its number, as the alert itself would keep itself alive through its own callback.
  alert.SetOnDismiss(this, [this, id, onDismiss = alert.OnDismiss()] {
    std::erase_if(_ownAlerts, [id](const auto& own) { return own.first == id; });
    onDismiss();
  });
  _ownAlerts.emplace_back(id, alert);
  alert.Show();
}

void DashboardManager::Finish(const ConfigSource& tcs, const std::shared_ptr<UserRewardConfig>& config) {
  std::erase_if(_openRecoveries, [&](const ConfigSource& open) { return open.GetTask() == tcs.GetTask(); });
  tcs.SetResult(config);
}

void DashboardManager::Fail(const ConfigSource& tcs, const std::exception_ptr& error) {
  std::erase_if(_openRecoveries, [&](const ConfigSource& open) { return open.GetTask() == tcs.GetTask(); });
  tcs.SetError(error);
}
