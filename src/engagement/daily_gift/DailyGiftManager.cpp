/*
 * Builds the gift button that fits the current flags, and counts the balance up after a gift is
 * collected. `CheckForGift` and the daily reset both lead to `FindGift`, which fetches the reward
 * config, empties the container and makes the active or the inactive button. `OnUpdate` drives
 * what happens over time: a new check once the next gift's moment has passed, and the running
 * count. A tap in the reward window starts `CollectReward`, which sets that count going. They
 * share `userReward`, which has to be loaded before the reward window can open.
 */
#include "engagement/daily_gift/DailyGiftManager.h"

#include <QScopeGuard>

#include <cmath>

#include "data/models/UserRewardConfig.h"
#include "data/user_data/UserDataManager.h"
#include "engine/core/Console.h"
#include "engine/scene/Find.h"
#include "engine/scene/Resources.h"
#include "engine/storage/Preferences.h"
#include "engine/tasks/Tasks.h"
#include "engine/time/Time.h"
#include "framework/helpers/Formatting.h"
#include "framework/logging/ULog.h"
#include "framework/tasks/TaskExtensions.h"
#include "shell/alerts/Alert.h"
#include "shell/sound/SoundCues.h"

namespace {

// The year and month also fix the editor's window, whose properties give only a day and a time.
constexpr int kHolidayYear = 2021;
constexpr int kHolidayMonth = 12;
const QDateTime kHolidayStart{{kHolidayYear, kHolidayMonth, 14}, {0, 0, 0}, Qt::UTC};
const QDateTime kHolidayEnd{{kHolidayYear, kHolidayMonth, 25}, {23, 59, 59}, Qt::UTC};

constexpr qint64 kMillisecondsPerSecond = 1000;
constexpr qint64 kSecondsPerMinute = 60;
constexpr qint64 kSecondsPerHour = 3600;
constexpr qint64 kSecondsPerDay = 86400;

constexpr auto kRewardButtonName = "Icon - Reward";
constexpr auto kRewardAmountName = "amount";

void SetText(QQuickItem* item, const QString& text) {
  if (item) item->setProperty("text", text);
}

// Null for a null item and for one without children, so that lookups can be chained and checked
// once at the end.
QQuickItem* FirstChildOf(const QQuickItem* item) {
  return item ? SceneObject::ChildrenOf(item).value(0) : nullptr;
}

// Looks at direct children only and returns the first match; a button nested one level deeper is
// not found.
QQuickItem* ChildNamed(const QQuickItem* parent, const QString& name) {
  if (!parent) return nullptr;
  for (QQuickItem* child : SceneObject::ChildrenOf(parent)) {
    if (child->objectName() == name) return child;
  }
  return nullptr;
}

bool IsWithin(const QDateTime& moment, const QDateTime& start, const QDateTime& end) {
  return moment >= start && moment <= end;
}

}  // namespace

bool DailyGiftManager::IsInHolidayWindow(const QDateTime& utc) {
  return IsWithin(utc, kHolidayStart, kHolidayEnd);
}

int DailyGiftManager::HolidayDay(const QDateTime& utc) {
  // Converted to UTC first, because the day number is read from the date: 15 December 01:00 at
  // UTC+2 is still 14 December in UTC, so 14 - 13 gives day 1. The last day, the 25th, gives 12.
  return IsInHolidayWindow(utc) ? utc.toUTC().date().day() - kDayBeforeHoliday : 0;
}

QString DailyGiftManager::FormatTimeRemaining(qint64 milliseconds) {
  // Once the moment has passed, and until the next check has rebuilt the button, the count stands at zero.
  const qint64 seconds = std::max<qint64>(0, milliseconds) / kMillisecondsPerSecond;
  // For 93,784,000 ms there are 93,784 seconds: 1 day leaves 7,384, which is 2 hours, 3 minutes
  // and 4 seconds, shown as "01:02:03:04". Without the day the same rest reads "02:03:04".
  // Fractions of a second are dropped.
  const qint64 days = seconds / kSecondsPerDay;
  const qint64 hours = seconds % kSecondsPerDay / kSecondsPerHour;
  const qint64 minutes = seconds % kSecondsPerHour / kSecondsPerMinute;
  const qint64 rest = seconds % kSecondsPerMinute;
  const auto two = [](qint64 value) { return QString::number(value).rightJustified(2, '0'); };
  const QString clock = two(hours) + ":" + two(minutes) + ":" + two(rest);
  return days <= 0 ? clock : two(days) + ":" + clock;
}

std::optional<QDateTime> DailyGiftManager::EditorWindowTime(int day, int hour, int minute, int second) const {
  const QDate date(kHolidayYear, kHolidayMonth, day);
  const QTime time(hour, minute, second);
  // Day 0, the default of the properties, is no valid date, so a window that was never set up ends
  // here.
  if (!date.isValid() || !time.isValid()) return std::nullopt;
  return QDateTime(date, time, Qt::UTC);
}

bool DailyGiftManager::IsInEditorWindow(const QDateTime& utc) const {
  const auto start = EditorWindowTime(startDay, startHour, startMinute, startSecond);
  const auto end = EditorWindowTime(endDay, endHour, endMinute, endSecond);
  if (!start || !end) {
    ULog::LogError(
        Format("DailyGiftManager: the gift's window is no time of December {0}: day {1} {2}:{3}:{4} to day "
               "{5} {6}:{7}:{8}",
               kHolidayYear, startDay, startHour, startMinute, startSecond, endDay, endHour, endMinute, endSecond));
    return false;
  }
  // An end that lies before the start is not reported; such a window simply contains no moment.
  return IsWithin(utc, *start, *end);
}

void DailyGiftManager::OnCreate() {
  SingleInstance::OnCreate();
  _showReward = false;
  resetDay = false;
}

// The two gift flags choose which watcher runs, and `CreateDailyGiftButton` sets them as a pair.
// The count is independent of them.
void DailyGiftManager::OnUpdate() {
  if (startDailyGiftCountDown) RunCountdown();
  if (startDailyGiftActiveCountdown) WatchForReset();
  if (_pointsChanging) AdvancePoints();
}

Task<std::shared_ptr<UserRewardConfig>> DailyGiftManager::FetchConfig() {
  auto* users = UserDataManager::Instance();
  if (!users) throw InvalidOperationError("there is no user data manager");
  // The wait is tied to this object's destroy token, as are the other waits on the user data
  // manager.
  co_return co_await Tasks::UnlessCancelled(users->GetUserRewardConfig(false), DestroyToken());
}

void DailyGiftManager::CheckForGift() {
  TaskExtensions::FireAndForget(FindGift());
}

Task<> DailyGiftManager::FindGift() {
  ULog::Log("DailyGiftManger : Checking for Gift");
  userReward = co_await FetchConfig();
  // Emptying comes after the fetch, so a fetch that throws leaves the present button in place, and
  // before `Initialize`, which would otherwise have its new button removed.
  Reset();
  if (SceneObject::IsActiveSelf(rewardWindow)) SceneObject::SetActive(rewardWindow, false);
  Initialize();
}

void DailyGiftManager::Initialize() {
  CreateDailyGiftButton();
}

void DailyGiftManager::CreateDailyGiftButton() {
  if (!userReward) return;
  // Read once, so that the window checks and the day number are judged by the same moment.
  const QDateTime now = Time::UtcNow();
  if (IsDailyGiftEnabled && IsDailyGiftAvailable) {
    startDailyGiftCountDown = false;
    startDailyGiftActiveCountdown = true;
    QQuickItem* button = Resources::Instantiate(dailyGiftButtonActiveTemplate, dailyGiftCointainer);
    activeGiftButton = Find::InChildren<DailyGiftActiveButton>(button, Find::Inactive::Include);
    // Outside the holiday the button is still made, but the container's visibility is left as it
    // is.
    if (IsInHolidayWindow(now)) SceneObject::SetActive(dailyGiftCointainer, true);
    if (activeGiftButton) activeGiftButton->CreateDailyGiftActiveButton(HolidayDay(now));
  } else if (IsDailyGiftEnabled) {
    QQuickItem* button = Resources::Instantiate(dailyGiftButtonInactiveTemplate, dailyGiftCointainer);
    inactiveGiftButton = Find::InChildren<DailyGiftInactiveButton>(button, Find::Inactive::Include);
    // The editor's window is tested first, so invalid settings are logged even during the holiday.
    if (IsInEditorWindow(now) || IsInHolidayWindow(now)) SceneObject::SetActive(dailyGiftCointainer, true);
    if (inactiveGiftButton) inactiveGiftButton->CreateDailyGiftInactiveButton();
    startDailyGiftCountDown = true;
    startDailyGiftActiveCountdown = false;
  } else {
    Reset();
    SceneObject::SetActive(dailyGiftCointainer, false);
    ULog::Log("DailyGiftManager: date not between start and end date - Date:" + now.toString(Qt::ISODate));
  }
}

void DailyGiftManager::RunCountdown() {
  Console::Error("this should be disabled, figure out how it's getting called");
  if (!userReward) return;
  if (IsDailyGiftAvailable && !resetDay) {
    // Set before the check starts, because the check takes several frames and each of them would
    // otherwise start another. Only `OnCreate` clears the flag.
    resetDay = true;
    CheckForDailyReset();
  }
  if (IsDailyGiftAvailable || NextDailyGiftAvailableAt <= 0) return;
  const QDateTime next = QDateTime::fromMSecsSinceEpoch(NextDailyGiftAvailableAt, Qt::UTC);
  const QDateTime now = Time::UtcNow();
  if (now > next && !resetDay) {
    startDailyGiftCountDown = false;
    resetDay = true;
    CheckForDailyReset();
    return;
  }
  // Positive while `next` lies ahead; a negative difference is shown as zero by the formatter.
  if (inactiveGiftButton) SetText(inactiveGiftButton->timeRemainingText, FormatTimeRemaining(now.msecsTo(next)));
}

void DailyGiftManager::WatchForReset() {
  // A time of zero or below counts as not set, and `resetDay` keeps this from starting a second
  // check.
  if (!userReward || !IsDailyGiftAvailable || NextDailyGiftAvailableAt <= 0 || resetDay) return;
  if (Time::UtcNow() <= QDateTime::fromMSecsSinceEpoch(NextDailyGiftAvailableAt, Qt::UTC)) return;
  resetDay = true;
  CheckForDailyReset();
}

void DailyGiftManager::CheckForDailyReset() {
  TaskExtensions::FireAndForget(CheckForDailyResetAsync());
}

Task<> DailyGiftManager::CheckForDailyResetAsync() {
  if (!active) {
    ULog::Log("DailyGiftManager: Daily gift is no longer active");
    co_return;
  }
  auto* users = UserDataManager::Instance();
  if (!users) throw InvalidOperationError("there is no user data manager");
  // The update has to finish before `FindGift` fetches the config, or the button could be built
  // from the state before it.
  co_await Tasks::UnlessCancelled(users->UpdateUserRewardConfig(false), DestroyToken());
  co_await FindGift();
}

void DailyGiftManager::SetUpPoints() {
  TaskExtensions::FireAndForget(SetUpPointsAsync());
}

Task<> DailyGiftManager::SetUpPointsAsync() {
  userReward = co_await FetchConfig();
  if (!userReward) co_return;
  Preferences::SetInt(kCurrentPointsPref, userReward->ZorvoPoints());
  Console::Log("DailyGiftManager: CurrentPoints = " + QString::number(Preferences::GetInt(kCurrentPointsPref)));
  // Sets the ends of the count without starting it: `_pointsChanging` is left alone, so the
  // balance text does not move because of this.
  InitialNumber = _currentNumber;
  DesiredNumber = userReward->ZorvoPoints();
}

void DailyGiftManager::OpenRewardWindow() {
  try {
    if (!userReward) throw NullValueError("userReward");
    // The balance before the gift is the point from which `CollectReward` later counts up.
    _currentNumber = userReward->ZorvoPoints();
    WireRewardWindow();
    // Shown only after the wiring has succeeded; a missing button or text throws first and ends in
    // the alert instead.
    SceneObject::SetActive(rewardWindow, true);
  } catch (const std::exception& error) {
    ULog::LogError(QString("DailyGiftManager - Exception: ") + error.what());
    Alert("Daily Gift Reward Failed", "Oops..something went wrong on our end. Please try again.", true)
        .SetPositiveButton("Try Again")
        .Show();
  }
}

void DailyGiftManager::WireRewardWindow() {
  QQuickItem* panel = FirstChildOf(rewardWindow);
  auto* button = qobject_cast<AbstractButton*>(ChildNamed(panel, kRewardButtonName));
  QQuickItem* amount = ChildNamed(FirstChildOf(panel), kRewardAmountName);
  // Both lookups are checked before the button is touched, so a failure leaves its handlers as
  // they were.
  if (!button) throw KeyNotFoundError(QString("the reward window has no button \"") + kRewardButtonName + "\"");
  if (!amount) throw KeyNotFoundError(QString("the reward window has no text \"") + kRewardAmountName + "\"");
  // Without this, opening the window twice would make one tap collect twice.
  button->Clicked.Clear();
  button->Clicked.Subscribe(this, [this] { TaskExtensions::FireAndForget(CollectReward()); });
  SetText(amount, QString::number(DailyGiftReward));
}

Task<> DailyGiftManager::CollectReward() {
  // The window closes as its gift is taken, and the wait lifts however the collection ends: neither is left on the
  // screen with nothing more to come.
  SceneObject::SetActive(rewardWindow, false);
  SceneObject::SetActive(loadScreen, true);
  // Holds its own copy of the pointer rather than `this`, and runs on early returns and exceptions
  // alike.
  const auto busy = qScopeGuard([overlay = loadScreen] { SceneObject::SetActive(overlay, false); });
  if (!userReward || DailyGiftReward == 0) {
    ULog::Log("DailyGiftManager: Daily Gift Reward is 0 or userReward is null");
    co_return;
  }
  auto* users = UserDataManager::Instance();
  if (!users) throw InvalidOperationError("there is no user data manager");
  co_await Tasks::UnlessCancelled(users->UpdateUserRewardConfig(false), DestroyToken());
  const auto updated = co_await FetchConfig();
  // A fetch that brings nothing keeps the config already held, so `userReward` stays non-null for
  // the lines below.
  if (updated) userReward = updated;
  if (NotifyRewardDailyGiftReward <= 0) {
    ULog::Log("DailyGiftManager: NotifyRewardDailyGiftReward = " + QString::number(NotifyRewardDailyGiftReward));
    co_return;
  }
  InitialNumber = _currentNumber;
  DesiredNumber = userReward->ZorvoPoints();
  // Lifted before the count and the coins start, so that the overlay does not cover them; the
  // guard's later hide repeats this.
  SceneObject::SetActive(loadScreen, false);
  _pointsChanging = true;
  if (coinAnimation) coinAnimation->Animate();
  if (auto* sound = Find::On<PlayAudio>(FirstChildOf(rewardWindow))) sound->PlaySound();
}

void DailyGiftManager::AdvancePoints() {
  // The distance is the whole way and not what is left, so the speed stays even and the count
  // takes about 1 / 0.6 = 1.7 seconds for any amount.
  const double distance = std::abs(DesiredNumber - InitialNumber);
  // A count with no distance to cover would never move: it lands at once.
  if (_currentNumber == DesiredNumber || distance == 0) {
    _currentNumber = DesiredNumber;
    _pointsChanging = false;
  } else {
    // From 100 to 150 with a frame of 0.02 seconds the step is 0.6 * 0.02 * 50 = 0.6, giving
    // 100.6. The min and max below stop it from overshooting, and the frame after arrival clears
    // `_pointsChanging`.
    const double step = AnimationTime * Time::Delta() * distance;
    _currentNumber = _currentNumber < DesiredNumber ? std::min(_currentNumber + step, DesiredNumber)
                                                    : std::max(_currentNumber - step, DesiredNumber);
  }
  // The cast drops the fraction, so 100.6 is shown as 100 points.
  SetText(NumPoints, Formatting::FormatZorvoPoints(static_cast<int>(_currentNumber)));
}

void DailyGiftManager::Reset() {
  if (!dailyGiftCointainer) return;
  // Taken out of the container at once, so that a button made in the same frame is the only one there.
  for (QQuickItem* child : SceneObject::ChildrenOf(dailyGiftCointainer)) {
    SceneObject::SetActive(child, false);
    child->setParentItem(nullptr);
    SceneObject::Destroy(child);
  }
}

#include "moc_DailyGiftManager.cpp"
