/*
 * Builds and runs the streak window from the reward configuration that UserDataManager has cached.
 * Setup starts the first build; later configuration updates pass the change check in
 * OnUserRewardConfigUpdated and reach CreateInterface, which takes a lock shared by all windows
 * and hands over to BuildFrom. Two flags, one for streak points and one for quests, decide whether
 * the player may leave; builds, taps, claims and the collection timer change them, and
 * UpdateWindowLockedState turns them into visible controls. Close takes what it still needs out of
 * the window before the command removes it.
 */
#include "engagement/streak_window/StreakWindow.h"

#include <QScopeGuard>

#include <algorithm>

#include "ads/mediator/AdMediator.h"
#include "backend/auth/Auth.h"
#include "backend/auth/IProxyUser.h"
#include "backend/crash_keys/CrashReportKeys.h"
#include "data/models/UserRewardConfig.h"
#include "data/user_data/UserDataManager.h"
#include "engagement/progression/ProgressionDisplay.h"
#include "engagement/progression/StreakInfoWindow.h"
#include "engagement/quests/QuestListDisplay.h"
#include "engagement/receptacles/PlayerPointRewardReceptacle.h"
#include "engagement/receptacles/StreakPointRewardReceptacle.h"
#include "engagement/streak_claim/ClaimButton.h"
#include "engagement/streak_claim/StreakPointClaimButton.h"
#include "engine/core/Text.h"
#include "engine/input/AbstractButton.h"
#include "engine/scene/Find.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneObject.h"
#include "engine/tasks/Wait.h"
#include "framework/channels/Command.h"
#include "framework/logging/ULog.h"
#include "framework/scenes/SceneChecker.h"
#include "framework/time/SimpleProfile.h"
#include "game/rewards/LevelRewardQuote.h"
#include "game/rewards/PointsAnimation.h"
#include "messaging/notification_center/NotificationCenterManager.h"
#include "shell/alerts/Alert.h"
#include "shell/navigation/CashOutFlow.h"
#include "shell/navigation/SignInFlow.h"
#include "ui/widgets/CountdownTimer.h"

namespace {

using RewardType = IndividualQuestConfig::RewardType;

QString TrueOrFalse(bool value) {
  return value ? "True" : "False";
}

// Null when the manager does not exist or has nothing cached. CreateInterface answers null with an
// alert, CatchUpQuests by hiding the spinner.
std::shared_ptr<UserRewardConfig> CachedRewardConfig() {
  const UserDataManager* data = UserDataManager::IsCreated() ? UserDataManager::Instance() : nullptr;
  return data ? data->GetUserRewardConfigCachedValue() : nullptr;
}

}  // namespace

const ULogPrefixer& StreakWindow::Log() {
  static const ULogPrefixer log = ULogPrefixer::Get("StreakWindow");
  return log;
}

// Outlives each window: Close writes what was seen, and the next window's SetupQuestList reads it
// as the earlier progress.
QuestProgressCache& StreakWindow::CachedProgressFromLastVisit() {
  static QuestProgressCache cache;
  return cache;
}

AsyncLock& StreakWindow::UiSetupSemaphore() {
  static AsyncLock semaphore;
  return semaphore;
}

// The command is checked before any state changes. Clearing both last configurations keeps the
// first build from being skipped as unchanged, and `true` lets that build set the locks.
void StreakWindow::Setup(std::shared_ptr<ICommand> closeCommand) {
  Item()->setObjectName(kWindowName);
  if (!closeCommand) throw ArgumentNullError("closeCommand");
  _closeWindowCommand = std::move(closeCommand);
  _lastUserRewardConfig.reset();
  _lastStreakConfig.reset();
  CreateInterface(true);
}

void StreakWindow::OnEnable() {
  ListenWhileEnabled(UserDataManager::UserRewardConfigUpdated, &StreakWindow::OnUserRewardConfigUpdated);
  ListenWhileEnabled(Auth::IdentityChanged(), &StreakWindow::OnUserIdentityChanged);
  ListenWhileEnabled(NotificationCenterManager::BecameVisible, &StreakWindow::OnNotificationCenterVisible);
  ListenWhileEnabled(CashOutFlow::Queued, &StreakWindow::Close);
  ListenWhileEnabled(SignInFlow::Queued, &StreakWindow::Close);
  // A build can reach its content inside `Setup`, before the loader activates the window, when all it shows was loaded
  // before: the window must not go back to its spinner then.
  if (ownAnimator && !_hasShownContent) ownAnimator->SetBool(kLoadingParameter, true);
  // No closing by button while the first build runs; the guard in CreateInterface turns the button
  // on again.
  if (closeButton) closeButton->SetInteractable(false);
  // Banners stay off while the window is enabled; OnDisable turns them back on.
  AdMediator::EnableBanners(false);
  CrashReportKeys::Set(CrashReportKeys::Key::StreakWindow, "open");
}

void StreakWindow::OnDisable() {
  AdMediator::EnableBanners(true);
}

Task<> StreakWindow::CreateInterface(bool isCreatingWindow) {
  // A build asked for while another runs is dropped: the running one reads the newest configuration anyway.
  if (UiSetupSemaphore().IsHeld()) co_return;
  // The slot is held until this coroutine returns, so CatchUpQuests and BuildFrom below both run
  // under it.
  const auto slot = co_await UiSetupSemaphore().Acquire(DestroyToken());
  // Runs on every way out from here, the early returns included. It holds its own guarded pointer
  // to the button, so it does not need the window to be alive.
  const auto reopenClose = qScopeGuard([close = closeButton] {
    if (close) close->SetInteractable(true);
  });

  const std::shared_ptr<UserRewardConfig> config = CachedRewardConfig();
  // The order matters: each test relies on the one before it having found a non-null pointer.
  const char* missing = !config                             ? "user reward config is null"
                        : !config->StreakConfig()           ? "StreakConfig is null"
                        : config->StreakConfig()->IsEmpty() ? "StreakConfig is empty"
                                                            : nullptr;
  if (missing) {
    Log().LogError(missing);
    SomethingWentWrongCloseWindow();
    co_return;
  }
  // Skips the build when the streak equals the one last built, with a missing streak compared as
  // the empty one. Quests are not compared here: with an unchanged streak, they are set up again
  // only if their countdown left a refresh pending.
  if (_lastUserRewardConfig &&
      StreakConfig::Equals(_lastStreakConfig ? _lastStreakConfig.get() : StreakConfig::Empty().get(),
                           config->StreakConfig().get())) {
    Log().Log("No visible change in streak config; skipping ui update");
    if (_questRefreshPending) co_await CatchUpQuests();
    co_return;
  }

  _lastUserRewardConfig = config;
  _lastStreakConfig = config->StreakConfig();
  // A failure to cancel is only logged, and the build goes on.
  try {
    CancelPendingAnimations();
  } catch (...) {
    Log().Log(std::current_exception(), "CreateInterface: failed to cancel pending animations", false, true);
  }

  try {
    const auto stopwatch = SimpleProfile::Create("StreakWindow.CreateInterface", Log());
    co_await BuildFrom(config, isCreatingWindow);
  } catch (const CancelledError& cancelled) {
    // Cancellation ends the build quietly; any other failure also shows the alert that closes the
    // window.
    Log().LogWarning("Task canceled: " + cancelled.Message());
  } catch (...) {
    Log().Log(std::current_exception(), "Initialize", false, true);
    SomethingWentWrongCloseWindow();
  }
}

Task<> StreakWindow::BuildFrom(std::shared_ptr<UserRewardConfig> config, bool isCreatingWindow) {
  if (ownCanvas) ownCanvas->ensurePolished();
  _streakConfig = config->StreakConfig();
  _questConfig = config->QuestConfig();
  // Remembers for whom the window was built, so that OnUserRewardConfigUpdated rebuilds for
  // another player even when streak and quests are equal.
  _userSnapshot = Auth::User().Snapshot();

  if (collectionDayTimer) collectionDayTimer->SetEndTime(_streakConfig->NextRedeemableTimeUtc(), true);
  if (questResetTimer && _questConfig) questResetTimer->SetEndTime(_questConfig->NextResetTimeUtc(), true);
  if (playerPointRewardReceptacle) playerPointRewardReceptacle->SetZorvoPoints(config->ZorvoPoints());
  if (streakPointRewardReceptacle) streakPointRewardReceptacle->SetStreakPoints(_streakConfig->Points());
  if (claimButton) claimButton->SetClaimable(_streakConfig->CanRedeem());

  // Both setups are started before either is awaited, so they run side by side, and the spinner
  // goes off only after both have ended.
  const Task<> progression = progressionDisplay ? progressionDisplay->SetupAsync(_streakConfig) : Tasks::Completed();
  const Task<> quests = SetupQuestList(_questConfig, isCreatingWindow);
  co_await progression;
  co_await quests;

  if (questListDisplay) questListDisplay->SetAllowedToEnterGame(!_streakConfig->CanRedeem());
  if (ownAnimator) ownAnimator->SetBool(kLoadingParameter, false);
  _hasShownContent = true;
  // When everything above finished inside Setup, this wait lets the loader activate the window
  // first. The locks, the visibility event and a possible Close then come after OnEnable.
  co_await Wait::NextFrame();

  // Not awaited: the build goes on while the two seconds pass.
  if (SceneChecker::IsInGameScene()) WaitAndHidePointsAnimationElements();
  // Only the build that creates the window may lock the player in. A rebuild passes false and can
  // only release a lock.
  UpdateStreakPointLock(isCreatingWindow);
  UpdateQuestLock(isCreatingWindow);
  VisibilityChanged.Raise(true);
  // OnNotificationCenterVisible hears only of a centre that opens while the window listens; this
  // catches one that was open already. Listeners of VisibilityChanged then get true followed by
  // false.
  if (NotificationCenterManager::IsCreated() && NotificationCenterManager::Instance()->IsNotificationCenterVisible()) {
    Log().LogWarning("NC visible; closing streak window immediately");
    Close();
  }
}

Task<> StreakWindow::SetupQuestList(std::shared_ptr<const QuestConfig> quests, bool isCreatingWindow) {
  if (!questListDisplay) co_return;
  // The list keeps these callbacks, so they check a guarded pointer instead of relying on `this`.
  // The last one reads only the static cache and needs no window.
  const QPointer<StreakWindow> self(this);
  co_await questListDisplay->SetupAsync(
      std::move(quests),
      [self] {
        if (self) self->Close();
      },
      isCreatingWindow,
      [self](const Quest& quest) {
        if (self) self->OnQuestClaimAttempt(quest);
      },
      [self](QuestRewardDisplay* reward, const QuestCompleteResult& result) {
        if (self) self->OnQuestClaimed(reward, result);
      },
      [](const Quest& quest) { return CachedProgressFromLastVisit().GetPreviouslySeenProgress(quest); });
  // The list hides its spinner whenever a setup ends.
  _questRefreshPending = false;
}

// The caller must hold the build slot, as both callers do. The pending flag falls first, so
// without a quest configuration there is no further attempt, and the spinner is hidden here
// because no list setup will do it.
Task<> StreakWindow::CatchUpQuests() {
  _questRefreshPending = false;
  const std::shared_ptr<UserRewardConfig> config = CachedRewardConfig();
  if (!config || !config->QuestConfig()) {
    if (questListDisplay) questListDisplay->SetLoadingIndicatorsShown(false);
    co_return;
  }
  _questConfig = config->QuestConfig();
  if (questResetTimer) questResetTimer->SetEndTime(_questConfig->NextResetTimeUtc(), true);
  co_await SetupQuestList(_questConfig, false);
  UpdateQuestLock(false);
}

void StreakWindow::CancelPendingAnimations() {
  if (progressionDisplay) progressionDisplay->CancelPendingAnimations();
  if (playerPointRewardReceptacle) playerPointRewardReceptacle->CancelPendingAnimations();
  if (streakPointRewardReceptacle) streakPointRewardReceptacle->CancelPendingAnimations();
}

// The window stays open under the alert and closes when the player confirms it.
void StreakWindow::SomethingWentWrongCloseWindow() {
  Alert::SomethingWentWrong(Alert::kDEFAULT_TITLE, Alert::kDEFAULT_MESSAGE, Alert::kDEFAULT_OKAY_BUTTON,
                            Alert::Action(this, [this] { Close(); }))
      .Show();
}

// Unscaled time keeps the wait going while game time is slowed or stopped. Nothing after the wait
// uses a member of the window, so it may end after the window has closed.
Task<> StreakWindow::WaitAndHidePointsAnimationElements() {
  co_await Wait::Seconds(kLINGERING_QUOTE_AND_POINT_ANIMATION_TIME, TimeBase::Unscaled);
  if (LevelRewardQuote::IsCreated() && LevelRewardQuote::Instance()->IsVisible()) {
    Log().Log("Hiding quote because it's lingering");
    LevelRewardQuote::Instance()->HidePanel();
  }
  if (PointsAnimation::IsCreated()) {
    Log().Log("Hiding points because they're lingering");
    PointsAnimation::Instance()->HidePoints();
  }
}

// Needs a quest configuration, which UpdateQuestLock checks first. Null entries in the list count
// as not claimable.
bool StreakWindow::AnyQuestClaimable() const {
  return std::ranges::any_of(_questConfig->Quests(), [](const Quest& quest) { return quest && quest->CanBeClaimed(); });
}

// With `canLock` the flag follows whether the points can be redeemed now; without it the flag can
// only fall. For example, a player who was let out (false) stays free on a rebuild although the
// points are still redeemable: false && true is false.
void StreakWindow::UpdateStreakPointLock(bool canLock) {
  const bool redeemable = _streakConfig && _streakConfig->CanRedeem();
  if (canLock) {
    _lockedUntilStreakPointsClaimed = redeemable;
    if (redeemable && forcedCollectButton) forcedCollectButton->SetInteractable(true);
  } else {
    _lockedUntilStreakPointsClaimed = _lockedUntilStreakPointsClaimed && redeemable;
  }
  UpdateWindowLockedState();
}

// The same rule as for the streak points, applied to the quests: `canLock` may set the flag,
// otherwise it can only fall. Without a quest configuration there is nothing to claim, so the flag
// falls in either case.
void StreakWindow::UpdateQuestLock(bool canLock) {
  if (!_questConfig) {
    _lockedUntilQuestsClaimed = false;
  } else if (const bool any = AnyQuestClaimable(); canLock) {
    _lockedUntilQuestsClaimed = any;
    if (any && forcedQuestClaimButton) forcedQuestClaimButton->SetInteractable(true);
  } else {
    _lockedUntilQuestsClaimed = _lockedUntilQuestsClaimed && any;
  }
  UpdateWindowLockedState();
}

// Every change of a flag must be followed by this call, or the controls show the old state. With
// both flags set, the close button is hidden and only the collect button shows; once the points
// flag falls, the quests' button takes its place; once both are down, the close button returns.
void StreakWindow::UpdateWindowLockedState() {
  const bool points = _lockedUntilStreakPointsClaimed;
  const bool locked = points || _lockedUntilQuestsClaimed;
  if (closeButton) SceneObject::SetActive(closeButton->Item(), !locked);
  if (questListDisplay) questListDisplay->SetAllowedToEnterGame(!locked);
  // The streak points come first: the quests' button waits until they are collected.
  if (forcedCollectButton) SceneObject::SetActive(forcedCollectButton, points);
  if (forcedQuestClaimButton) SceneObject::SetActive(forcedQuestClaimButton, _lockedUntilQuestsClaimed && !points);
  // Brings the claim button up to date when the collection timer sets the lock without a rebuild.
  if (points && claimButton) claimButton->SetClaimable(_streakConfig && _streakConfig->CanRedeem());
}

// The flag falls at the tap, before any answer. In an open window only the collection timer can
// set it again.
void StreakWindow::OnAttemptedToCollectStreakPoints() {
  _lockedUntilStreakPointsClaimed = false;
  UpdateWindowLockedState();
}

void StreakWindow::OnCollectAllQuestsPressed() {
  // Dropped before ClaimAll, so the claim attempts that follow find the flag down and cannot raise
  // it.
  _lockedUntilQuestsClaimed = false;
  UpdateWindowLockedState();
  if (questListDisplay) questListDisplay->ClaimAll();
}

// Leaves the quest being claimed out by its id, since it may still count as claimable during the
// attempt. With two claimable quests, trying the first keeps the lock because of the second; with
// one, the lock falls at once.
void StreakWindow::OnQuestClaimAttempt(const Quest& quest) {
  const auto otherClaimable = [&](const Quest& other) {
    return other && other->QuestId() != quest->QuestId() && other->CanBeClaimed();
  };
  _lockedUntilQuestsClaimed =
      _lockedUntilQuestsClaimed && _questConfig && std::ranges::any_of(_questConfig->Quests(), otherClaimable);
  UpdateWindowLockedState();
}

void StreakWindow::OnQuestClaimed(QuestRewardDisplay* reward, const QuestCompleteResult& result) {
  UpdateQuestLock(false);
  // The configuration is shared and immutable: the window's copies take the tokens the claim brought, so that the
  // server's next configuration, which has them too, is no visible change.
  if (_streakConfig && result.TotalTokens > _streakConfig->Tokens()) {
    _streakConfig = _streakConfig->WithTokens(result.TotalTokens);
    if (_lastStreakConfig) _lastStreakConfig = _lastStreakConfig->WithTokens(result.TotalTokens);
  }
  emit questClaimed(result);
  switch (result.Reward) {
    case RewardType::StreakTokens:
    case RewardType::KeepStreak:
      if (progressionDisplay) progressionDisplay->CollectReward(reward, result);
      break;
    case RewardType::PlayerPoints:
      if (playerPointRewardReceptacle) playerPointRewardReceptacle->CollectReward(reward, result);
      break;
    case RewardType::StreakPoints:
      if (streakPointRewardReceptacle) streakPointRewardReceptacle->CollectReward(reward, result);
      break;
    default:
      // These rewards have no receptacle to fly to, so the progress is redrawn at once and a new
      // configuration is asked for.
      if (progressionDisplay && _streakConfig) progressionDisplay->UpdateProgress(_streakConfig);
      RefreshRewardConfig(false, "OnQuestClaimed");
      break;
  }
}

void StreakWindow::OnCollectionTimerExpired() {
  // The countdown's end alone is not enough: the configuration must agree that the points can be
  // redeemed, or a lock would hold the player for nothing.
  if (!_streakConfig || !_streakConfig->CanRedeem()) {
    Log().LogWarning("Collection timer expired, but player can't collect their streak points yet");
    return;
  }
  Log().LogWarning("Collection timer expired; player can now collect their streak points");
  UpdateStreakPointLock(true);
}

void StreakWindow::OnQuestTimerExpired() {
  RefreshQuestsAfterTimer();
}

Task<> StreakWindow::RefreshQuestsAfterTimer() {
  Log().LogWarning("Quest timer expired; updating URC");
  if (questListDisplay) {
    questListDisplay->SetLoadingIndicatorsShown(true);
    // Set only when there is a list to show the spinner, and before the request, so that a build
    // started by the answer already finds it.
    _questRefreshPending = true;
  }
  try {
    co_await UserDataManager::Instance()->UpdateUserRewardConfig(false);
  } catch (...) {
    Log().Log(std::current_exception(), "OnQuestTimerExpired", false, true);
  }
  // The new configuration rebuilds the window through its update event, and a build that finds the streak as it
  // was catches the quests up. When no build came at all (no answer, or nothing new), the quests catch up here, so
  // that their spinner never stays.
  if (!_questRefreshPending || UiSetupSemaphore().IsHeld()) co_return;
  try {
    const auto slot = co_await UiSetupSemaphore().Acquire(DestroyToken());
    // Asked again because a build may have caught the quests up while this waited for the slot.
    if (_questRefreshPending) co_await CatchUpQuests();
  } catch (...) {
    Log().Log(std::current_exception(), "OnQuestTimerExpired", false, true);
  }
}

void StreakWindow::OnInfoButtonPressed() {
  if (!_streakConfig) return;
  // Keeps the streak as it was at the tap, even if a new configuration arrives while the template
  // loads.
  const auto streak = _streakConfig;
  const QPointer<QQuickItem> canvas = ownCanvas ? ownCanvas.data() : Item();
  Resources::LoadTemplateAsync(infoWindowTemplate)
      .OnFinished(this, [this, streak, canvas](const Task<QQmlComponent*>& loading) {
        QQmlComponent* source = loading.Succeeded() ? loading.Result() : nullptr;
        if (!source || !canvas) return Log().LogError("could not open the tier information " + infoWindowTemplate);
        QQuickItem* item = Resources::Instantiate(source, canvas);
        if (StreakInfoWindow* info = item ? Find::On<StreakInfoWindow>(item) : nullptr) info->Setup(streak);
      });
}

void StreakWindow::OnUserRewardConfigUpdated(const std::shared_ptr<UserRewardConfig>& config) {
  if (!config) return;
  const bool userChanged = !Auth::User().IsSame(_userSnapshot);
  const bool streakChanged = !_streakConfig || !StreakConfig::Equals(_streakConfig.get(), config->StreakConfig().get());
  // Quests count as changed when either side has none. When both lists are equal, only a reset
  // between the old configuration and the new one counts.
  bool questsChanged = true;
  if (_questConfig && config->QuestConfig() &&
      QuestConfig::AreQuestsEqual(_questConfig.get(), config->QuestConfig().get())) {
    questsChanged = QuestConfig::HaveQuestsReset(*config->QuestConfig(), *_questConfig);
  }
  if (!userChanged && !streakChanged && !questsChanged) {
    Log().Log("URC updated, but do not need to update streak window ui");
    return;
  }
  Log().Log(
      Format("URC changes detected; streak/quest {0}/{1}", TrueOrFalse(streakChanged), TrueOrFalse(questsChanged)));
  CreateInterface(false);
}

void StreakWindow::OnUserIdentityChanged() {
  Close();
}

void StreakWindow::OnNotificationCenterVisible() {
  Log().LogError("NC visible; closing streak window");
  Close();
}

void StreakWindow::Close() {
  // Asked for first, while the window still exists, and left out when the data manager is shutting
  // down.
  if (!UserDataManager::IsShuttingDown()) RefreshRewardConfig(false, "Close");
  // The command removes this window; what follows uses only what was taken out of it first.
  const std::shared_ptr<ICommand> command = std::exchange(_closeWindowCommand, nullptr);
  const std::shared_ptr<const QuestConfig> seenQuests = _questConfig;
  if (command) command->Execute();
  if (seenQuests) CachedProgressFromLastVisit().RememberSeenProgress(seenQuests);
  VisibilityChanged.Raise(false);
  CrashReportKeys::Set(CrashReportKeys::Key::StreakWindow, "");
}

void StreakWindow::RefreshRewardConfig(bool forced, const QString& source) {
  if (!UserDataManager::IsCreated()) return;
  // Owned by the app rather than the window, because Close starts a refresh just before the window
  // goes. The source is copied for the log.
  UserDataManager::Instance()->UpdateUserRewardConfig(forced).OnFinished(Owner::App(), [source](const Task<>& refresh) {
    if (refresh.Failed()) ULog::Log(refresh.Failure(), source, false, true);
  });
}

// Changes the controls but not the flags, so the next UpdateWindowLockedState sets the close
// button, the collect button and the quest list back to what the flags say.
void StreakWindow::TestCollectionCounter() {
  if (closeButton) SceneObject::SetActive(closeButton->Item(), false);
  if (forcedCollectButton) SceneObject::SetActive(forcedCollectButton, true);
  if (claimButton) claimButton->SetClaimable(true);
  if (questListDisplay) questListDisplay->SetAllowedToEnterGame(false);
}

void StreakWindow::ForceUpdateUrc() {
  RefreshRewardConfig(true, "ForceUpdateUrc");
}

#include "moc_StreakWindow.cpp"
