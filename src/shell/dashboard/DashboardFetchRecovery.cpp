// How the dashboard recovers when its fetch of the reward configuration fails: it waits for the network, signs an
// expired user out, tries again for a changed user, or asks the player.
#include "backend/auth/IProxyUser.h"
#include "backend/startup/BackendUtil.h"
#include "engine/Application.h"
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
  // The check may not have noticed the loss yet and still call the player connected: only a check made after this
  // failure can tell that the connection is back, and retrying before it would only fail again, frame after frame.
  const TaskSource<> found;
  const Lifetime listening;
  CheckNetworkHandler::OnConnectionFound.Subscribe(listening, [found] { found.SetResult(); });
  CheckNetworkHandler::EnsureCreated();
  co_await found.GetTask();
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
  co_await Auth::User().SwitchToLimitedAccountAsync();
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

Task<bool> DashboardManager::AskToRetryFirstSetup() {
  // A failure that no recovery saw, such as an answer that could not be read: without this the player would wait
  // behind the loading screen for ever.
  const TaskSource<bool> answer;
  ShowOwnAlert(
      LoadFailedAlert({this, [answer] { answer.SetResult(true); }}, {this, [answer] {
                                                                       answer.SetResult(false);
                                                                       // The identity change that follows sets the
                                                                       // screen up for the guest.
                                                                       Auth::User().SwitchToLimitedAccountAsync();
                                                                     }}));
  co_return co_await answer.GetTask();
}

void DashboardManager::ShowOwnAlert(const Alert& alert) {
  _ownAlerts.push_back(alert);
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
