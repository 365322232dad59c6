// The play buttons and their lock, the states of the cash-out buttons, and the handlers of the dashboard's buttons.
#include "backend/auth/IProxyUser.h"
#include "data/config/Constants.h"
#include "engine/core/Console.h"
#include "engine/storage/Preferences.h"
#include "framework/logging/ULog.h"
#include "framework/scenes/SceneLoaderExtensions.h"
#include "shell/dashboard/DashboardManager.h"
#include "shell/navigation/UIController.h"
#include "shell/play/IAdMediator.h"
#include "shell/sound/SoundEffects.h"
#include "ui/widgets/Shine.h"

namespace {

constexpr auto kPendingStatus = "PENDING";
constexpr auto kPendingLightningStatus = "PENDING_LIGHTNING";

/// The play buttons are set every frame; most frames change nothing.
void SetActiveIfChanged(QQuickItem* item, bool active) {
  if (item && SceneObject::IsActiveSelf(item) != active) SceneObject::SetActive(item, active);
}

bool AnyActive(const QList<QPointer<QQuickItem>>& objects) {
  return std::ranges::any_of(
      objects, [](const QPointer<QQuickItem>& object) { return SceneObject::IsActiveInHierarchy(object); });
}

}  // namespace

struct DashboardManager::CashOutState {
  enum class Background { Unchanged, Gray, Green };

  bool buttons = false;
  bool unavailable = false;
  bool notEnoughPoints = false;
  bool processing = false;
  bool complete = false;
  bool timers = false;
  Background background = Background::Unchanged;
};

void DashboardManager::ConfigurePlayButton() {
  // Asking consumes the mediator's one-shot skip. Without a mediator no play waits for an ad.
  IAdMediator* mediator = IAdMediator::Locate();
  QString reason;
  SetPlayButtonToWatchAd(mediator && !mediator->IsNextPlayFree(reason));
}

void DashboardManager::SetPlayButtonToWatchAd(bool watchAdOn) {
  Console::Log(Format("SetPlayButtonToWatchAd() {0}", watchAdOn));
  PlayButton = watchAdOn ? PlayButtonAd : PlayButtonFree;
  SetActiveIfChanged(PlayButtonAd, watchAdOn && !_isPlayLocked);
  SetActiveIfChanged(PlayButtonFree, !watchAdOn && !_isPlayLocked);
}

void DashboardManager::TogglePlayButtonOn(bool enable) {
  if (!PlayButton) SetPlayButtonToWatchAd(true);
  // The lock alone decides: a button that the lock hid comes back the moment the lock ends, not at a later setup.
  _isPlayLocked = !enable;
  SetActiveIfChanged(PlayButton, enable);
  SetActiveIfChanged(PlayResetTimer, !enable);
  // The carousel of the maker's other games is offered while the play button is off.
  if (crossPromotionContainerScript) crossPromotionContainerScript->Show(!enable);
}

void DashboardManager::ResetPlayButton() {
  HasClickedPlay = false;
}

void DashboardManager::ToggleCashOutAvailability(const UserCashoutConfig& config) {
  canCashOut = config.ErrorCode() == kNoCashOutProblem;
  if (canCashOut) {
    SetActive(CashOutButtons, true);
    SetActive(CashOutUnavailableButtons, false);
  } else {
    HandleCashoutUnavailableType(config.ErrorCode().value_or(""), config.LastCashOut());
  }
  // The setup itself never shows the pending-review group, and without it the press that explains a review could
  // never come: it is shown while the server has a message about a review.
  const bool isUnderReview = !config.PendingReviewMessage().value_or("").isEmpty();
  SetActive(CashOutPendingReview, isUnderReview);
  SetCashOutTakesPresses(true);
}

void DashboardManager::SetCashOutTakesPresses(bool takesPresses) {
  if (std::exchange(_cashOutTakesPresses, takesPresses) != takesPresses) emit cashOutTakesPressesChanged();
}

void DashboardManager::HandleCashoutUnavailableType(const QString& code,
                                                    const std::optional<LastCashOut>& lastCashout) {
  ULog::Log("DashboardManager: Handling CashoutUnavailableType[" + code + "]");
  using enum CashOutState::Background;
  CashOutState state;
  if (code == kBelowMinimumPoints) {
    ULog::Log("DashboardManager: User has below minimum points.");
    state = {.unavailable = true, .notEnoughPoints = true};
  } else if (code == kTooSoon) {
    // An answer without a last cash-out reads as the empty record, which is no cash-out to announce.
    const bool hasRecord = lastCashout && *lastCashout != LastCashOut::Empty();
    const QString status = hasRecord ? lastCashout->Status().value_or("") : "";
    ULog::Log("DashboardManager: User's cash out is too soon. Status = " + status);
    if (status == kPendingStatus || status == kPendingLightningStatus) {
      ULog::Log("DashboardManager: User's cash out is still pending.");
      state = {.unavailable = true, .processing = true, .background = Gray};
    } else if (!hasRecord || lastCashout->UserNotified()) {
      ULog::Log("DashboardManager: User's next cash out timer is not done.");
      state = {.unavailable = true, .timers = true, .background = Gray};
    } else {
      ULog::Log("DashboardManager: User's cash out is complete.");
      state = {.unavailable = true, .complete = true, .background = Green};
    }
  } else if (code == kNoPlatform) {
    ULog::Log("DashboardManager: User has no platforms available to cash out with.");
  } else {
    ULog::LogError("DashboardManager: ToggleCashOutUIButton() => Unknown cash out unavailable type - " + code +
                   "; turning the cash out button off");
  }
  ApplyCashOutState(state);
}

void DashboardManager::ApplyCashOutState(const CashOutState& state) {
  using enum CashOutState::Background;
  if (state.background != Unchanged) {
    SetSprite(CashOutUnavailableButtons, state.background == Green ? CashOutGreenBG : CashOutGrayBG);
  }
  SetActive(CashOutNotEnoughPoints, state.notEnoughPoints);
  SetActive(CashOutProcessing, state.processing);
  SetActive(CashOutComplete, state.complete);
  SetActive(CashOutTimers, state.timers);
  SetActive(CashOutButtons, state.buttons);
  SetActive(CashOutUnavailableButtons, state.unavailable);
  // After the groups, though the shine is meant to come first: it plays only on a button that is shown already, so
  // before them a finished cash-out would never shine when its button first appears, the first setup's included.
  if (state.background != Unchanged) SetShine(CashOutUnavailableButtons, state.background == Green);
}

void DashboardManager::SetActive(const QList<QPointer<QQuickItem>>& objects, bool active) {
  for (QQuickItem* object : objects) SceneObject::SetActive(object, active);
}

void DashboardManager::SetSprite(const QList<QPointer<QQuickItem>>& objects, const QUrl& sprite) {
  for (QQuickItem* object : objects) {
    if (object && object->metaObject()->indexOfProperty("source") >= 0) object->setProperty("source", sprite);
  }
}

void DashboardManager::SetShine(const QList<QPointer<QQuickItem>>& objects, bool startShine) {
  for (QQuickItem* object : objects) {
    Shine* shine = SceneObject::IsActiveInHierarchy(object) ? Find::On<Shine>(object) : nullptr;
    if (!shine) continue;
    if (startShine) {
      shine->PlayShine();
    } else {
      shine->StopShine();
    }
  }
}

void DashboardManager::OnPlayButtonPressed() {
  ULog::Log("DashboardManager: Play Button pressed");
  if (SoundEffects* sound = SoundEffects::Instance()) {
    sound->PlaySound(sound->playButton);
  } else {
    Console::Log("no SoundEffects instance found, something is probably wrong");
  }
  ULog::LogEvent("clicked_play", "signed_in", 1);
  if (std::exchange(HasClickedPlay, true)) return;
  PrePlay();
}

void DashboardManager::PrePlay() {
  Console::Log("DashboardHandler: PrePlay()");
  Console::Log("DashboardHandler: Resetting Play session to 0");
  Preferences::SetInt(Constants::Prefs::kPlaySession, 0);
  Preferences::Save();
  Console::Log("DashboardHandler: Go to loading screen");
  if (Loader) SceneLoaderExtensions::LoadSceneAsyncUnique(*Loader);
}

void DashboardManager::OnCashoutButtonPressed() {
  ULog::Log("DashboardManager: Cash Out Button pressed");
  SoundEffects::PlayIfPresent(&SoundEffects::cashOutButton);
  Console::Log("DashboardManager: Proceed with regular cash out process");
  ULog::LogEvent("clicked_cashout", "can_cash_out", AnyActive(CashOutUnavailableButtons) ? 0 : 1);

  if (AnyActive(CashOutPendingReview) && userCashoutConfig) {
    Alert("Pending Review", userCashoutConfig->PendingReviewMessage().value_or(""), true)
        .SetPositiveButton(Alert::kDEFAULT_OKAY_BUTTON)
        .Show();
    return;
  }
  // A guest is asked for an e-mail by the cash-out view itself.
  if (Auth::User().IsLimitedAccount() || !Auth::User().Email().isEmpty()) {
    if (UIController* ui = UIController::Instance()) {
      ui->ChangeShowAnimation(UIController::View::CashOut, UIController::ShowAnimation::FromBottom);
      ui->ChangeHideAnimation(UIController::View::Dashboard, UIController::HideAnimation::ToTop);
      ui->ToCashOut();
    }
    return;
  }
  Alert("No Zorvo Email", "Please connect an email to your Zorvo account in order to cash out.", true)
      .SetPositiveButton(Alert::kDEFAULT_OKAY_BUTTON)
      .SetOnDismiss(this, [this] { OnAccountSettingsButtonPressed(); })
      .Show();
}

void DashboardManager::OnAuthButtonPressed() {
  Console::Log("DashboardHandler.OnAuthButtonPressed()");
  UIController* ui = UIController::Instance();
  if (ui) {
    ui->ChangeShowAnimation(UIController::View::Auth, UIController::ShowAnimation::FromBottom);
    ui->ChangeHideAnimation(UIController::View::Dashboard, UIController::HideAnimation::ToTop);
  }
  SoundEffects::PlayIfPresent(&SoundEffects::uiButton1);
  if (ui) ui->ToAuth();
}

void DashboardManager::OnAccountSettingsButtonPressed() {
  ULog::Log("DashboardManager: Account Settings Button pressed");
  if (UIController* ui = UIController::Instance()) {
    ui->ChangeShowAnimation(UIController::View::Account, UIController::ShowAnimation::FromRight);
    ui->ChangeHideAnimation(UIController::View::Dashboard, UIController::HideAnimation::ToLeft);
    ui->ToSettings();
  }
  SoundEffects::PlayIfPresent(&SoundEffects::uiButton1);
}

void DashboardManager::OnToggleWindowButtonPressed(QQuickItem* window) {
  if (!window) return;
  const bool wasOpen = SceneObject::IsActiveInHierarchy(window);
  Console::Log(Format("DashboardHandler: OnToggleWindowPressed({0}) set to {1}", window->objectName(), !wasOpen));
  if (wasOpen) SoundEffects::PlayIfPresent(&SoundEffects::uiButton1);
  SceneObject::SetActive(window, !wasOpen);
}
