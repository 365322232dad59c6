/*
 * `PossiblyPromptForRating` checks the flag for this run, then asks the registered controller or,
 * without one, the default conditions. A yes leads to `ShowRateDialog`, which stores the time and
 * sets the flag before the review flow starts, so a failed flow uses up the request too. The flag
 * lasts for the run; the stored time feeds the default conditions in later runs.
 */
#include "shell/rating/RateHandler.h"

#include "data/config/Constants.h"
#include "data/config/GameConfig.h"
#include "engine/Application.h"
#include "engine/core/Text.h"
#include "engine/storage/Preferences.h"
#include "engine/tasks/Wait.h"
#include "engine/time/Time.h"
#include "framework/logging/ULogPrefixer.h"
#include "platform/StoreReview.h"
#include "shell/player/IPlayerStatus.h"

namespace {

constexpr auto kLastShownKey = "lastRatingShown";
constexpr int kDaysBetweenRequests = 7;

// The stored form of a time: 100-nanosecond ticks since the year 1, with one high bit that marks it as UTC.
constexpr qint64 kTicksPerMillisecond = 10'000;
// The ticks from the year 1 to the Unix epoch. One second after the epoch is therefore stored as
// 621355968010000000, plus the mark.
constexpr qint64 kTicksAtEpoch = 621'355'968'000'000'000;
// Bit 62 lies above the tick count of any date up to the year 9999, so setting and masking it
// leaves the time intact.
constexpr qint64 kUtcMark = qint64{1} << 62;

const ULogPrefixer& Log() {
  static const auto log = ULogPrefixer::Get<RateHandler>();
  return log;
}

void StoreLastShown(const QDateTime& time) {
  const qint64 ticks = kTicksAtEpoch + time.toMSecsSinceEpoch() * kTicksPerMillisecond;
  Preferences::SetString(kLastShownKey, QString::number(ticks | kUtcMark));
  Preferences::Save();
}

/// A value that is absent or is no number reads as zero ticks: long ago.
QDateTime LastShown() {
  // The mask keeps bits 0 to 61 and so drops the UTC mark. `toLongLong` gives 0 for text that is
  // no number.
  const qint64 ticks = Preferences::GetString(kLastShownKey).toLongLong() & (kUtcMark - 1);
  return QDateTime::fromMSecsSinceEpoch((ticks - kTicksAtEpoch) / kTicksPerMillisecond, Qt::UTC);
}

bool HasEnoughTimeElapsed() {
  // The limit is inclusive: after a request on Monday at noon UTC, the next is possible from noon
  // the following Monday.
  return LastShown().addDays(kDaysBetweenRequests) <= Time::UtcNow();
}

}  // namespace

// The context is ignored, so the default conditions are the same for every occasion.
bool RateHandler::DefaultRateConditionController::CanUserRateGame(RateContext) {
  const auto reason = ReasonToRefuse();
  if (reason) Log().LogVerbose(*reason);
  return !reason;
}

// The first failing condition gives the reason, and the null check must stay ahead of the uses of
// `player`. Three of the conditions are virtual, so a derived class can change them and keep the
// rest.
std::optional<QString> RateHandler::DefaultRateConditionController::ReasonToRefuse() const {
  const IPlayerStatus* player = IPlayerStatus::Locate();
  if (!player) return "udm is null";
  if (!LimitedAccountsAllowed() && player->IsLimitedAccount()) return "limited account not allowed to rate";
  if (!player->WonLastLevelPlayed()) return "user did not win the last level";
  if (!HasEnoughTimeElapsed()) return "not enough time has passed";
  if (!IsRatingAvailable()) return "rating is not available";
  if (!HasMadeEnoughProgress()) return "user hasn't made enough progress yet";
  return std::nullopt;
}

bool RateHandler::DefaultRateConditionController::IsRatingAvailable() const {
  const IPlayerStatus* player = IPlayerStatus::Locate();
  return player && player->IsRatingAvailable();
}

bool RateHandler::DefaultRateConditionController::HasMadeEnoughProgress() const {
  // Both minimums are inclusive: with a minimum of 5 wins, the fifth is enough. A missing
  // "OpenLevel" counts as level 1.
  if (GameConfig::HasLevels()) return Preferences::GetInt("OpenLevel", 1) >= GameConfig::MinRatingLevel();
  const int wins = Preferences::GetInt(Constants::Prefs::kNumWins);
  Log().Log(Format("Rating - Won games: {0}/{1}", wins, GameConfig::MinRatingWins()));
  return wins >= GameConfig::MinRatingWins();
}

void RateHandler::PossiblyPromptForRating(RateContext context) {
  if (HasRequestedRating) return Log().LogVerbose("cannot rate because rating was already requested in this session");

  DefaultRateConditionController defaults;
  auto* registered = Instance()->ResolveService<IRateConditionController>();
  // A registered controller replaces the defaults entirely; its answer is not combined with
  // theirs.
  if ((registered ? registered : &defaults)->CanUserRateGame(context)) Instance()->ShowRateDialog();
}

void RateHandler::ShowRateDialog() {
  StoreLastShown(Time::UtcNow());
  HasRequestedRating = true;
  // The task is not awaited, so the outcome does not come back here; it shows only in the log.
  RequestRatingAndroid();
}

Task<> RateHandler::RequestRatingAndroid() {
  Log().Log("RequestReviewFlow");
  // `Settled` yields a failure as a value to test, so each step can log its own error and end the
  // flow. The launch needs the info from this first step.
  const auto info = co_await StoreReview::Get().RequestReviewFlow().Settled();
  if (!info.Succeeded()) co_return Log().Log("review info error: " + MessageOf(info.Failure()));

  Log().Log("LaunchReviewFlow");
  const auto launch = co_await StoreReview::Get().LaunchReviewFlow(info.Result()).Settled();
  if (!launch.Succeeded()) co_return Log().Log("review launch error: " + MessageOf(launch.Failure()));

  // Reached only when both steps succeeded.
  Log().LogEvent("requested_rating",
                 {{"platform", GameConfig::GamePlatform()}, {"app_bundle_id", Application::Identifier().toLower()}});
  co_await Wait::NextFrame();
}
