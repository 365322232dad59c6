/*
 * Runs the follow-for-reward feature on the dashboard. A reward configuration drives it: a check
 * for media picks the network on offer and fills the follow button, whose press opens an alert and
 * then the page, while the follow is reported to the server. A later configuration that announces
 * a granted reward opens the reward window, and its button acknowledges the reward and starts the
 * count of the points. The steps share `_currentNetwork`, `_userReward` and the two ends of the
 * count. `Reset` clears the offer, so whatever needs the network has to read it first.
 */
#include "messaging/follow/FollowButtonManager.h"

#include <QLocale>
#include <QScopeGuard>

#include <cmath>
#include <limits>

#include "backend/auth/Auth.h"
#include "backend/functions/CloudFunctions.h"
#include "data/config/AppSettings.h"
#include "data/user_data/UserDataManager.h"
#include "engine/Application.h"
#include "engine/core/Console.h"
#include "engine/scene/SceneObject.h"
#include "engine/storage/Preferences.h"
#include "engine/tasks/Tasks.h"
#include "engine/time/Time.h"
#include "framework/helpers/Formatting.h"
#include "framework/logging/DebugLogPrefixer.h"
#include "framework/logging/ULog.h"
#include "framework/tasks/TaskExtensions.h"
#include "messaging/links/DeepLinkInfo.h"
#include "messaging/notification_center/SafeUrlOpening.h"
#include "shell/alerts/Alert.h"

namespace {

constexpr auto kPrefix = "FollowButtonManager: ";
/// The separator of the lines that the feature has always written with blanks around it.
constexpr auto kSpacedPrefix = "FollowButtonManager : ";

void Log(const QString& line) {
  ULog::Log(kPrefix + line);
}

// Goes to the console, where `Log` goes through `ULog`.
void Say(const QString& line) {
  Console::Log(kPrefix + line);
}

void SaySpaced(const QString& line) {
  Console::Log(kSpacedPrefix + line);
}

void SetText(QQuickItem* item, const QString& text) {
  if (item) item->setProperty("text", text);
}

// A name that the server left out reads as empty, so callers need one test for both.
QString ServerName(const std::optional<QString>& name) {
  return name.value_or(QString());
}

}  // namespace

// Needs both a network's name and an amount other than 0.
bool FollowButtonManager::HasRewardToAnnounce(const UserRewardConfig& config) {
  return !ServerName(config.NotifyRewardFollowNetwork()).isEmpty() && config.NotifyRewardFollowZorvoReward() != 0;
}

// Only the first letter stays large, by the rules of the default locale: "NETWORK" gives
// "Network". An empty name stays empty.
QString FollowButtonManager::FormatNetworkName(const QString& network) {
  if (network.isEmpty()) return network;
  const QLocale culture;
  const QString lower = culture.toLower(network);
  return culture.toUpper(lower.left(1)) + lower.mid(1);
}

// The list holds `QPointer`s, not plain pointers, so QML needs these four functions to reach it.
// An entry whose object has been destroyed reads as null and still counts in the size.
QQmlListProperty<FollowButtonManager::Media> FollowButtonManager::MediasList() {
  return {this,
          &medias,
          [](QQmlListProperty<Media>* list, Media* media) {
            static_cast<QList<QPointer<Media>>*>(list->data)->append(media);
          },
          [](QQmlListProperty<Media>* list) { return static_cast<QList<QPointer<Media>>*>(list->data)->size(); },
          [](QQmlListProperty<Media>* list, qsizetype index) {
            return static_cast<QList<QPointer<Media>>*>(list->data)->at(index).data();
          },
          [](QQmlListProperty<Media>* list) { static_cast<QList<QPointer<Media>>*>(list->data)->clear(); }};
}

void FollowButtonManager::OnCreate() {
  SingleInstance::OnCreate();
  Reset();
}

void FollowButtonManager::OnEnable() {
  Auth::IdentityChangedImmediate(WhileEnabled(), [this](Auth::IProxyUser& user) { OnUserIdentityChanged(user); });
}

// The listening that `CallUserFollowed` began has a callback that holds `this`, so it is renewed
// before the base class takes the instance down.
void FollowButtonManager::OnDestroy() {
  _unlockListening.Renew();
  SingleInstance::OnDestroy();
}

// The coroutines ask this again after a wait, since the manager may have been destroyed or the app
// may have stopped playing meanwhile.
bool FollowButtonManager::IsStopped() const {
  return IsDestroyed() || !Application::IsPlaying();
}

// Null when the list doesn't know the network. With duplicates, `last` picks the final entry, as
// the reward's title does, and otherwise the first one wins, as for the button. The pointer is a
// plain one into the scene, so copy what is needed before the next `co_await`.
const FollowButtonManager::Media* FollowButtonManager::MediaOf(const QString& network, bool last) const {
  const Media* found = nullptr;
  for (const auto& media : medias) {
    if (!media || media->networkName != network) continue;
    found = media.data();
    if (!last) break;
  }
  return found;
}

// Throws when there is no user data manager. The wait is tied to the destroy token, and callers
// still test the result for null.
Task<std::shared_ptr<UserRewardConfig>> FollowButtonManager::FetchConfig(bool force) {
  auto* users = UserDataManager::Instance();
  if (!users) throw InvalidOperationError("there is no user data manager");
  co_return co_await Tasks::UnlessCancelled(users->GetUserRewardConfig(force), DestroyToken());
}

// Takes the button and the reward window away and forgets the offered network. It also clears
// `_showReward`, so a reward can't be announced until the app gains focus again.
void FollowButtonManager::Reset() {
  if (IsStopped()) return;
  if (followButton) SceneObject::SetActive(followButton->Item(), false);
  SetRewardWindowVisible(false);
  // Has to follow the call above, which sets this flag even when it hides the window.
  _rewardShown = false;
  _currentNetwork = {};
  _showReward = false;
}

void FollowButtonManager::SetUpPoints(std::shared_ptr<UserRewardConfig> userReward) {
  TaskExtensions::FireAndForget(SetUpPointsAsync(std::move(userReward)));
}

// Takes the configuration given, else the cached one, else fetches one. For an announced reward it
// puts up the busy overlay and sets both ends of the count, but doesn't start it:
// `_pointsChanging` is set only when the reward is acknowledged.
Task<> FollowButtonManager::SetUpPointsAsync(std::shared_ptr<UserRewardConfig> userReward) {
  if (IsStopped()) co_return;
  SaySpaced("Setting Up Dashboard points");
  auto* users = UserDataManager::Instance();
  std::shared_ptr<UserRewardConfig> config = userReward;
  if (!config && users) config = users->GetUserRewardConfigCachedValue();
  if (!config) config = co_await FetchConfig(false);
  _userReward = config;
  // A reward window that opened during the fetch has set `_rewardShown`, and its overlay and
  // numbers must not be disturbed.
  if (IsStopped() || !config || !HasRewardToAnnounce(*config) || _rewardShown) co_return;
  SetLoadScreenVisible(true);
  InitialNumber = _currentNumber;
  _desiredNumber = config->ZorvoPoints();
  Say("CurrentNumber = " + QString::number(_currentNumber));
}

void FollowButtonManager::CheckForReward(std::shared_ptr<UserRewardConfig> userReward) {
  TaskExtensions::FireAndForget(CheckForRewardAsync(std::move(userReward)));
}

// Opens the reward window when the configuration announces a reward and the app has gained focus
// since the last `Reset`. A window that is already open is left alone.
Task<> FollowButtonManager::CheckForRewardAsync(std::shared_ptr<UserRewardConfig> userReward) {
  if (IsStopped() || RewardWindowVisible()) co_return;
  SaySpaced("Checking for Reward");
  if (!userReward) userReward = co_await FetchConfig(false);
  _userReward = userReward;
  if (IsStopped() || !userReward) co_return;
  if (!HasRewardToAnnounce(*userReward) || !_showReward) {
    Log("Reward not found");
    // The set-up of the points may have put the overlay up for this reward, so it has to come down
    // here as well.
    co_return SetLoadScreenVisible(false);
  }
  Say("Reward found");
  HideAlertWindow("Delete open alert window during follow reward");
  if (rewardButton) {
    // The window is used for one reward after another; an old listener left here would acknowledge
    // twice on one press.
    rewardButton->Clicked.Clear();
    rewardButton->Clicked.Subscribe(this, [this] { TaskExtensions::FireAndForget(AcknowledgeReward()); });
  }
  const QString announced = ServerName(userReward->NotifyRewardFollowNetwork());
  // For a network that the list doesn't know, the title keeps the text it has and the reward is
  // shown all the same.
  if (const Media* media = MediaOf(announced, true)) {
    SetText(rewardTitle, media->allowFollow ? "Thanks for following us!" : "Thanks for visiting our page!");
  }
  SetLoadScreenVisible(false);
  // The amount that was granted: the offer's field already names the next network's reward, if any.
  SetText(rewardAmount, QString::number(userReward->NotifyRewardFollowZorvoReward()));
  // The count runs from the balance that the dashboard shows now, also when the set-up announced the reward before
  // its points were set up.
  InitialNumber = _currentNumber;
  // With 300 points shown and 350 in the configuration, the count will run from 300 to 350.
  _desiredNumber = userReward->ZorvoPoints();
  SetRewardWindowVisible(true);
}

void FollowButtonManager::CheckForMedia(std::shared_ptr<UserRewardConfig> userReward) {
  TaskExtensions::FireAndForget(CheckForMediaAsync(std::move(userReward)));
}

// Replaces the button on offer with one for the configuration's follow network. No network, or one
// missing from the list, leaves the dashboard without a button.
Task<> FollowButtonManager::CheckForMediaAsync(std::shared_ptr<UserRewardConfig> userReward) {
  if (IsStopped()) co_return;
  if (RewardWindowVisible()) {
    Console::Warning(kPrefix + QString("CheckForMedia called while reward window is open, ignoring"));
    co_return;
  }
  ULog::Log(kSpacedPrefix + QString("Checking for Media"));
  if (QQuickItem* item = Item(); item && item->parentItem()) {
    const QList<QQuickItem*> siblings = item->parentItem()->childItems();
    // The last sibling is drawn on top among items of equal `z`, so this brings the manager's item
    // to the front. An item can't be stacked after itself, hence the test.
    if (siblings.last() != item) item->stackAfter(siblings.last());
  }
  // `OnUserIdentityChanged` compares with this, so a repeated report of the same signed-in user
  // doesn't take the new button away.
  _userSnapshot = Auth::User().Snapshot();
  std::shared_ptr<UserRewardConfig> config = std::move(userReward);
  if (!config) config = co_await FetchConfig(false);
  _userReward = config;
  if (IsStopped() || _checkMedia || !config) co_return;
  _checkMedia = true;
  // Comes before the network is looked up, so the early returns below leave no button of an
  // earlier offer behind.
  Reset();
  SaySpaced("Reset()");
  HideAlertWindow("Delete open alert window during media swap");
  const QString network = ServerName(config->FollowNetwork());
  if (network.isEmpty()) {
    Log("No Follow Networks");
    _checkMedia = false;
    co_return;
  }
  const Media* media = MediaOf(network, false);
  if (!media) {
    ULog::LogError(kPrefix + QString("Media Network is unsupported: ") + network);
    _checkMedia = false;
    co_return;
  }
  Log("Media Network is found: " + network);
  // The media's fields are handed over here, and the later steps read `_currentNetwork` in place
  // of the scene's list.
  _currentNetwork =
      FollowNetwork(network, config->FollowZorvoReward(), media->icon, media->url, media->color, media->allowFollow);
  Initialize();
}

// Ends the check that `CheckForMediaAsync` marked as running, even when the scene has no button to
// fill.
void FollowButtonManager::Initialize() {
  _checkMedia = false;
  Say("Creating Follow button");
  if (!followButton) return;
  SceneObject::SetActive(followButton->Item(), true);
  const FollowNetwork& network = _currentNetwork;
  if (network.AllowFollow()) {
    followButton->CreateFollowButton(network.RewardAmount(), network.Icon(), network.Url(), network.Color());
    Log("Creating follow button for: " + network.Network());
  } else {
    // The longer overload puts the network's name where the follow text stood; the shorter one
    // above restores that text.
    followButton->CreateFollowButton(network.RewardAmount(), network.Icon(), network.Url(), network.Color(),
                                     FormatNetworkName(network.Network()));
    Log("Creating follow button for: " + network.Network() + " (no follow us text");
  }
}

// Fills and opens the alert that asks before the app is left. Nothing is reported or opened until
// its button is pressed.
void FollowButtonManager::PopUpMessage(const QString& url) {
  Say("PopUpMessage()");
  // The latest configuration has the say over the amount; the one stored with the offer serves
  // only when there is none.
  const int amount = _userReward ? _userReward->FollowZorvoReward() : _currentNetwork.RewardAmount();
  if (alertIcon) alertIcon->setProperty("name", _currentNetwork.Icon());
  if (alertFill) alertFill->setProperty("color", _currentNetwork.Color());
  SetText(alertAmount, QString::number(amount));
  const QString name = FormatNetworkName(_currentNetwork.Network());
  if (_currentNetwork.AllowFollow()) {
    SetText(alertMessage, "You are about to leave the app to follow us on " + name + ". Do you still want to proceed?");
    SetText(alertBanner, "Follow Us!");
  } else {
    SetText(alertMessage,
            "You are about to leave the app to visit our " + name + " page. Do you still want to proceed?");
    SetText(alertBanner, "");
  }
  if (alertOpenButton) {
    // The alert serves each offer in turn, so the previous page's listener must go or one press
    // would open both.
    alertOpenButton->Clicked.Clear();
    alertOpenButton->Clicked.Subscribe(this, [this, url] { OpenFollowPage(url); });
  }
  SceneObject::SetActive(alertWindow, true);
}

void FollowButtonManager::OpenFollowPage(const QString& url) {
  const int points = _userReward ? _userReward->ZorvoPoints() : 0;
  // Read before `CallUserFollowed` starts, because its `Reset` empties `_currentNetwork`.
  const QString network = _userReward ? ServerName(_userReward->FollowNetwork()) : _currentNetwork.Network();
  // Fixes the start of the later count at the balance before the reward. With 300 points now and a
  // reward of 50, the next configuration holds 350 and the count covers just those 50.
  _currentNumber = points;
  Preferences::SetInt(kCurrentPointsPref, points);
  TaskExtensions::FireAndForget(CallUserFollowed());
  ULog::LogEvent(kFollowClickEvent, "generic_string_param", network);
  Log("User followed: " + network + "  Current points: " + QString::number(points));
  // The address comes from the app's own list, but is still held to what the app may open outside.
  const QString address = AppSettings::OnServer(QUrl(url)).toString();
  SafeUrlOpening::Open(address, DebugLogPrefixer::Get<FollowButtonManager>());
  Log("User opened url: " + DeepLinkInfo::HideSecretsIn(address));
}

// Reports the follow to the server, then refreshes the reward configuration. With no network on
// offer it returns before anything is sent or locked.
Task<> FollowButtonManager::CallUserFollowed() {
  Say("CallUserFollowed()");
  if (_currentNetwork.Network().isEmpty()) {
    Say("CallUserFollowed - currentNetwork is empty");
    co_return;
  }
  // Built before `Reset` below, which clears both values that go into it.
  auto request = std::make_shared<Json>(
      Json{{"followNetwork", _currentNetwork.Network()}, {"followZorvoReward", _currentNetwork.RewardAmount()}});
  _lockButton = true;
  Reset();
  HideAlertWindow({});
  Log("locked follow button from spawning");
  _userSnapshot = Auth::User().Snapshot();
  try {
    co_await Tasks::UnlessCancelled(CloudFunctions::CallHttpsFunctionAsync(UserFollowedFunc, request), DestroyToken());
    // Renewed first, so that repeated follows leave one listener and not several.
    _unlockListening.Renew();
    Auth::IdentityChanged().Subscribe(_unlockListening, [this](Auth::IProxyUser& user) { Unlock(user); });
    auto* users = UserDataManager::Instance();
    if (!users) throw InvalidOperationError("there is no user data manager");
    co_await Tasks::UnlessCancelled(users->UpdateUserRewardConfig(true), DestroyToken());
  } catch (const CancelledError&) {
    // The waits are tied to the destroy token, so a cancelled one calls for no failure alert.
    Console::Warning(kPrefix + QString("CallUserFollowed - operation cancelled"));
    co_return;
  } catch (const std::exception& error) {
    ULog::LogError(kSpacedPrefix + QString("ReceiveFollowReward() - Error - ") + error.what());
    if (!IsStopped()) ShowFollowFailure();
  }
}

void FollowButtonManager::ShowFollowFailure() {
  // The button stays locked: another identity or the next dashboard offers the follow again.
  Alert("Follow Reward Failed", "Oops..something went wrong on our end. Please try again.", true)
      .SetPositiveButton("Try Again")
      .Show();
}

// Tells the server that the reward was seen, fetches the new balance and starts the count. A
// failure on the way is logged, and the count then runs to the balance that was announced.
Task<> FollowButtonManager::AcknowledgeReward() {
  // The window closes as its button is pressed, so that the busy overlay, which never lies over it, can cover the wait.
  SetRewardWindowVisible(false);
  SetLoadScreenVisible(true);
  // However this ends. A manager that goes with its scene is not resumed, so the guard touches only the overlay.
  const auto busy = qScopeGuard([overlay = loadScreen] { SceneObject::SetActive(overlay, false); });
  // Held in a local, since another check can replace `_userReward` during the waits.
  const std::shared_ptr<UserRewardConfig> announcing = _userReward;
  const QString announced = announcing ? ServerName(announcing->NotifyRewardFollowNetwork()) : QString();
  std::shared_ptr<UserRewardConfig> updated;
  try {
    co_await Tasks::UnlessCancelled(
        CloudFunctions::CallHttpsFunctionAsync(UserNotifiedOfFollowRewardFunc,
                                               std::make_shared<Json>(Json{{"followNetwork", announced}})),
        DestroyToken());
    // Forced, as the configuration at hand is the one that still announces this reward.
    updated = co_await FetchConfig(true);
  } catch (const CancelledError&) {
    // Ends the coroutine without touching the points; the guard above still hides the overlay.
    throw;
  } catch (...) {
    // The points are the player's already; the server announces the reward again at a later set-up.
    ULog::Log(std::current_exception(), "FollowButtonManager:AcknowledgeReward");
  }
  if (IsStopped()) co_return;
  if (updated) _userReward = updated;
  // Without a fresh configuration, the one that announced the reward holds the balance that the server has.
  const std::shared_ptr<UserRewardConfig> balance = updated ? updated : announcing;
  if (!balance) co_return;
  Preferences::SetInt(kCurrentPointsPref, balance->ZorvoPoints());
  // The guard would do this only at the end, after the coins and the sound have started.
  SetLoadScreenVisible(false);
  if (coinAnimation) coinAnimation->Animate();
  if (rewardSound) rewardSound->PlaySound();
  Say("UpdateUserRewardConfig listener added");
  // `InitialNumber` stays as the check set it; `OnUpdate` moves the shown number from the next
  // update on.
  _desiredNumber = balance->ZorvoPoints();
  _pointsChanging = true;
  if (updated) {
    // With a count that began at 300 and a balance of 350, the line says 50. It is left out
    // without a fresh configuration.
    Log("User received reward for: " + announced +
        "  Earned points: " + QString::number(balance->ZorvoPoints() - InitialNumber));
  }
}

bool FollowButtonManager::RewardWindowVisible() const {
  return rewardWindow && SceneObject::IsActiveSelf(rewardWindow);
}

void FollowButtonManager::SetRewardWindowVisible(bool visible) {
  // Read before the change, so that the signal goes out only when the visibility really differs.
  const bool was = RewardWindowVisible();
  SceneObject::SetActive(rewardWindow, visible);
  _rewardShown = true;
  SetLoadScreenVisible(false);
  // The lock outlives the resets of the follow report and of the trip to the page; a shown reward ends it.
  if (visible) {
    _unlockListening.Renew();
    _lockButton = false;
  }
  if (was != visible) emit rewardWindowVisibleChanged();
}

// Hiding always goes through; showing is refused while the reward window is open, so that the
// overlay can't block its button.
void FollowButtonManager::SetLoadScreenVisible(bool visible) {
  if (visible && RewardWindowVisible()) {
    Console::Warning(kPrefix + QString("Tried to show load screen while reward window is visible; ignoring"));
    return;
  }
  SceneObject::SetActive(loadScreen, visible);
}

// Does nothing for an alert that is closed or not set. The reason is only for the log, and an
// empty one hides the alert silently.
void FollowButtonManager::HideAlertWindow(const QString& reason) {
  if (!alertWindow || !SceneObject::IsActiveSelf(alertWindow)) return;
  if (!reason.isEmpty()) Log(reason);
  SceneObject::SetActive(alertWindow, false);
}

// Listens for one change only: the renewal at the end drops the subscription that called it. Whose
// identity it is doesn't matter here.
void FollowButtonManager::Unlock(Auth::IProxyUser& /*newUser*/) {
  Log("follow button unlocked");
  _lockButton = false;
  _unlockListening.Renew();
}

// A sign-out or another user withdraws the offer and the lock, because both belong to the user in
// the snapshot.
void FollowButtonManager::OnUserIdentityChanged(Auth::IProxyUser& user) {
  if (user.IsSame(_userSnapshot) && user.IsAuthenticated()) return;
  if (_lockButton) {
    _unlockListening.Renew();
    _lockButton = false;
  }
  Reset();
}

// Leaving the app, as the trip to the page does, clears the dashboard of button, reward window and
// alert. Coming back only permits a reward; a new check has to show it.
void FollowButtonManager::OnApplicationFocus(bool hasFocus) {
  Say(hasFocus ? "True" : "False");
  if (hasFocus) {
    _showReward = true;
    return;
  }
  _showReward = false;
  Reset();
  HideAlertWindow({});
}

void FollowButtonManager::OnUpdate() {
  if (_pointsChanging) AdvancePoints();
}

// Moves the shown number by a share of the whole distance, so a large reward takes as long to
// count as a small one. With `AnimationTime` 1, an update delta of 0.1 and a count from 300 to
// 350, each step is 5 and ten steps do it.
void FollowButtonManager::AdvancePoints() {
  const double distance = std::abs(_desiredNumber - InitialNumber);
  // With no distance each step would be 0 and the count would never end, so that case jumps
  // straight to the target.
  if (std::abs(_currentNumber - _desiredNumber) > std::numeric_limits<float>::denorm_min() && distance > 0) {
    const double step = AnimationTime * Time::Delta() * distance;
    // The limits stop the last step at the target exactly, whichever way the count runs; the
    // update after it takes the other branch and ends the count.
    _currentNumber = _currentNumber < _desiredNumber ? std::min(_currentNumber + step, _desiredNumber)
                                                     : std::max(_currentNumber - step, _desiredNumber);
  } else {
    _currentNumber = _desiredNumber;
    _pointsChanging = false;
  }
  // The cast drops the fraction, so 349.9 still shows as 349 and the full balance appears only at
  // the end.
  SetText(NumPoints, Formatting::FormatZorvoPoints(static_cast<int>(_currentNumber)));
}
