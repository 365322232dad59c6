// The three countdowns that the dashboard refreshes every frame: the play lock, the next cash-out and the multiplier.
#include "engine/time/Time.h"
#include "shell/dashboard/DashboardManager.h"

namespace {

qint64 NowMs() {
  return Time::UtcNow().toMSecsSinceEpoch();
}

}  // namespace

void DashboardManager::OnUpdate() {
  UpdateLoyaltyPointsResetTimer();
  if (!canCashOut && userCashoutConfig && userCashoutConfig->ErrorCode() == kTooSoon) UpdateCashOutResetTimer();
  if (SceneObject::IsActiveInHierarchy(Multiplier)) UpdateMultiplierResetTimer();
}

void DashboardManager::UpdateLoyaltyPointsResetTimer() {
  const auto& config = _userRewardConfig;
  if (config && config->HasEarnedMaxLoyaltyPoints() &&
      config->NextRewardPeriodResetAt() > config->LastRewardPeriodResetAt()) {
    const qint64 reset = config->NextRewardPeriodResetAt();
    // Still locked in the very millisecond of the reset.
    if (NowMs() <= reset) {
      // The timer first, so that its first frame shows a text.
      TogglePlayButtonOn(false);
      return UpdateTimer(_playButtonTimerText, reset);
    }
  }
  TogglePlayButtonOn(true);
}

void DashboardManager::UpdateCashOutResetTimer() {
  // Once the time has passed the texts keep their last value, until a setup fetches the configuration again.
  const qint64 next = userCashoutConfig->NextCashoutAvailableAt();
  if (!userCashoutConfig->IsCashoutAvailable() && next >= 1 && NowMs() <= next) UpdateTimer(CashOutResetTime, next);
}

void DashboardManager::UpdateMultiplierResetTimer() {
  if (!_userRewardConfig || _userRewardConfig->Multiplier() == 0) return SceneObject::SetActive(Multiplier, false);
  const qint64 expiry = _userRewardConfig->MultiplierExpiresAt();
  if (NowMs() >= expiry) return SceneObject::SetActive(Multiplier, false);
  UpdateTimer(_multiplierTimerText, expiry);
}

void DashboardManager::UpdateTimer(const QList<QPointer<QQuickItem>>& texts, qint64 endMsSinceEpoch) {
  const QString text = CountdownText(endMsSinceEpoch - NowMs());
  for (QQuickItem* label : texts) {
    if (SceneObject::IsActiveInHierarchy(label)) label->setProperty("text", text);
  }
}

QString DashboardManager::CountdownText(qint64 milliseconds) {
  const qint64 seconds = std::max<qint64>(milliseconds, 0) / 1000;
  const qint64 days = seconds / 86400;
  const qint64 hours = seconds / 3600 % 24;
  const qint64 minutes = seconds / 60 % 60;
  // The trailing blanks are part of the texts.
  QString text;
  if (days > 0) text += Format("{0}d ", days);
  if (hours > 0) text += Format("{0}h ", hours);
  if (minutes > 0) text += Format("{0}min ", minutes);
  if (days == 0 && hours == 0 && minutes == 0) text += Format("{0}s", seconds % 60);
  return text;
}
