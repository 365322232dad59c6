/*
 * Carries a claim from the press to the counted-up balance. `ClaimStreakPoints` opens the gift
 * window and starts `Claim`, which blocks the button, waits for `Redeem` and reports a failure.
 * `Redeem` asks the cloud function, or only waits a moment in a test, then gives the window the
 * old and new totals. Both coroutines are static and hold guarded pointers, which they check
 * before use because either object may go during a wait.
 */
#include "engagement/streak_claim/StreakPointClaimButton.h"

#include "backend/functions/CloudFunctions.h"
#include "data/models/AnswerMap.h"
#include "data/models/StreakConfig.h"
#include "data/models/UserRewardConfig.h"
#include "data/user_data/UserDataManager.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneObject.h"
#include "engine/tasks/Tasks.h"
#include "framework/logging/ULog.h"
#include "framework/logging/ULogPrefixer.h"
#include "messaging/notification_center/PageActionWindow.h"
#include "messaging/notification_center/RedeemZorvoPointGiftWindow.h"
#include "shell/alerts/Alert.h"
#include "shell/sound/SoundEffectsChannel.h"

namespace {

using Code = StreakPointClaimButton::StreakRewardStatusCode;
using GiftWindow = PageActionWindow<RedeemZorvoPointGiftWindow, &RedeemZorvoPointGiftWindow::CloseAndDestroy>;

constexpr int kMillion = 1'000'000;
constexpr int kHundredThousand = 100'000;

void RefreshRewardConfig(bool force) {
  if (UserDataManager* data = UserDataManager::Instance()) data->UpdateUserRewardConfigFireAndForget(force);
}

}  // namespace

StreakPointClaimButton::RedeemStreakPointsResponse::RedeemStreakPointsResponse() {
  AddResponseMapping("TOO_SOON", Code::TooSoon);
  AddResponseMapping("BELOW_MINIMUM_POINTS", Code::BelowMinimumPoints);
}

StreakPointClaimButton::RedeemStreakPointsResult StreakPointClaimButton::RedeemStreakPointsResponse::ParseResultFrom(
    const Json& data) const {
  const AnswerMap answer(data);
  return {.StatusCode = ResponseCode(),
          .RedeemedStreakPoints = answer.Lenient<int>("redeemedStreakPoints"),
          .UpdatedZorvoPoints = answer.Lenient<int>("updatedZorvoPoints")};
}

const ULogPrefixer& StreakPointClaimButton::Log() {
  static const ULogPrefixer log = ULogPrefixer::Get<StreakPointClaimButton>();
  return log;
}

void StreakPointClaimButton::SetClaimable(bool claimable) {
  // `NotClaimable` leaves the button interactable, so a press still arrives and can be answered
  // with the reject sound and the jiggle.
  if (ownButton) ownButton->SetState(claimable ? ClaimButton::State::Claimable : ClaimButton::State::NotClaimable);
  if (lockDisplay) lockDisplay->SetLocked(!claimable);
  // Stored before the signal, so that a handler reading `IsClaimable` gets the new value.
  _claimable = claimable;
  emit claimableChanged();
  if (ownAnimator && SceneObject::IsActiveInHierarchy(ownAnimator->Item())) ownAnimator->SetBool(Shining, claimable);
}

void StreakPointClaimButton::Play(const QUrl& clip) const {
  if (soundEffectsChannel && !clip.isEmpty()) soundEffectsChannel->Raise(clip);
}

void StreakPointClaimButton::ClaimStreakPoints(bool testing) {
  // A test claim passes this gate whatever the state. A refused press opens no window and sends no
  // request.
  if (!_claimable && !testing) {
    Play(rejectSound);
    if (lockDisplay) lockDisplay->Jiggle();
    return;
  }
  Play(clickSound);
  const GiftWindow window(Resources::LoadTemplate(redeemZorvoPointWindowTemplate));
  Claim(this, window.Get(), testing);
}

Task<> StreakPointClaimButton::Claim(QPointer<StreakPointClaimButton> button,
                                     QPointer<RedeemZorvoPointGiftWindow> window, bool testing) {
  // Copied before the wait, since the outer button may be gone when the inner one has to be
  // enabled again.
  const QPointer<ClaimButton> claimButton = button ? button->ownButton : nullptr;
  // Stops a second press from starting another claim while this one runs.
  if (claimButton) claimButton->SetInteractable(false);
  // The outcome is taken as a value instead of a throw, so the button is enabled again after a
  // failure too.
  const auto redemption = co_await Redeem(button, window, testing).Settled();
  if (redemption.Succeeded()) {
    // A refusal by the server also counts as a finished task, with the result false. `Redeem` has
    // then shown its own alert, so neither the signal nor a second alert follows.
    if (redemption.Result() && button) emit button->onStreakPointsClaimed();
  } else {
    Log().Log(redemption.Failure(), "ClaimStreakPoints", false, true);
    Alert::SomethingWentWrong(GiftWindow::EndOf(window)).Show();
  }
  if (claimButton) claimButton->SetInteractable(true);
}

Task<bool> StreakPointClaimButton::Redeem(QPointer<StreakPointClaimButton> button,
                                          QPointer<RedeemZorvoPointGiftWindow> window, bool testing) {
  const UserDataManager* data = UserDataManager::Instance();
  const std::shared_ptr<UserRewardConfig> cached = data ? data->GetUserRewardConfigCachedValue() : nullptr;
  if (!cached) throw NullValueError("there is no reward configuration to count from");
  // Read before the request, so that the window counts up from the balance held before the claim.
  const int previous = cached->ZorvoPoints();
  // Also covers the use of `button` in the test branch, as nothing is awaited in between.
  if (!IsLive(button.data())) throw CancelledError();

  if (testing) {
    co_await Tasks::Delay(kFAKE_DELAY_WHEN_TESTING, button->DestroyToken());
    // With a balance of 1,000 the window counts to 13,345 in 3 seconds; the cached configuration
    // is not changed here.
    if (window) window->SetComplete(previous, previous + kFAKE_STREAK_POINTS_WHEN_TESTING, kSTREAM_NORMAL_TIME);
    co_return true;
  }

  const auto streak = cached->StreakConfig();
  Log().Log(Format("Attempting claim of {0} streak points", streak ? streak->Points() : 0));
  const auto response =
      co_await CloudFunctions::CallHttpsFunctionAsync<RedeemStreakPointsResponse>(kCLAIM_STREAK_POINTS_FUNC_NAME);
  if (!response->Success()) {
    Log().LogError(Format("Failed to claim streak points: {0}", response->ResponseCode()));
    HandleResponseCode(response->ResponseCode(), window);
    RefreshRewardConfig(false);
    co_return false;
  }
  // The server has redeemed them: the window counts them in even when the button has gone meanwhile.
  const RedeemStreakPointsResult result = response->Result();
  ULog::LogEvent("claimed_streak_pts");
  Log().Log(Format("Successfully claimed {0} streak points", result.RedeemedStreakPoints));
  Log().Log(Format("New zorvo point total: {0} (from {1})", result.UpdatedZorvoPoints, previous));
  RefreshRewardConfig(true);
  // The duration follows the points redeemed, not the new total: 250,000 redeemed points stream
  // for 6 seconds, however large the balance is.
  if (window) window->SetComplete(previous, result.UpdatedZorvoPoints, GetDuration(result.RedeemedStreakPoints));
  co_return true;
}

void StreakPointClaimButton::HandleResponseCode(StreakRewardStatusCode code, RedeemZorvoPointGiftWindow* window) {
  // The alert's button may be pressed long after this call, when the window is already gone, so
  // the callback gets a guarded pointer.
  const QPointer<RedeemZorvoPointGiftWindow> guarded = window;
  switch (code) {
    case Code::Redeemed: return;
    case Code::TooSoon:
    case Code::BelowMinimumPoints:
      Alert("Error", code == Code::TooSoon ? kTOO_SOON_ERROR : kBELOW_MINIMUM_POINTS_ERROR, true)
          .SetPositiveButton("Okay", GiftWindow::EndOf(guarded))
          .Show();
      return;
  }
  // Reached only by a code outside the three enumerators, since each case above returns.
  Alert::SomethingWentWrong(GiftWindow::EndOf(guarded)).Show();
}

float StreakPointClaimButton::GetDuration(int points) {
  // The larger limit has to be tested first, or a million would match the lower one. 1,000,000
  // gives 10 seconds, 999,999 and 100,000 give 6, and 99,999 gives 3.
  if (points >= kMillion) return kSTREAM_TIME_MILLION_OR_MORE;
  if (points >= kHundredThousand) return kSTREAM_TIME_100_K_OR_MORE;
  return kSTREAM_NORMAL_TIME;
}

#include "moc_StreakPointClaimButton.cpp"
