/*
 * Takes the rating prompt through its conditions, then through a store that fails. The first test
 * sets several conditions to refuse at once and lifts them one by one, so the reasons logged also
 * prove the order in which they are asked. The stored date, the session's flag and the journals
 * show what a request leaves behind.
 */
#include "engine/storage/Preferences.h"
#include "local/services/LocalStoreReview.h"
#include "shell/rating/RateHandler.h"
#include "support/Driver.h"
#include "support/FakePlayerStatus.h"
#include "support/Matchers.h"

using testing::Contains;
using testing::IsEmpty;
using testing::SizeIs;

namespace {

constexpr auto kContext = RateHandler::RateContext::EnteredDashboard;

// Gives a past time in the stored form: a decimal string of 100 ns units since the start of year 1
// in UTC, with bit 62 set. One hour is 3'600'000 ms times 10'000, or 36'000'000'000 units. The sum
// fits a `qint64`.
QString TicksAgo(std::chrono::hours hours) {
  const QDateTime yearOne({1, 1, 1}, {0, 0}, Qt::UTC);
  return QString::number(yearOne.msecsTo(Time::UtcNow() - hours) * 10'000 + (qint64{1} << 62));
}

TEST(RateHandler, EachConditionRefusesInTurnAndThenTheStoreIsAskedOnce) {
  using std::chrono::hours;
  Driver app;
  FrameworkHooks::Get().isVerboseLoggingEnabled = [] { return true; };
  const auto expectRefusal = [&](const QString& reason) {
    // Clears earlier lines, so the reason found must come from this call.
    app.ClearConsole();
    RateHandler::PossiblyPromptForRating(kContext);
    EXPECT_THAT(app.ConsoleLines(), Contains(HasText("RateHandler: " + reason)));
  };
  expectRefusal("udm is null");

  FakePlayerStatus& player = FakePlayerStatus::Register();
  player.isGuest = true;
  player.wonLastGame = player.mayRate = false;
  // One hour short of the seven days needed.
  Preferences::SetString("lastRatingShown", TicksAgo(hours(7 * 24 - 1)));
  Preferences::SetInt("NumWins", 4);
  expectRefusal("limited account not allowed to rate");
  player.isGuest = false;
  expectRefusal("user did not win the last level");
  player.wonLastGame = true;
  expectRefusal("not enough time has passed");
  // An unreadable date does not block the prompt, and exactly seven days are enough: both get as
  // far as the next condition.
  for (const QString& longAgo : {QString("damaged"), TicksAgo(hours(7 * 24))}) {
    Preferences::SetString("lastRatingShown", longAgo);
    expectRefusal("rating is not available");
  }
  player.mayRate = true;
  expectRefusal("user hasn't made enough progress yet");

  Preferences::SetInt("NumWins", 5);
  RateHandler::PossiblyPromptForRating(kContext);
  // Equal to the last digit because no frame has run since the prompt, so the app's clock has not
  // moved.
  EXPECT_EQ(Preferences::GetString("lastRatingShown"), TicksAgo(hours(0)));
  expectRefusal("cannot rate because rating was already requested in this session");
  app.Advance(0.1);
  EXPECT_THAT(app.Journal("store_review"), SizeIs(1));
  EXPECT_EQ(Json(app.Journal("analytics")), Json::parse(R"([{"kind": "analytics", "name": "requested_rating",
      "parameters": {"platform": "Android", "app_bundle_id": "com.tembrix.keltrumsolitaire"}}])"));
}

TEST(RateHandler, AFailureOfTheStoreIsLoggedAndStillCountsAsARequest) {
  Driver app;
  auto& store = dynamic_cast<LocalStoreReview&>(StoreReview::Get());
  store.LaunchError = "ErrorLaunchingFlow";
  app.Await(RateHandler::Instance()->RequestRatingAndroid());
  EXPECT_THAT(app.ConsoleLines(), Contains(HasText("RateHandler: review launch error: ErrorLaunchingFlow")));
  // Asking the store directly leaves the flag alone; `ShowRateDialog` below sets it even though
  // the store fails.
  EXPECT_FALSE(RateHandler::HasRequestedRating);

  store.RequestError = "StoreNotFound";
  RateHandler::Instance()->ShowRateDialog();
  app.Advance(0.1);
  EXPECT_THAT(app.ConsoleLines(), Contains(HasText("RateHandler: review info error: StoreNotFound")));
  EXPECT_TRUE(RateHandler::HasRequestedRating);
  EXPECT_THAT(app.Journal("analytics"), IsEmpty());
}

}  // namespace
