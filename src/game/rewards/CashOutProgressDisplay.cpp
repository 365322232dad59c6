/*
 * Combines the cached reward configuration, which holds the balance, with this object's cash-out
 * configuration to fill the bar and to decide whether a cash-out is possible. One frame after the
 * start it subscribes to its events; an identity change or a completed cash-out then runs SetupUI,
 * which fetches the configuration, waits for the balance and for the points animation, and
 * refreshes. RefreshProgress compares each answer with _couldCashOutLastCheck and signals only
 * when they differ.
 */
#include "game/rewards/CashOutProgressDisplay.h"

#include "backend/auth/IProxyUser.h"
#include "backend/startup/BackendUtil.h"
#include "cashout/CashOut.h"
#include "data/user_data/UserDataManager.h"
#include "engine/Application.h"
#include "engine/core/Console.h"
#include "engine/tasks/Tasks.h"
#include "engine/tasks/Wait.h"
#include "engine/time/Time.h"
#include "framework/logging/ULog.h"
#include "framework/tasks/ComponentExtensions.h"
#include "framework/tasks/TaskExtensions.h"
#include "framework/tasks/TaskUtil.h"
#include "game/rewards/PointsAnimation.h"

namespace {

constexpr auto kBelowMinimumPoints = "BELOW_MINIMUM_POINTS";
constexpr auto kTooSoon = "TOO_SOON";
constexpr int kFetchAttempts = 3;
constexpr double kFetchBackoffBaseSeconds = 3.0;

bool IsSignedIn() {
  return Auth::User().IsAuthenticated();
}

std::shared_ptr<UserRewardConfig> CachedRewardConfig() {
  return UserDataManager::Instance()->GetUserRewardConfigCachedValue();
}

// The minimum must not be 0, which both callers check first. With a minimum of 1000, 250 points
// give 0.25 and 1500 points give 1.
float FractionOf(int points, int minimum) {
  return std::clamp(static_cast<float>(points) / static_cast<float>(minimum), 0.0F, 1.0F);
}

/// Logs a listener's error without keeping the others from hearing of the change next time.
void EmitGuarded(const std::function<void()>& emitSignal, const QString& source) {
  try {
    emitSignal();
  } catch (...) {
    ULog::Log(std::current_exception(), source);
  }
}

}  // namespace

bool CashOutProgressDisplay::IsAbleToCashOut(const std::shared_ptr<UserRewardConfig>& urc,
                                             float& progressFraction01) const {
  // Set before the early returns, so the caller gets 0 and not an old value when the player is
  // signed out or a configuration is missing.
  progressFraction01 = 0;
  if (!IsSignedIn()) return false;
  const int minimum = _cashoutConfig ? _cashoutConfig->MinRequiredPoints() : 0;
  if (!urc || !_cashoutConfig || minimum == 0) return false;

  const int points = urc->ZorvoPoints();
  progressFraction01 = FractionOf(points, minimum);
  const QDateTime nextAllowed = QDateTime::fromMSecsSinceEpoch(_cashoutConfig->NextCashoutAvailableAt(), Qt::UTC);
  const bool isTimeReached = Time::UtcNow() > nextAllowed;
  const QString code = _cashoutConfig->ErrorCode().value_or("");
  // The configuration can be older than the balance, so these two refusals are judged again from
  // the current points and time. With a minimum of 1000, 1200 points and BELOW_MINIMUM_POINTS, the
  // answer is yes once the time is reached, even if IsCashoutAvailable is false. Any other code
  // leaves the decision to IsCashoutAvailable.
  const bool codeAllows = code == kBelowMinimumPoints || (code == kTooSoon && isTimeReached);
  return isTimeReached && points >= minimum && (_cashoutConfig->IsCashoutAvailable() || codeAllows);
}

bool CashOutProgressDisplay::IsAbleToCashOut(const std::shared_ptr<UserRewardConfig>& urc) const {
  float discarded = 0;
  return IsAbleToCashOut(urc, discarded);
}

void CashOutProgressDisplay::RefreshProgress(const std::shared_ptr<UserRewardConfig>& urc) {
  float progress = 0;
  const bool canCashOut = IsAbleToCashOut(urc, progress);
  SetProgress(progress);
  if (canCashOut == _couldCashOutLastCheck) return;
  EmitGuarded(
      [&] {
        if (canCashOut) {
          emit cashoutBecameAvailable();
        } else {
          emit cashoutBecameUnavailable();
        }
      },
      "RefreshProgress");
  // Stored after the signal, so a listener that calls RefreshProgress from within it is still
  // compared with the old answer and signals again.
  _couldCashOutLastCheck = canCashOut;
}

void CashOutProgressDisplay::SetProgress(float fraction) {
  if (fillBar) fillBar->SetFillAmount(std::clamp(fraction, 0.0F, 1.0F));
}

float CashOutProgressDisplay::GetCashoutProgressFraction01(int numPoints) const {
  if (!_cashoutConfig || _cashoutConfig->MinRequiredPoints() == 0) return 0;
  return FractionOf(numPoints, _cashoutConfig->MinRequiredPoints());
}

void CashOutProgressDisplay::BigFlashAppears() {
  emit flashAppears();
}

void CashOutProgressDisplay::FirstShineAppears() {
  emit firstShine();
}

void CashOutProgressDisplay::SecondShineAppears() {
  emit secondShine();
}

void CashOutProgressDisplay::OnStart() {
  TaskExtensions::FireAndForget(SubscribeNextFrame());
}

Task<> CashOutProgressDisplay::SubscribeNextFrame() {
  co_await Wait::NextFrame();
  _subscribed = true;
  CashOut::OnCashoutComplete.Subscribe(this, [this] { OnCashoutComplete(); });
  Auth::IdentityChangedImmediate(this, [this](Auth::IProxyUser&) { OnIdentityChanged(); });
  UserDataManager::OnUserCashoutConfigUpdated.Subscribe(this, &CashOutProgressDisplay::OnCashoutConfigUpdated);
}

void CashOutProgressDisplay::OnIdentityChanged() {
  // Dropped at once, so that the previous user's minimum is not applied to the new one. Until the
  // fetch ends, IsAbleToCashOut answers false with a progress of 0.
  _cashoutConfig = nullptr;
  SetupUIFireAndForget();
}

void CashOutProgressDisplay::OnCashoutComplete() {
  SetupUIFireAndForget();
}

void CashOutProgressDisplay::OnCashoutConfigUpdated(const std::shared_ptr<const UserCashoutConfig>& config) {
  // An empty update keeps the last known configuration. The bar itself is not redrawn until the
  // next RefreshProgress.
  if (config) _cashoutConfig = config;
}

void CashOutProgressDisplay::SetupUIFireAndForget() {
  TaskExtensions::FireAndForget(SetupUI(), [](const std::exception_ptr& error) {
    // Cancellation is the normal end when the object goes away during a wait, so it is kept apart
    // from real errors.
    if (ErrorAs<CancelledError>(error)) return Console::Warning("SetupUIFireAndForget: cancelled");
    ULog::Log(error, "CashOutProgress");
  });
}

Task<> CashOutProgressDisplay::SetupUI() {
  if (!IsSignedIn()) {
    SetProgress(0);
    co_return;
  }
  // The scoped token has to live as long as this coroutine, because the waits below test the token
  // taken from it.
  const ScopedToken lifetime = ComponentExtensions::DestroyedOrExitedCancellationToken(this);
  const CancellationToken token = lifetime.Token();

  co_await FetchCashoutConfigAsync();
  // FetchCashoutConfigAsync swallows its errors, cancellation included, so only this check stops
  // the setup after the object is gone. After a failed fetch the setup goes on with whatever
  // configuration is there.
  token.ThrowIfCancelled();
  co_await Wait::Until([&] {
    token.ThrowIfCancelled();
    return CachedRewardConfig() != nullptr;
  });
  // Holds the refresh back while points are still being animated. Whether the animation exists is
  // tested before its instance is used.
  co_await Wait::While([&] {
    token.ThrowIfCancelled();
    return PointsAnimation::IsCreated() && !PointsAnimation::IsShuttingDown() &&
           PointsAnimation::Instance()->IsBusyPlayingAnimation();
  });

  // Announces the current answer, whatever the last refresh said.
  const auto urc = CachedRewardConfig();
  // Storing the opposite makes RefreshProgress see a change: for a player who can cash out it
  // holds false, so cashoutBecameAvailable goes out.
  _couldCashOutLastCheck = !IsAbleToCashOut(urc);
  RefreshProgress(urc);
}

void CashOutProgressDisplay::FetchCashoutConfigFireAndForget() {
  TaskExtensions::FireAndForget(FetchCashoutConfigAsync(), [](const std::exception_ptr& error) {
    ULog::Log(error, "FetchCashoutConfigFireAndForget");
  });
}

Task<> CashOutProgressDisplay::FetchCashoutConfigAsync() {
  try {
    co_await FetchCashoutConfig(DestroyToken());
  } catch (const CancelledError&) {
    Console::Warning("FetchCashoutConfigIfNeeded: cancelled");
  } catch (...) {
    Console::Error(Format("FetchCashoutConfigIfNeeded: {0}", MessageOf(std::current_exception())));
  }
}

// Each round waits for the network, makes up to 3 attempts with growing pauses, and after an empty
// result rests 120 seconds before the next round. An exception leaves the loop and ends up in
// FetchCashoutConfigAsync.
Task<> CashOutProgressDisplay::FetchCashoutConfig(CancellationToken token) {
  while (true) {
    ULog::LogVerbose("fetching cashout config");
    co_await BackendUtil::WaitForNetworkAccessAsync("FetchCashoutConfigAsync", token);
    token.ThrowIfCancelled();

    const auto config = co_await TaskUtil::CreateRetryableTask(
        [] { return UserDataManager::Instance()->UpdateUserCashoutConfig(); }, "FetchCashoutConfigIfNeeded",
        kFetchAttempts, token,
        {.backoffBaseSeconds = kFetchBackoffBaseSeconds, .backoffType = TaskUtil::BackoffType::Exponential});
    token.ThrowIfCancelled();
    if (config) {
      _cashoutConfig = config;
      ULog::Log("cash out progress cashout config updated");
      co_return;
    }

    ULog::LogWarning("cashout config failed; waiting to retry");
    co_await Tasks::Delay(kDELAY_IF_CASHOUT_CONFIG_FAILS_SECONDS, token);
    // Another caller may have obtained a configuration during the delay. The loop then ends
    // without storing it here, since OnCashoutConfigUpdated is the way such updates come in.
    if (token.IsCancelled() || !Application::IsPlaying() || UserDataManager::Instance()->LastUserCashoutConfig()) {
      co_return;
    }
  }
}

#include "moc_CashOutProgressDisplay.cpp"
