// The dashboard's holiday gift of December 2021: a button that shows the day of the holiday and opens a reward
// window, or, while the next gift is not ready, the time left. Nothing in the app switches it on, so every check for
// a gift takes the button away and hides its container.
#pragma once

#include <QDateTime>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlEngine>

#include "engagement/daily_gift/DailyGiftActiveButton.h"
#include "engagement/daily_gift/DailyGiftInactiveButton.h"
#include "engine/tasks/Task.h"
#include "framework/lifetime/SingleInstance.h"
#include "ui/widgets/CoinFlyAnimation.h"

class UserRewardConfig;

/// Its entry points are `CheckForGift`, `SetUpPoints` and `SetShowReward`, which only a scene's bindings would call.
class DailyGiftManager : public SingleInstance<DailyGiftManager> {
  Q_OBJECT
  QML_ELEMENT
  /// Its first child holds the button "Icon - Reward" and carries the window's sound; that child's first child holds
  /// the text "amount".
  Q_PROPERTY(QQuickItem* rewardWindow MEMBER rewardWindow)
  /// Each makes an item that carries its button component.
  Q_PROPERTY(QQmlComponent* dailyGiftButtonActiveTemplate MEMBER dailyGiftButtonActiveTemplate)
  Q_PROPERTY(QQmlComponent* dailyGiftButtonInactiveTemplate MEMBER dailyGiftButtonInactiveTemplate)
  /// The dashboard's balance text, which counts up to the rewarded balance.
  Q_PROPERTY(QQuickItem* numPoints MEMBER NumPoints)
  Q_PROPERTY(QQuickItem* loadScreen MEMBER loadScreen)
  Q_PROPERTY(CoinFlyAnimation* coinAnimation MEMBER coinAnimation)
  /// Where the button is made; shown only during the holiday.
  Q_PROPERTY(QQuickItem* dailyGiftCointainer MEMBER dailyGiftCointainer)
  /// The window in which a gift that is not ready yet is announced, on days of December 2021, in UTC.
  Q_PROPERTY(int startDay MEMBER startDay)
  Q_PROPERTY(int startHour MEMBER startHour)
  Q_PROPERTY(int startMinute MEMBER startMinute)
  Q_PROPERTY(int startSecond MEMBER startSecond)
  Q_PROPERTY(int endDay MEMBER endDay)
  Q_PROPERTY(int endHour MEMBER endHour)
  Q_PROPERTY(int endMinute MEMBER endMinute)
  Q_PROPERTY(int endSecond MEMBER endSecond)

 public:
  static constexpr auto UserOpenedGiftFunc = "userOpenedDailyGift";
  static constexpr auto UserNotifiedOfDailyGiftFunc = "userNotifiedOfDailyGift";
  static constexpr auto kCurrentPointsPref = "CurrentPoints";
  /// The holiday's first day counts as day 1.
  static constexpr int kDayBeforeHoliday = 13;

  QPointer<QQuickItem> rewardWindow;
  QQmlComponent* dailyGiftButtonActiveTemplate = nullptr;
  QQmlComponent* dailyGiftButtonInactiveTemplate = nullptr;
  QPointer<QQuickItem> NumPoints;
  QPointer<QQuickItem> loadScreen;
  QPointer<CoinFlyAnimation> coinAnimation;
  QPointer<QQuickItem> dailyGiftCointainer;
  int startDay = 0;
  int startHour = 0;
  int startMinute = 0;
  int startSecond = 0;
  int endDay = 0;
  int endHour = 0;
  int endMinute = 0;
  int endSecond = 0;

  /// The switches of the gift. Nothing in the app sets them.
  bool IsDailyGiftEnabled = false;
  bool IsDailyGiftAvailable = false;
  /// Milliseconds since 1970 in UTC.
  qint64 NextDailyGiftAvailableAt = 0;
  int DailyGiftReward = 0;
  int NotifyRewardDailyGiftReward = 0;
  bool active = false;
  /// Per second the count moves by this share of its whole distance.
  double AnimationTime = 0.6;

  /// The holiday runs from 14 to 25 December 2021, UTC, both days whole.
  static bool IsInHolidayWindow(const QDateTime& utc);
  /// The day of the holiday, from 1; 0 outside it.
  static int HolidayDay(const QDateTime& utc);
  /// Hours, minutes and seconds, with the whole days in front when there are any; never below zero.
  static QString FormatTimeRemaining(qint64 milliseconds);
  /// The editor's window, both ends included. A window whose ends are no dates of December 2021 contains nothing.
  bool IsInEditorWindow(const QDateTime& utc) const;

  void CheckForGift();
  void SetUpPoints();
  void CheckForDailyReset();
  void Initialize();
  Q_INVOKABLE void Reset();
  Q_INVOKABLE void OpenRewardWindow();
  Q_INVOKABLE void SetShowReward(bool show) { _showReward = show; }

  double CurrentNumber() const { return _currentNumber; }
  bool IsCountingPoints() const { return _pointsChanging; }

 protected:
  void OnCreate() override;
  void OnUpdate() override;

 private:
  /// The check itself, from its log line on.
  Task<> FindGift();
  Task<> SetUpPointsAsync();
  Task<> CheckForDailyResetAsync();
  Task<> CollectReward();
  Task<std::shared_ptr<UserRewardConfig>> FetchConfig();
  void CreateDailyGiftButton();
  void RunCountdown();
  void WatchForReset();
  void AdvancePoints();
  void WireRewardWindow();
  std::optional<QDateTime> EditorWindowTime(int day, int hour, int minute, int second) const;

  QPointer<DailyGiftActiveButton> activeGiftButton;
  QPointer<DailyGiftInactiveButton> inactiveGiftButton;
  bool resetDay = false;
  bool startDailyGiftCountDown = false;
  bool startDailyGiftActiveCountdown = false;
  std::shared_ptr<UserRewardConfig> userReward;
  double DesiredNumber = 0;
  double InitialNumber = 0;
  double _currentNumber = 0;
  bool _pointsChanging = false;
  bool _showReward = false;
};
