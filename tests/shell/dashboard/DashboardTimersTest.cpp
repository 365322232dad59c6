/*
 * Checks the countdown text by itself and then in the two dashboard parts that show it, the
 * multiplier badge and the play lock. Both dashboard tests start from an end time in the reward
 * config and step the driver's clock to either side of it. Timestamps and spans are in
 * milliseconds while StepBy takes seconds, hence the divisions by kSecond.
 */
#include "engine/time/Time.h"
#include "game/lifecycle/PlatformGameManager.h"
#include "shell/dashboard/DashboardApp.h"

namespace {

constexpr qint64 kSecond = 1000;
constexpr qint64 kMinute = 60 * kSecond;
constexpr qint64 kHour = 60 * kMinute;
constexpr qint64 kDay = 24 * kHour;

qint64 NowMs() {
  return Time::UtcNow().toMSecsSinceEpoch();
}

TEST(DashboardTimers, ACountdownShowsItsLargestPartsWithTheirBlanksAndSecondsOnlyBelowAMinute) {
  // Parts that are zero are left out and the rest is cut off, not rounded: 2 h 30 s gives "2h "
  // without minutes, 61 s gives "1min ", and 45.9 s gives "45s".
  const std::pair<qint64, const char*> spans[] = {
      {kDay + 2 * kHour + 3 * kMinute + 4 * kSecond, "1d 2h 3min "},
      {2 * kHour + 30 * kSecond, "2h "},
      {kDay + 5 * kMinute, "1d 5min "},
      {3 * kDay, "3d "},
      {59 * kMinute + 59 * kSecond, "59min "},
      {61 * kSecond, "1min "},
      {45 * kSecond + 900, "45s"},
      {400, "0s"},
      {0, "0s"},
  };
  for (const auto& [milliseconds, text] : spans) {
    EXPECT_EQ(DashboardManager::CountdownText(milliseconds), text) << milliseconds << " ms";
  }
}

/// A multiplier from the server, and how the badge shows it.
struct Boost {
  double multiplier;
  double secondsLeft;
  /// Empty when the badge is hidden.
  const char* amount;
  const char* timer;
};

TEST(DashboardTimers, TheMultiplierBadgeShowsARunningMultiplierAndItsTimeLeft) {
  DashboardApp dashboard;
  dashboard.Open();
  Driver& app = dashboard.app;
  // The half second keeps the text steady while the test takes its step: 5400.5 s still reads 1h
  // 30min. Amounts are rounded to three decimals, and a multiplier of 1 or 0 or a past expiry
  // hides the badge.
  const Boost boosts[] = {
      {2.5, 5400.5, "2.5x", "1h 30min "},
      {1.23456, 45.5, "1.235x", "45s"},
      {1, 5400.5, "", ""},
      {0, 5400.5, "", ""},
      {1.25, -60, "", ""},
  };
  for (const Boost& boost : boosts) {
    const qint64 expiry = NowMs() + static_cast<qint64>(boost.secondsLeft * kSecond);
    dashboard.AnswerNextRewardConfig(
        qPrintable(Format(R"({{"multiplier": {0}, "multiplierExpiresAt": {1}}})", boost.multiplier, expiry)));
    dashboard.Refresh(true);
    app.Step();
    const bool isShown = *boost.amount;
    EXPECT_EQ(dashboard.IsShown("Multiplier Badge"), isShown) << boost.multiplier;
    if (!isShown) continue;
    EXPECT_EQ(dashboard.TextOf("Multiplier Amount"), boost.amount);
    EXPECT_EQ(dashboard.TextOf("Multiplier Timer"), boost.timer);
  }

  dashboard.AnswerNextRewardConfig(qPrintable(
      Format(R"({{"multiplier": 2, "multiplierExpiresAt": {0}, "zorvoPoints": 48250}})", NowMs() + 2 * kHour)));
  dashboard.Refresh(true);
  app.Step();
  ASSERT_TRUE(dashboard.IsShown("Multiplier Badge"));
  app.Screenshot("dashboard-multiplier");
  const qint64 expiry = UserDataManager::Instance()->GetUserRewardConfigCachedValue()->MultiplierExpiresAt();
  // Leaves 1.5 s, which reads "1s" well away from a change of digit; the next 1.5 s reach the
  // expiry.
  app.StepBy(static_cast<double>(expiry - NowMs()) / kSecond - 1.5);
  EXPECT_EQ(dashboard.TextOf("Multiplier Timer"), "1s");
  app.StepBy(1.5);
  EXPECT_FALSE(dashboard.IsShown("Multiplier Badge")) << "gone once it has expired, without another setup";
}

TEST(DashboardTimers, ThePlayButtonComesBackTheMomentThePlayLockEnds) {
  DashboardApp dashboard({.serverSettings = R"({"economy": {"gamesPerRewardPeriod": 1}})"});
  dashboard.Open();
  Driver& app = dashboard.app;
  EXPECT_TRUE(dashboard.IsShown("Play With Ad"));

  // The period's only game earns its maximum.
  PlatformGameManager::OnGameWin.Raise();
  ASSERT_TRUE(app.WaitUntil([&] { return dashboard.IsShown("Play Lock"); }));
  // The lock may show before the setup is over; waiting for its end keeps that setup out of the
  // comparison below.
  ASSERT_TRUE(app.WaitUntil([&] { return !dashboard.Manager().IsSettingUpUI(); }));
  EXPECT_FALSE(dashboard.IsShown("Play With Ad"));
  EXPECT_EQ(dashboard.TextOf("Party Power Total"), "0/1");
  const auto config = UserDataManager::Instance()->GetUserRewardConfigCachedValue();
  ASSERT_TRUE(config && config->HasEarnedMaxLoyaltyPoints());
  const qint64 reset = config->NextRewardPeriodResetAt();
  EXPECT_EQ(dashboard.TextOf("Play Lock Timer"), DashboardManager::CountdownText(reset - NowMs()));
  app.Screenshot("dashboard-play-lock");

  const int setups = dashboard.setups;
  // Half a second before the reset the text is down to "0s" but the lock still holds; the next
  // step passes the reset by half a second.
  app.StepBy(static_cast<double>(reset - NowMs()) / kSecond - 0.5);
  EXPECT_TRUE(dashboard.IsShown("Play Lock"));
  EXPECT_EQ(dashboard.TextOf("Play Lock Timer"), "0s");
  app.StepBy(1);
  EXPECT_TRUE(dashboard.IsShown("Play With Ad"));
  EXPECT_FALSE(dashboard.IsShown("Play Lock"));
  EXPECT_EQ(dashboard.setups, setups) << "no setup was needed";
}

}  // namespace
