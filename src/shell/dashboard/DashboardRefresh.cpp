// How the dashboard stays current after its first setup: configuration updates that change what it shows, identity
// changes, requests of other features, and each return to the dashboard view.
#include "backend/auth/IProxyUser.h"
#include "engine/core/Console.h"
#include "engine/core/Numbers.h"
#include "engine/core/Owner.h"
#include "engine/views/UIMessages.h"
#include "framework/logging/ULog.h"
#include "framework/tasks/TaskExtensions.h"
#include "framework/tasks/TaskUtil.h"
#include "shell/dashboard/DashboardManager.h"
#include "shell/play/PlayHandler.h"
#include "shell/rating/RateHandler.h"

namespace {

int StreakPointsOf(const UserRewardConfig& config) {
  return config.StreakConfig() ? config.StreakConfig()->Points() : 0;
}

const QuestConfig& QuestsOf(const UserRewardConfig& config) {
  return config.QuestConfig() ? *config.QuestConfig() : *QuestConfig::Empty();
}

}  // namespace

void DashboardManager::SubscribeEvents() {
  if (std::exchange(_hasSubscribed, true)) return;
  Console::Log("DashboardManager: Subscribed to events!");
  PlayHandler::OnDismissPopup.Subscribe(_subscriptions, this, &DashboardManager::ResetPlayButton);
  UIMessages::Received.Subscribe(_subscriptions, this, &DashboardManager::OnMessage);
  UserDataManager::UserRewardConfigUpdated.Subscribe(_subscriptions, this,
                                                     &DashboardManager::OnUserRewardConfigUpdated);
  Auth::IdentityChanged().Subscribe(_subscriptions, [this](Auth::IProxyUser&) { OnUserIdentityChanged(); });
}

void DashboardManager::UnsubscribeEvents() {
  _subscriptions.Renew();
}

bool DashboardManager::IsUnchanged(const UserRewardConfig* update, const UserRewardConfig* previous, bool isSameUser) {
  if (!update || !previous) return false;
  const bool bothHaveQuests = update->QuestConfig() && previous->QuestConfig();
  return update->PartyPower() == previous->PartyPower() && update->ZorvoPoints() == previous->ZorvoPoints() &&
         StreakPointsOf(*update) == StreakPointsOf(*previous) &&
         QuestConfig::AreQuestsEqual(&QuestsOf(*update), &QuestsOf(*previous)) &&
         !(bothHaveQuests && QuestConfig::HaveQuestsReset(*update->QuestConfig(), *previous->QuestConfig())) &&
         Approximately(update->Multiplier(), previous->Multiplier()) && isSameUser;
}

void DashboardManager::OnUserRewardConfigUpdated(const std::shared_ptr<UserRewardConfig>& update) {
  ULog::Log("DashboardManager: OnUserRewardConfigUpdated()");
  ShowAvatar(update.get());
  const bool isUnchanged = IsUnchanged(update.get(), _userRewardConfig.get(), Auth::User().IsSame(_userSnapshot));
  _userRewardConfig = update;
  _userSnapshot = Auth::User().Snapshot();
  // Also when no setup follows: the follow reward that an unchanged or a late update brings is announced.
  ShowFollowReward(update);
  // A setup under way shows the update only if it had not read the configuration yet.
  if (!isUnchanged && !_settingUpUI) SetupUIFireAndForget("DashboardManager:OnUserRewardConfigUpdated");
}

void DashboardManager::OnUserIdentityChanged() {
  _userRewardConfig.reset();
  Console::Log("user identity changed; clearing previous user reward config");
  SetupUIFireAndForget("DashboardManager:OnUserIdentityChanged");
}

void DashboardManager::RefreshUI(bool updateUrc) {
  TaskExtensions::FireAndForget(Refresh(updateUrc), "DashboardManager:RefreshUI");
}

void DashboardManager::SetupUIFireAndForget(const QString& source) {
  TaskExtensions::FireAndForget(SetupUI(), source);
}

Task<> DashboardManager::Refresh(bool updateUrc) {
  if (updateUrc) {
    const auto update = co_await _userDataManager->UpdateUserRewardConfig(true).Settled();
    if (update.Failed())
      ULog::LogError("DashboardManager: Error updating user reward config: " + MessageOf(update.Failure()));
  }
  co_await SetupUI();
}

void DashboardManager::OnMessage(const QString& message) {
  Console::Log("DashboardHandler: OnMessage(" + (message.isEmpty() ? "<null message or event name>" : message) + ")");
  if (message == kDashboardViewEvent) ReloadUserThenAskForRating();
}

Task<> DashboardManager::ReloadUserThenAskForRating() {
  // Without a connection every visit fails to reload; that is an outcome to note, not an uncaught error. The note is
  // the app's, because the dashboard may be gone before the reload ends.
  const Task<> reload = Auth::User().ReloadAsync();
  reload.OnFinished(Owner::App(), [](const Task<>& finished) {
    if (finished.Failed())
      ULog::LogError("DashboardManager: reloading the user failed: " + MessageOf(finished.Failure()));
  });
  co_await reload.Settled();
  RateHandler::PossiblyPromptForRating(RateHandler::RateContext::EnteredDashboard);
}

Task<> DashboardManager::WaitForUIConfiguredAsync(CancellationToken cancelToken, double delaySeconds) {
  if (!IsCreated()) throw InvalidOperationError("DashboardHandler is not created yet.");
  const TaskSource<bool> configured;
  const auto listening = std::make_shared<Lifetime>();
  OnUIConfigured.Subscribe(*listening, [configured, weak = std::weak_ptr(listening)] {
    configured.SetResult(true);
    if (const auto listener = weak.lock()) listener->Renew();
  });
  co_await TaskUtil::WithTimeout(Tasks::UnlessCancelled(configured.GetTask(), cancelToken), cancelToken, delaySeconds,
                                 [listening] {
                                   listening->Renew();
                                   Console::Error("it timed out, welp");
                                 });
}
