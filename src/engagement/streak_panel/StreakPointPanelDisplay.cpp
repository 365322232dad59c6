/*
 * Keeps the streak panel's points, shine, badge and icon in step with the user reward
 * configuration, and handles its sliding in and out. Setup, the update event and OnEnable all lead
 * into OnUserRewardConfigUpdated, which refreshes the parts whose switches are on. Visibility runs
 * separately: SlideIn, SlideOut and ShowInstantly record the wanted state in _isShown, and
 * OnEnable replays it to the animator. Widgets that were not assigned are skipped.
 */
#include "engagement/streak_panel/StreakPointPanelDisplay.h"

#include <algorithm>

#include "data/models/UserRewardConfig.h"
#include "data/user_data/UserDataManager.h"
#include "engagement/quests/QuestRewardDisplay.h"
#include "engagement/streak_loaders/BadgeLoader.h"
#include "engine/Application.h"
#include "engine/input/AbstractButton.h"
#include "engine/motion/Animator.h"
#include "engine/scene/SceneObject.h"
#include "framework/channels/Command.h"
#include "framework/helpers/Formatting.h"
#include "framework/logging/ULog.h"

namespace {

// Without a quest configuration nothing counts as claimable, and null entries in the quest list
// are passed over.
bool AnyQuestClaimable(const UserRewardConfig& urc) {
  const auto& quests = urc.QuestConfig();
  if (!quests) return false;
  return std::ranges::any_of(quests->Quests(), [](const auto& quest) { return quest && quest->CanBeClaimed(); });
}

}  // namespace

void StreakPointPanelDisplay::Setup(const std::shared_ptr<UserRewardConfig>& currentUrc,
                                    std::shared_ptr<ICommand> onClick) {
  // Checked before anything is stored, so a failed Setup leaves the earlier command and the
  // displayed values as they were.
  if (!onClick) throw ArgumentNullError("onClick");
  _onCommandClicked = std::move(onClick);
  // A null configuration is accepted here and shows the unknown points. The signal comes after
  // this call, so its listeners find the panel already filled.
  OnUserRewardConfigUpdated(currentUrc);
  emit setup();
}

void StreakPointPanelDisplay::Open() {
  // The command may open a window that replaces this panel, so it runs on a copy.
  if (const std::shared_ptr<ICommand> command = _onCommandClicked) command->Execute();
}

void StreakPointPanelDisplay::OnCreate() {
  // The icon is drawn with the panel, at whatever layer the panel is drawn.
  if (panelIcon) panelIcon->SetOverrideSortingOrder(false);
  // Also while the panel is hidden: it shows the right points the moment it slides in.
  UserDataManager::UserRewardConfigUpdated.Subscribe(this, &StreakPointPanelDisplay::OnUserRewardConfigUpdated);
}

void StreakPointPanelDisplay::OnEnable() {
  // The trigger goes with the bool so that a returning panel stands in place at once instead of
  // sliding in again.
  if (_isShown && panelAnimator) {
    panelAnimator->SetBool(kVisible, true);
    panelAnimator->SetTrigger(kInstantlyVisible);
  }
  // A cached configuration refreshes the whole panel. Without one just the points are requested,
  // and not where another part sets them.
  if (auto urc = UserDataManager::Instance()->GetUserRewardConfigCachedValue()) {
    OnUserRewardConfigUpdated(urc);
  } else if (autoUpdateStreakPoints) {
    UpdatePointsToCurrentValue();
  }
}

void StreakPointPanelDisplay::OnUserRewardConfigUpdated(const std::shared_ptr<UserRewardConfig>& urc) {
  if (!urc) {
    // The badge, shine and icon keep their last state, since there is nothing to derive a new one
    // from.
    SetPointsText(kUnknownPoints);
    return;
  }
  const auto& streak = urc->StreakConfig();
  if (!streak) {
    ULog::LogError("StreakPointPanelDisplay:URC: streak config not found");
    return;
  }
  // An empty streak configuration changes nothing, so values shown earlier stay.
  if (streak->IsEmpty()) return;
  if (autoUpdateStreakPoints) SetStreakPoints(streak->Points());
  if (shineWhenClaimableQuestAvailable) SetShining(AnyQuestClaimable(*urc));
  // Badge and icon take their tier from the same level object, so they agree after an update.
  const StreakLevel level = streak->CurrentLevel();
  if (badgeLoader) badgeLoader->LoadFireAndForget(level);
  if (enableTierEffects && panelIcon) panelIcon->EnableTierEffect(level.Level());
}

// OnEnable starts this without awaiting it, so failures are caught and logged here; no caller
// would receive them.
Task<> StreakPointPanelDisplay::UpdatePointsToCurrentValue() {
  if (!Application::IsPlaying()) co_return;
  try {
    // The placeholder stands during the wait, and stays if the request fails or brings no streak
    // configuration.
    SetPointsText(kUnknownPoints);
    const auto urc = co_await UserDataManager::Instance()->GetUserRewardConfig(false);
    if (urc && urc->StreakConfig()) SetStreakPoints(urc->StreakConfig()->Points());
  } catch (...) {
    ULog::Log(std::current_exception(), "StreakDashboardDisplay:UpdatePoints", false, true);
  }
}

void StreakPointPanelDisplay::SetStreakPoints(int points) {
  SetPointsText(Formatting::FormatZorvoPoints(points));
}

void StreakPointPanelDisplay::SetPointsText(const QString& text) {
  if (streakPointsText) streakPointsText->setProperty("text", text);
}

void StreakPointPanelDisplay::SetShining(bool isShining) {
  if (shineAnimator) shineAnimator->SetBool(kShining, isShining);
}

void StreakPointPanelDisplay::SetInteractable(bool isInteractable) {
  if (button) button->SetInteractable(isInteractable);
}

// Sets the bool without the instant trigger, so a panel that is already active moves in by its
// transition; ShowInstantly adds the trigger to skip it.
void StreakPointPanelDisplay::SlideIn() {
  _isShown = true;
  if (!SceneObject::IsActiveInHierarchy(Item())) SceneObject::SetActive(Item(), true);
  if (panelAnimator) panelAnimator->SetBool(kVisible, true);
}

void StreakPointPanelDisplay::SlideOut() {
  // Recorded even when the panel is inactive and the rest is skipped, so that the next OnEnable
  // does not bring it back.
  _isShown = false;
  if (!SceneObject::IsActiveInHierarchy(Item())) return;
  if (panelAnimator) {
    // An instant-show trigger that has not been consumed yet could otherwise still fire and work
    // against the slide out.
    panelAnimator->ResetTrigger(kInstantlyVisible);
    panelAnimator->SetBool(kVisible, false);
  }
}

void StreakPointPanelDisplay::ShowInstantly() {
  _isShown = true;
  if (!SceneObject::IsActiveInHierarchy(Item())) SceneObject::SetActive(Item(), true);
  if (panelAnimator) {
    panelAnimator->SetBool(kVisible, true);
    panelAnimator->SetTrigger(kInstantlyVisible);
  }
}

#include "moc_StreakPointPanelDisplay.cpp"
