/*
 * Opens the notification centre for a tapped notification and waits until it is closed again.
 * `HandleAction` puts up an overlay, waits for the backend, runs `OpenAndWaitForClose` and
 * afterwards updates the reward configuration. `OpenAndWaitForClose` waits for the user data, the
 * loading and a moment when the centre can open, then races the centre's load against a timeout
 * and an early close. Both share the overlay: the inner step drops it once opening is possible,
 * the outer one at its end, for runs that failed earlier.
 */
#include "messaging/push_actions/OpenNotificationCenterHandler.h"

#include <optional>

#include "backend/startup/BackendManager.h"
#include "data/user_data/UserDataManager.h"
#include "engine/Application.h"
#include "engine/core/Console.h"
#include "engine/tasks/TaskSource.h"
#include "engine/tasks/Tasks.h"
#include "engine/tasks/Wait.h"
#include "framework/logging/ULog.h"
#include "framework/scenes/SceneChecker.h"
#include "game/lifecycle/PlatformGameManager.h"
#include "messaging/notification_center/NotificationCenterConfig.h"
#include "messaging/notification_center/NotificationCenterManager.h"
#include "messaging/notification_center/NotificationCenterPopups.h"
#include "shell/boot/LoadingHandler.h"

namespace {

constexpr auto kPrefix = "OpenNotificationCenterHandler: ";

NotificationCenterManager::QueryParameters QueryOf(const LaunchData::Payload& payload) {
  NotificationCenterManager::QueryParameters query;
  for (const auto& [key, value] : payload) query.append({key, value});
  return query;
}

// A missing "mid" gives nothing, while one with an empty value gives an empty string, which still
// counts as a popup message in `OpenAndWaitForClose`.
std::optional<QString> MidOf(const LaunchData::Payload& payload) {
  const auto mid = payload.find("mid");
  if (mid == payload.end()) return std::nullopt;
  return mid->second;
}

void ResumeGame() {
  // Touches only a game that is in `Pause`; in another state, or without a manager, nothing
  // happens.
  if (PlatformGameManager::Instance() && PlatformGameManager::GameStatus() == PlatformGameState::Pause) {
    PlatformGameManager::Instance()->GamePlaying();
  }
}

}  // namespace

const ULogPrefixer& OpenNotificationCenterHandler::Log() {
  static const ULogPrefixer log = ULogPrefixer::Get("OpenNotificationCenterHandler");
  return log;
}

bool OpenNotificationCenterHandler::InGame() {
  return SceneChecker::IsInGameScene();
}

bool OpenNotificationCenterHandler::CanOpen() {
  // A game scene is enough by itself, even while `CanPopUp` says no.
  return NotificationCenterPopups::CanPopUp() || InGame();
}

Task<bool> OpenNotificationCenterHandler::HandleAction(NotificationEventData data, EventArgsPtr) {
  // Kept over scene loads: the push may arrive while the first scene is still on its way.
  const auto overlay = std::make_shared<Overlay>(std::in_place, true);
  co_await BackendManager::WaitForReadyAsync({}, true);
  // Settled, so that a failed opening is logged and the reward configuration is still updated.
  const auto opened = co_await OpenAndWaitForClose(std::move(data), overlay).Settled();
  if (opened.Failed()) ULog::Log(opened.Failure(), "OpenNotificationCenter:Handle", false, true);
  // Kept until the overlay is down and thrown only then, so that a failed update does not leave by
  // a path that skips the reset.
  std::exception_ptr refreshFailure;
  if (UserDataManager* userData = UserDataManager::Instance()) {
    const auto refreshed = co_await userData->UpdateUserRewardConfig(true).Settled();
    if (refreshed.Failed()) refreshFailure = refreshed.Failure();
  }
  overlay->reset();
  if (refreshFailure) std::rethrow_exception(refreshFailure);
  co_return true;
}

Task<> OpenNotificationCenterHandler::OpenAndWaitForClose(NotificationEventData data,
                                                          std::shared_ptr<Overlay> overlay) {
  co_await Wait::Until([] { return UserDataManager::IsCreated(); });
  // A run that did not start in the boot scene does not wait for a first load.
  co_await Wait::Until([] { return LoadingHandler::HasFinishedFirstLoad() || !LoadingHandler::StartedInBootScene(); });
  if (SceneChecker::IsLoading()) co_await Wait::Until([] { return !SceneChecker::IsLoading(); });

  // The scene's own centre when it has one; the configuration's template only otherwise.
  QPointer<NotificationCenterManager> centre = NotificationCenterConfig::FindOrCreate();
  // Raised by a listener that may run after this run has moved on, so the source is shared with it.
  const TaskSource<> closedWhileBusy;
  const CancellationSource listening;
  // Subscribed before the waits below, so that a close during them is not missed: the source stays
  // finished, and `WhenAny` then has a finished task from the start.
  centre->Closed.Subscribe(Owner(listening.Token()), [closedWhileBusy] { closedWhileBusy.SetResult(); });

  const std::optional<QString> mid = MidOf(data.GetPayload());
  if (mid) NotificationCenterPopups::PushNotificationPopupAvailable = true;
  Console::Log(QString(kPrefix) + "popup message found with id " + mid.value_or(QString()));

  co_await Wait::Until([] { return CanOpen(); });
  overlay->reset();
  // The wait above may outlast the centre. The throw ends up in the log of `HandleAction`, which
  // then goes on to the reward update.
  if (!IsLive(centre)) throw std::runtime_error("the notification centre went before it could open");

  // Read once, so that the scale, the pause and the final wait agree even if the scene changes in
  // between.
  const bool inGame = InGame();
  const Task<Command> open = centre->OpenWithoutAnimation(QueryOf(data.GetPayload()), mid, inGame ? kInGameScale : 1.0,
                                                          !inGame, QString(kPushPagePath));
  // The game pauses as soon as the load has been started, not when the centre shows; the abort
  // below undoes it through `ResumeGame`.
  if (inGame && PlatformGameManager::Instance()) PlatformGameManager::Instance()->GamePause();
  const Task<> timeout = Tasks::Delay(kOPEN_TIMEOUT_MS / 1000.0);
  co_await Tasks::WhenAny(open, timeout, closedWhileBusy.GetTask());

  // A centre destroyed meanwhile counts as closed: there is nothing left to show or to wait for.
  if (closedWhileBusy.GetTask().IsFinished() || !IsLive(centre)) {
    listening.Cancel();
    Console::Log(QString(kPrefix) + "notification center was closed while busy, aborting open");
    if (inGame) {
      ResumeGame();
    } else {
      if (NotificationCenterPopups* popups = NotificationCenterPopups::Instance()) {
        popups->CheckForMessagesFireAndForget(false);
      }
    }
    co_return;
  }
  listening.Cancel();
  // False for a load that failed and also for one still running when the timeout won the race.
  if (open.Succeeded()) {
    Console::Log(QString(kPrefix) + "notification center loaded, opening");
    Command show = open.Result();
    show.Execute();
  } else {
    Console::Log(QString(kPrefix) + "notification center failed to load, aborting open");
    if (Application::IsPlaying()) Log().LogError("timed out waiting for notification center to load");
  }
  if (NotificationCenterPopups* popups = NotificationCenterPopups::Instance()) {
    // Awaited after a failed load as well; `HandleAction` moves on to the reward update only when
    // this wait is over.
    co_await popups->WaitForPopupClose(nullptr, centre, !inGame, inGame);
  }
}

#include "moc_OpenNotificationCenterHandler.cpp"
