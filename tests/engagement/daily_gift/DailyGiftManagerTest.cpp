/*
 * Tests the daily gift first through its static date and time functions, from tables of cases, and
 * then through the manager on the real dashboard. The dashboard tests set the manager's public
 * fields, let CheckForGift rebuild the container, and read the outcome from its children, the
 * labels, the windows and the console. The app's date is in March 2026, long after the holiday, so
 * a check hides the container and a test has to show it again before it can use the button.
 */
#include <gmock/gmock.h>

#include <QRegularExpression>

#include "engagement/daily_gift/DailyGiftManager.h"
#include "engine/scene/Find.h"
#include "framework/helpers/Formatting.h"
#include "shell/dashboard/DashboardApp.h"

using namespace testing;

namespace {

// The month comes first and the year last, so that moments in the holiday's own year can leave the
// year out.
QDateTime Utc(int month, int day, int hour, int minute, int second, int year = 2021) {
  return {{year, month, day}, {hour, minute, second}, Qt::UTC};
}

// Day 1 is the fourteenth, so the twentieth is 20 - 13 = 7 and the twenty-fifth is 12, while 0
// means outside the holiday. Both edges are tested to the second, and the same date a year later
// gives 0.
TEST(DailyGiftManager, CountsTheHolidaysDaysFromTheFourteenthToTheTwentyFifthOfDecember2021) {
  const std::pair<QDateTime, int> cases[] = {
      {Utc(12, 13, 23, 59, 59), 0},   {Utc(12, 14, 0, 0, 0), 1}, {Utc(12, 20, 12, 0, 0), 7},
      {Utc(12, 25, 23, 59, 59), 12},  {Utc(12, 26, 0, 0, 0), 0}, {Utc(12, 14, 0, 0, 0, 2022), 0},
      {Utc(3, 2, 12, 0, 0, 2026), 0},
  };
  for (const auto& [moment, day] : cases) {
    EXPECT_EQ(DailyGiftManager::HolidayDay(moment), day) << moment.toString(Qt::ISODate).toStdString();
    EXPECT_EQ(DailyGiftManager::IsInHolidayWindow(moment), day > 0) << moment.toString(Qt::ISODate).toStdString();
  }
}

// Parts of a second are dropped, not rounded: 999 milliseconds show as 00:00:00, and 4.999 seconds
// as 04. A time that is already past stands at zero.
TEST(DailyGiftManager, ShowsTheTimeLeftWithTheDaysOnlyWhenThereAreAnyAndNeverBelowZero) {
  constexpr qint64 kSecond = 1000;
  constexpr qint64 kMinute = 60 * kSecond;
  constexpr qint64 kHour = 60 * kMinute;
  constexpr qint64 kDay = 24 * kHour;
  const std::pair<qint64, QString> cases[] = {
      {kDay + 2 * kHour + 3 * kMinute + 4 * kSecond, "01:02:03:04"},
      {2 * kHour + 3 * kMinute + 4 * kSecond + 999, "02:03:04"},
      {3 * kDay, "03:00:00:00"},
      {999, "00:00:00"},
      {0, "00:00:00"},
      {-5 * kSecond, "00:00:00"},
  };
  for (const auto& [milliseconds, shown] : cases) {
    EXPECT_EQ(DailyGiftManager::FormatTimeRemaining(milliseconds), shown) << milliseconds;
  }
}

/// The real dashboard, whose gift the test switches on as a scene's settings would.
class DailyGift : public testing::Test, public DashboardApp {
 protected:
  void SetUp() override {
    Open();
    // Manager() dereferences the instance without a check. A fatal failure in SetUp keeps the
    // test's body from running, so the tests can rely on it.
    ASSERT_TRUE(DailyGiftManager::Instance());
  }

  static DailyGiftManager& Manager() { return *DailyGiftManager::Instance(); }
  static QQuickItem* Container() { return Manager().dailyGiftCointainer; }

  /// The next check for a gift, and the frame in which it is done.
  void CheckForGift() {
    // Cleared first, so that the line waited for below belongs to this check and not to an earlier
    // one. If that wait fails, the assertion leaves just this method and the calling test goes on.
    app.ClearConsole();
    Manager().CheckForGift();
    ASSERT_TRUE(app.WaitUntil([this] { return !app.ConsoleLines().filter("Checking for Gift").isEmpty(); }));
    app.Step(2);
  }

  /// The button in the container, which the holiday would show; it is over in this app's time.
  QQuickItem* ShowTheButton() {
    SceneObject::SetActive(Container(), true);
    app.Advance(0.5);
    // Gives null when the container has no child, which a test can assert on.
    return SceneObject::ChildrenOf(Container()).value(0);
  }

  static QString TimeRemaining() { return Find::Named("Daily Gift Time Remaining")->property("text").toString(); }

  // A moment so many seconds from now, as the milliseconds since the epoch that
  // NextDailyGiftAvailableAt is set to. Fractions are kept: 4.5 seconds become 4500 milliseconds.
  static qint64 InSeconds(double seconds) {
    return Time::UtcNow().addMSecs(qRound64(seconds * 1000)).toMSecsSinceEpoch();
  }
};

TEST_F(DailyGift, AsTheAppLeavesItACheckTakesAwayAnyButtonAndHidesTheContainer) {
  // The container, a stray child and the reward window are all put on show beforehand, so that the
  // check has something to take away.
  SceneObject::SetActive(Container(), true);
  SceneObject::Create("Left Over", Container());
  SceneObject::SetActive(Manager().rewardWindow, true);
  CheckForGift();
  EXPECT_FALSE(SceneObject::IsActiveSelf(Container()));
  EXPECT_THAT(SceneObject::ChildrenOf(Container()), IsEmpty());
  EXPECT_FALSE(SceneObject::IsActiveSelf(Manager().rewardWindow));
  EXPECT_THAT(app.ConsoleLines(),
              AllOf(Contains(HasText("DailyGiftManger : Checking for Gift")),
                    Contains(HasText("DailyGiftManager: date not between start and end date - Date:2026-03-02T"))));
}

TEST_F(DailyGift, AGiftThatIsNotReadyCountsDownAndIsCheckedAgainWhenItsTimeHasCome) {
  Manager().IsDailyGiftEnabled = true;
  // Decides what happens when the countdown ends: with it set the manager checks again, while the
  // next test leaves it alone and sees the manager stop.
  Manager().active = true;
  Manager().NextDailyGiftAvailableAt = InSeconds(3600);
  CheckForGift();
  EXPECT_FALSE(SceneObject::IsActiveSelf(Container())) << "the holiday is over";
  QQuickItem* button = ShowTheButton();
  ASSERT_TRUE(button);
  EXPECT_EQ(button->objectName(), "Daily Gift Waiting Button");
  // One day, two hours, three minutes and 4.5 seconds. The half second leaves room for the frame
  // that follows, after which the whole seconds left are still 4.
  Manager().NextDailyGiftAvailableAt = InSeconds(24 * 3600 + 2 * 3600 + 3 * 60 + 4.5);
  app.Step();
  EXPECT_EQ(TimeRemaining(), "01:02:03:04");
  app.Screenshot("daily-gift-waiting");
  app.Tap("Daily Gift Waiting Button");
  ASSERT_TRUE(app.WaitUntil([this] { return app.Shown("Holiday Gift"); }));
  EXPECT_TRUE(app.Shown("Your gift is not available right now. Please wait until the timer runs out and try again."));
  app.Advance(0.5);
  app.Tap("Okay");

  // Its time comes; while the server still has no gift ready, the new button's count stands at zero.
  Manager().NextDailyGiftAvailableAt = InSeconds(2);
  // CheckForGift has logged the same line before, so the console is emptied to prove that the
  // countdown itself set off the new check.
  app.ClearConsole();
  app.Advance(3);
  EXPECT_THAT(app.ConsoleLines(), Contains(HasText("DailyGiftManger : Checking for Gift")));
  app.Advance(1);
  EXPECT_EQ(TimeRemaining(), "00:00:00");
  EXPECT_EQ(SceneObject::ChildrenOf(Container()).size(), 1) << "the old button went";
}

TEST_F(DailyGift, AGiftWhoseTimeComesAfterItsEndIsNotCheckedAgain) {
  Manager().IsDailyGiftEnabled = true;
  Manager().NextDailyGiftAvailableAt = InSeconds(2);
  CheckForGift();
  app.ClearConsole();
  app.Advance(3);
  EXPECT_THAT(app.ConsoleLines(), Contains(HasText("DailyGiftManager: Daily gift is no longer active")));
  EXPECT_THAT(app.ConsoleLines(), Not(Contains(HasText("Checking for Gift"))));
  app.ClearConsole();
  // One more frame must log nothing, which it would if the finished countdown reported its end in
  // every frame.
  app.Step();
  EXPECT_THAT(app.ConsoleLines(), IsEmpty()) << "the count has stopped";
}

TEST_F(DailyGift, AnEditorWindowThatIsNoTimeOfDecemberContainsNothing) {
  DailyGiftManager& manager = Manager();
  manager.startDay = 20;
  manager.startHour = 10;
  manager.endDay = 21;
  manager.endHour = 10;
  // Both ends belong to the window: it opens at ten on the twentieth and still holds at ten on the
  // twenty-first, but not one second later.
  EXPECT_TRUE(manager.IsInEditorWindow(Utc(12, 20, 10, 0, 0)));
  EXPECT_TRUE(manager.IsInEditorWindow(Utc(12, 21, 10, 0, 0)));
  EXPECT_FALSE(manager.IsInEditorWindow(Utc(12, 21, 10, 0, 1)));
  app.ClearConsole();
  // December has no day 0 or 32, and a day has no hour 25. Noon on the twentieth lies after the
  // start, so the bad end is what rules it out, and each of the three tries must log one error.
  for (const auto& [day, hour] : {std::pair(0, 0), std::pair(32, 0), std::pair(24, 25)}) {
    manager.endDay = day;
    manager.endHour = hour;
    EXPECT_FALSE(manager.IsInEditorWindow(Utc(12, 20, 12, 0, 0))) << day << " " << hour;
  }
  EXPECT_EQ(app.ConsoleLines(Console::Level::Error).filter("the gift's window is no time of December 2021").size(), 3);
}

TEST_F(DailyGift, TheGiftOfTheDayOpensItsWindowAndCountsTheBalanceUpToTheServersOwn) {
  DailyGiftManager& manager = Manager();
  manager.IsDailyGiftEnabled = true;
  manager.IsDailyGiftAvailable = true;
  // Both amounts have to be above zero for there to be something to collect; a later test sets
  // each of them to zero in turn.
  manager.DailyGiftReward = 150;
  manager.NotifyRewardDailyGiftReward = 150;
  CheckForGift();
  ShowTheButton();
  EXPECT_EQ(Find::Named("Daily Gift Day")->property("text"), "0") << "no day of the holiday";
  app.Screenshot("daily-gift-button");

  const auto cachedPoints = [] { return UserDataManager::Instance()->GetUserRewardConfigCachedValue()->ZorvoPoints(); };
  const int before = cachedPoints();
  app.Tap("Daily Gift Button");
  ASSERT_TRUE(app.WaitUntil([this] { return app.Shown("Daily Gift Reward"); }));
  app.Advance(0.5);
  EXPECT_EQ(Find::Named("amount")->property("text"), "150");
  app.Screenshot("daily-gift-reward");

  // A game that ended meanwhile raised the balance on the server.
  app.Await(CloudFunctions::CallHttpsFunctionAsync(UserDataManager::LevelCompleteFunc));
  app.Tap("Icon - Reward");
  EXPECT_FALSE(app.Shown("Daily Gift Reward")) << "the gift is taken";
  ASSERT_TRUE(app.WaitUntil([] { return DailyGiftManager::Instance()->IsCountingPoints(); }));
  EXPECT_FALSE(app.Shown("Daily Gift Busy"));
  EXPECT_THAT(app.Speaker().heard, Contains("coinBurstMedium"));
  // The other game makes the new balance more than the old one plus 150, so the target is read
  // from the cache once the count has begun instead of being worked out here.
  const int after = cachedPoints();
  ASSERT_GT(after, before);
  app.Advance(0.8);
  // Whatever is not a digit, such as a separator between thousands, is removed before the text is
  // read as a number. Partway through the count it must lie strictly between the two balances.
  const int halfway = Find::Named("Balance")->property("text").toString().remove(QRegularExpression("\\D")).toInt();
  EXPECT_GT(halfway, before);
  EXPECT_LT(halfway, after);
  ASSERT_TRUE(app.WaitUntil([] { return !DailyGiftManager::Instance()->IsCountingPoints(); }, 5));
  EXPECT_EQ(Find::Named("Balance")->property("text"), Formatting::FormatZorvoPoints(after));
}

TEST_F(DailyGift, NoWaitOrWindowIsLeftOnTheScreenWhenThereIsNothingToCollect) {
  DailyGiftManager& manager = Manager();
  manager.IsDailyGiftEnabled = true;
  manager.IsDailyGiftAvailable = true;
  CheckForGift();
  // In one case there is no reward, in the other none was announced; either alone is enough to
  // leave nothing to collect.
  const std::pair<int, int> cases[] = {{0, 150}, {150, 0}};
  for (const auto& [reward, announced] : cases) {
    SCOPED_TRACE(std::to_string(reward) + " " + std::to_string(announced));
    manager.DailyGiftReward = reward;
    manager.NotifyRewardDailyGiftReward = announced;
    manager.OpenRewardWindow();
    app.Advance(0.5);
    // The wait below accepts any line of the manager's, so lines from opening the window must be
    // gone before the tap.
    app.ClearConsole();
    app.Tap("Icon - Reward");
    ASSERT_TRUE(app.WaitUntil([this] { return !app.ConsoleLines().filter("DailyGiftManager: ").isEmpty(); }));
    app.Step(2);
    EXPECT_FALSE(app.Shown("Daily Gift Busy"));
    EXPECT_FALSE(app.Shown("Daily Gift Reward"));
    EXPECT_FALSE(manager.IsCountingPoints());
  }
}

TEST_F(DailyGift, AWindowWithoutItsGiftSaysThatTheRewardFailed) {
  Manager().IsDailyGiftEnabled = true;
  Manager().IsDailyGiftAvailable = true;
  CheckForGift();
  // This plain object takes the window's place and has no button of the expected name. The failed
  // lookup must end in a logged error and a message to the player.
  Manager().rewardWindow = SceneObject::Create("Bare Window");
  Manager().OpenRewardWindow();
  ASSERT_TRUE(app.WaitUntil([this] { return app.Shown("Daily Gift Reward Failed"); }));
  EXPECT_TRUE(app.Shown("Oops..something went wrong on our end. Please try again."));
  EXPECT_THAT(app.ConsoleLines(Console::Level::Error),
              Contains(HasText("DailyGiftManager - Exception: the reward window has no button \"Icon - Reward\"")));
}

}  // namespace
