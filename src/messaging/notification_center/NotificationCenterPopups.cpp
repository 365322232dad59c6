/*
 * Shows the player's popup messages one after another in the notification centre. A check takes
 * the messages from the reward configuration, waiting for one if need be, and for each message
 * starts OpenPopUpMessage and then waits in WaitForPopupClose until the overlay has hidden. Checks
 * may overlap, so they are counted, and a caller who wants to know the end leaves a debt that the
 * last one pays with AllPopUpsClosed.
 */
#include "messaging/notification_center/NotificationCenterPopups.h"

#include "backend/auth/Auth.h"
#include "backend/auth/IProxyUser.h"
#include "data/models/AnswerMap.h"
#include "data/models/UserRewardConfig.h"
#include "data/user_data/UserDataManager.h"
#include "engine/core/Console.h"
#include "engine/core/Errors.h"
#include "engine/tasks/TaskSource.h"
#include "engine/tasks/Tasks.h"
#include "engine/tasks/Wait.h"
#include "framework/logging/ULog.h"
#include "framework/scenes/SceneChecker.h"
#include "game/lifecycle/PlatformGameManager.h"
#include "messaging/notification_center/NotificationCenterConfig.h"
#include "messaging/notification_center/NotificationCenterManager.h"
#include "shell/boot/LoadingHandler.h"

namespace {

// The path before the message id: message 42 lies at "popup/42" below the centre's address.
constexpr auto kPopupPath = "popup";

/// Set by listeners that may run after the coroutine that reads it has gone.
using Flag = std::shared_ptr<bool>;

}  // namespace

std::optional<NotificationCenterPopups::PopUpMessage> NotificationCenterPopups::ReadMessage(const Json& entry) {
  if (!entry.is_object()) return std::nullopt;
  PopUpMessage message;
  if (const auto type = entry.find("type"); type != entry.end()) {
    // A type that is not text spoils the whole message, while a missing one only leaves the type
    // empty.
    if (!type->is_string()) return std::nullopt;
    message.MessageType = QString::fromStdString(type->get<std::string>());
  }
  // Any value that converts to a 32-bit integer names the message, as every answer's numbers do; missing counts as 0.
  try {
    message.MessageId = AnswerMap(entry).Lenient<int>("mid");
  } catch (const Error&) {
    return std::nullopt;
  }
  return message;
}

void NotificationCenterPopups::CheckForMessagesFireAndForget(bool invokeEvent) {
  // Not awaited: the check runs to its first wait and then returns here, so the question below
  // already sees what it has started.
  CheckForMessages(invokeEvent);
  // A caller that finds popups showing waits for the event, whichever check shows them.
  if (invokeEvent && PopUpDisplayed()) _allClosedOwed = true;
}

Task<> NotificationCenterPopups::ShowWaitingPopups() {
  CheckForMessagesFireAndForget(true);
  // Without popups no event would come, and waiting for it would never end.
  if (!PopUpDisplayed()) co_return;
  TaskSource<> closed;
  const CancellationSource listening;
  AllPopUpsClosed.Subscribe(Owner(listening.Token()), [closed] { closed.SetResult(); });
  co_await closed.GetTask();
  // Ends the subscription, which lives as long as its token.
  listening.Cancel();
}

Task<> NotificationCenterPopups::CheckForMessages(bool invokeEvent) {
  std::shared_ptr<UserRewardConfig> config = UserDataManager::Instance()->GetUserRewardConfigCachedValue();
  if (!config) {
    Console::Warning("NotificationCenterPopups: no user reward config yet; waiting for it");
    TaskSource<std::shared_ptr<UserRewardConfig>> next;
    const CancellationSource listening;
    UserDataManager::UserRewardConfigUpdated.Subscribe(
        Owner(listening.Token()),
        [next](std::shared_ptr<UserRewardConfig> updated) { next.SetResult(std::move(updated)); });
    config = co_await next.GetTask();
    listening.Cancel();
    // The update may also bring a null configuration, and then there is nothing to check.
    if (!config) co_return;
    Console::Warning("NotificationCenterPopups: finished waiting for user reward config");
  }
  if (!config->HasPopupMessages()) co_return;
  Console::Log("NotificationCenterPopups: CheckForMessages()");
  // A copy: the configuration is replaced while the popups show.
  Json messages = config->PopupMessages();
  if (!messages.is_object()) {
    Console::Log("NotificationCenterPopups: CheckForMessages() => no messages");
    co_return;
  }
  ++_checksShowing;
  if (invokeEvent) _allClosedOwed = true;
  // The outcome is settled so that the count goes down after a failure too; otherwise popups would
  // seem to be showing for good.
  const auto shown = co_await ShowMessages(std::move(messages)).Settled();
  --_checksShowing;
  if (shown.Failed()) ULog::Log(shown.Failure(), "NotificationCenterPopups", false, true);
  // The debt is cleared as it is paid, so several callers get one event. A check that was not
  // asked for the event still pays what another one owes.
  if (!PopUpDisplayed() && std::exchange(_allClosedOwed, false)) AllPopUpsClosed.Raise();
}

Task<> NotificationCenterPopups::ShowMessages(Json messages) {
  // The messages are those of the player signed in when the check began; whoever signs in meanwhile sees none of them.
  const Auth::UserSnapshot owner = Auth::User().Snapshot();
  for (const auto& [key, entry] : messages.items()) {
    // Asked anew before each message. A change of player closes the centre, which ends the wait
    // below and brings the loop back here.
    if (!Auth::User().IsSame(&owner)) {
      ULog::Log("NotificationCenterPopups: the player changed; their other popup messages are not shown");
      co_return;
    }
    const auto message = ReadMessage(entry);
    if (!message) {
      ULog::LogWarning("NotificationCenterPopups: skipping a popup message that is not formatted correctly");
      continue;
    }
    // An entry without an id was read as 0 and is passed over quietly.
    if (message->MessageId < 1) continue;
    NotificationCenterManager* centre = NotificationCenterConfig::FindOrCreate();
    // Not awaited on purpose: the wait below has to be listening while the page still loads, or a
    // close during the load would go unnoticed and the wait would not end.
    OpenPopUpMessage(*message);
    co_await WaitForPopupClose(nullptr, centre, false, false);
    co_await Wait::NextFrame();
  }
}

Task<> NotificationCenterPopups::OpenPopUpMessage(PopUpMessage message) {
  // One opening at a time: a call made meanwhile returns without showing or queueing its message.
  if (_isOpeningPopupMessage) co_return;
  _isOpeningPopupMessage = true;
  const TaskSource<> closedWhileBusy;
  const CancellationSource listening;
  try {
    QPointer<NotificationCenterManager> centre = NotificationCenterConfig::FindOrCreate();
    centre->Closed.Subscribe(Owner(listening.Token()), [closedWhileBusy] { closedWhileBusy.SetResult(); });
    const QString mid = QString::number(message.MessageId);
    Console::Log("NotificationCenterPopups: popup message found with id " + mid);
    const NotificationCenterManager::QueryParameters query{
        {"action", "ncPopupDeepLink"}, {"mid", mid}, {"popupSeen", "true"}, {"type", message.MessageType}};
    const Task<Command> open = centre->OpenWithoutAnimation(query, mid, kPopupScale, false, QString(kPopupPath));
    // The limit is in milliseconds and the delay in seconds; dividing by 1000.0 keeps fractions,
    // so 2500 would give 2.5.
    const Task<> timeout = Tasks::Delay(kNC_POPUP_MESSAGE_TIMEOUT_MS / 1000.0);
    co_await Tasks::WhenAny(open, timeout, closedWhileBusy.GetTask());
    // Tested before the outcome of the opening, because a centre closed during the load can still
    // finish preparing, and its command would bring the overlay back.
    if (closedWhileBusy.GetTask().IsFinished() || !IsLive(centre)) {
      // The player or the page closed it first: there is nothing to show.
    } else if (open.Succeeded()) {
      ULog::Log("NotificationCenterPopups: popup message opened");
      Command show = open.Result();
      show.Execute();
    } else if (!open.IsFinished()) {
      ULog::LogWarning("NotificationCenterPopups: popup message timed out");
    }
  } catch (...) {
    ULog::Log(std::current_exception(), "NotificationCenterPopups", false, true);
  }
  listening.Cancel();
  // Reached after an exception too; a flag left set would block every later popup.
  _isOpeningPopupMessage = false;
}

Task<> NotificationCenterPopups::WaitForPopupClose(NotificationCenterConfig*, NotificationCenterManager* nc,
                                                   bool checkForMessages, bool unpauseGame) {
  ULog::Log("NotificationCenterPopups: WaitForPopupClose()");
  // The centre can be destroyed during the wait, so it is held weakly and tested again after it.
  QPointer<NotificationCenterManager> centre = nc;
  if (IsLive(centre)) {
    // The next popup waits until this one's overlay has hidden: opened while it hides, it would be hidden with it.
    const Flag closed = std::make_shared<bool>(false);
    const CancellationSource listening;
    centre->CloseFinished.Subscribe(Owner(listening.Token()), [closed] { *closed = true; });
    // The second condition ends the wait if the centre goes without having set the flag.
    co_await Wait::Until([closed, centre] { return *closed || !IsLive(centre); });
    listening.Cancel();
  }
  // Undoes the popup's layout: full size, the header back and the popup's close button gone.
  if (IsLive(centre)) centre->ConfigureUI(1, true, false);
  // Only a paused game is resumed; any other status is left alone.
  if (unpauseGame && PlatformGameManager::Instance() && PlatformGameManager::GameStatus() == PlatformGameState::Pause) {
    PlatformGameManager::Instance()->GamePlaying();
  }
  if (checkForMessages) CheckForMessagesFireAndForget(false);
}

void NotificationCenterPopups::OnEnable() {
  ListenWhileEnabled(LoadingHandler::OnLoadingScreenTransitionOut,
                     &NotificationCenterPopups::OnLoadingScreenTransitionOut);
}

void NotificationCenterPopups::OnDisable() {}

void NotificationCenterPopups::OnLoadingScreenTransitionOut(bool) {
  _readyToPopUp = true;
  // Outside the dashboard, or with a push popup available, this transition starts no check.
  if (!PushNotificationPopupAvailable && SceneChecker::IsInDashboard()) CheckForMessagesFireAndForget(false);
}

#include "moc_NotificationCenterPopups.cpp"
