/*
 * Drives the count of wrong passwords through the app's stepped clock and checks it against the
 * state kept in Preferences. WrongPassword moves time on and then counts, so the spacing of
 * attempts decides whether they add up, lock or start afresh. The keys canAuth and lastAuthAttempt
 * carry the lock and its stamp between calls, and some tests write them directly. The last test
 * needs no clock and checks how limits are parsed from text.
 */
#include "accounts/signin/AuthAttempts.h"
#include "engine/storage/Preferences.h"
#include "support/Driver.h"
#include "support/Matchers.h"

using namespace testing;

namespace {

using AuthAttempts::Limits;

constexpr Limits kLimits{.maxAttempts = 5, .waitTimeMinutes = 2};

/// Counts as the sign-in view does for a wrong password, a second of the app's clock after the last unless told
/// otherwise.
void WrongPassword(Driver& app, double secondsBefore = 1) {
  // Time moves before the attempt is counted, so secondsBefore is the gap to the attempt before
  // it.
  app.StepBy(secondsBefore);
  AuthAttempts::PostPasswordSubmit(kLimits);
}

TEST(AuthAttempts, TheFifthWrongPasswordLocksUntilTheWaitingTimeHasPassed) {
  Driver app;
  for (int attempt = 1; attempt <= 4; ++attempt) {
    WrongPassword(app);
    EXPECT_TRUE(AuthAttempts::CanSubmitPassword(kLimits)) << attempt;
  }
  WrongPassword(app);
  EXPECT_FALSE(AuthAttempts::CanSubmitPassword(kLimits));
  EXPECT_EQ(Preferences::GetInt("canAuth"), 0);

  // Further wrong passwords while locked renew nothing.
  const QString stamp = Preferences::GetString("lastAuthAttempt");
  WrongPassword(app, 30);
  EXPECT_EQ(Preferences::GetString("lastAuthAttempt"), stamp);
  // 30 + 89 = 119 seconds after the fifth attempt, one short of the two minutes. Had the attempt
  // at 30 seconds renewed the stamp, the step to 120.5 below would not unlock.
  app.StepBy(89);
  EXPECT_FALSE(AuthAttempts::CanSubmitPassword(kLimits)) << "two minutes after the fifth have not passed";

  app.StepBy(1.5);
  EXPECT_TRUE(AuthAttempts::CanSubmitPassword(kLimits));
  EXPECT_EQ(Preferences::GetInt("canAuth"), 1);
  EXPECT_EQ(AuthAttempts::UserAuthAttempts(), 0);
}

TEST(AuthAttempts, WrongPasswordsFurtherApartThanTheWaitingTimeDoNotAddUp) {
  Driver app;
  // The gap of 61 minutes is one hour and one minute: a comparison of the minutes part alone would
  // see 1, less than 2, and go on counting.
  for (const double apart : {1.0, 61 * 60.0, 3 * 60.0}) {
    WrongPassword(app, apart);
    EXPECT_EQ(AuthAttempts::UserAuthAttempts(), 1) << apart;
  }
  // 119 seconds lie within the 120 of the limit, so this attempt adds to the one before.
  WrongPassword(app, 119);
  EXPECT_EQ(AuthAttempts::UserAuthAttempts(), 2);
}

TEST(AuthAttempts, AStampThatCannotBeReadCountsAsLongPast) {
  Driver app;
  for (const char* stamp : {"", "yesterday", "nan", "1e400"}) {
    Preferences::SetInt("canAuth", 0);
    Preferences::SetString("lastAuthAttempt", stamp);
    EXPECT_EQ(AuthAttempts::GetLastAuthAttempt(), QDateTime(QDate(1970, 1, 1), QTime(0, 0), Qt::UTC)) << stamp;
    EXPECT_TRUE(AuthAttempts::CanSubmitPassword(kLimits)) << stamp;
  }
  Preferences::DeleteKey("lastAuthAttempt");
  Preferences::SetInt("canAuth", 0);
  EXPECT_TRUE(AuthAttempts::CanSubmitPassword(kLimits));
}

TEST(AuthAttempts, RemoteLimitsThatDoNotParseKeepTheirValues) {
  Driver app;
  struct Case {
    const char* maxAttempts;
    const char* waitTime;
    Limits expected;
    int errors;
  };
  const Case cases[] = {
      {"7", "3", {7, 3}, 0},    {" 7 ", "3", {7, 3}, 0},     {"7", "soon", {7, 2}, 1},
      {"many", "3", {5, 3}, 1}, {"many", "soon", {5, 2}, 2}, {"7", "2.5", {7, 2}, 1},
  };
  QStringList lines;
  for (const Case& read : cases) {
    // Cleared for each case, so that the errors counted below belong to this pair of values.
    app.ClearConsole();
    const Limits limits = AuthAttempts::ParseLimits(kLimits, read.maxAttempts, read.waitTime);
    EXPECT_EQ(limits.maxAttempts, read.expected.maxAttempts) << read.maxAttempts << " " << read.waitTime;
    EXPECT_EQ(limits.waitTimeMinutes, read.expected.waitTimeMinutes) << read.maxAttempts << " " << read.waitTime;
    EXPECT_THAT(app.ConsoleLines(Console::Level::Error), SizeIs(read.errors));
    lines << app.ConsoleLines();
  }
  EXPECT_THAT(lines, Contains(HasText("one of the following is bad int format: 'many' or 'soon'")));
}

}  // namespace
