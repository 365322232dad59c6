#include "framework/helpers/Formatting.h"
#include "messaging/follow/FollowButtonManager.h"
#include "platform/FunctionsError.h"
#include "roads/AccountRoad.h"
#include "support/ServerLedger.h"

using namespace testing;

namespace {

/// The reward of a follow in the local server's settings.
constexpr int kFollowPoints = 250;

class FollowRoad : public AccountRoad {
 protected:
  QString Uid() { return app.Await(Auth::User().GetUidAsync()); }

  std::int64_t Balance(const QString& uid) const { return ServerLedger(app.Profile())->BalanceOf(uid); }

  /// The player taps the dashboard's follow button and reads the confirmation.
  void OpenConfirmation() {
    ASSERT_TRUE(app.WaitUntil([this] { return app.Shown("Follow Button"); })) << "no follow button";
    app.Advance(0.5);
    app.Tap("Follow Button");
    ASSERT_TRUE(app.WaitUntil([this] { return app.Shown("Follow Confirmation"); }));
    app.Advance(0.5);
  }

  /// From the confirmation to the network's page in the phone's browser.
  void LeaveForThePage() {
    app.Tap("Follow Open");
    ASSERT_TRUE(app.WaitUntil([] { return TheDevice().FrontApp() == "Browser"; })) << "the app was not left";
    EXPECT_THAT(TheDevice().Browser().Address().toStdString(), HasSubstr("/pages/social"));
    ASSERT_TRUE(app.WaitUntil([] { return !TheDevice().Browser().IsLoading(); }));
    app.Advance(0.5);
  }

  void ComeBackToTheApp() {
    app.Tap("Back To App");
    ASSERT_TRUE(app.WaitUntil([this] { return !app.Shown("Back To App"); }));
  }
};

TEST_F(FollowRoad, AFollowIsRewardedOnceWithTheGrantedAmountAndTheBalanceCountsUp) {
  const QString uid = Uid();
  const std::int64_t before = Balance(uid);
  OpenConfirmation();
  EXPECT_EQ(TextOf("Follow Offer"), QString::number(kFollowPoints));
  EXPECT_EQ(TextOf("Follow Banner"), "Follow Us!");
  EXPECT_EQ(TextOf("Follow Message"),
            "You are about to leave the app to follow us on Instagram. Do you still want to proceed?");
  app.Screenshot("follow-confirmation");
  app.Tap("Follow Cancel");
  ASSERT_TRUE(app.WaitUntil([this] { return !app.Shown("Follow Confirmation"); }));
  app.Screenshot("follow-button");

  OpenConfirmation();
  LeaveForThePage();
  EXPECT_EQ(Balance(uid), before + kFollowPoints);
  ComeBackToTheApp();

  ASSERT_TRUE(app.WaitUntil([this] { return app.Shown("Follow Thanks"); }, 20)) << "no thank-you window";
  app.Advance(0.5);
  EXPECT_EQ(TextOf("Follow Thanks Title"), "Thanks for following us!");
  // The offer is gone by now: the window shows what was granted, not the next offer's amount.
  EXPECT_EQ(TextOf("Follow Thanks Amount"), QString::number(kFollowPoints));
  EXPECT_EQ(TextOf("Balance"), Formatting::FormatZorvoPoints(static_cast<int>(before))) << "shown before the count";
  app.Screenshot("follow-thanks");
  EXPECT_FALSE(app.Shown("Follow Button")) << "the network is followed already";

  app.Tap("Follow Collect");
  ASSERT_TRUE(app.WaitUntil([this] { return !app.Shown("Follow Thanks") && !app.Shown("Follow Busy"); }));
  const QString after = Formatting::FormatZorvoPoints(static_cast<int>(before) + kFollowPoints);
  ASSERT_TRUE(app.WaitUntil([&] { return TextOf("Balance") == after; }, 10)) << TextOf("Balance").toStdString();

  // Announced once: a new set-up shows no window, and a repeated report grants nothing.
  DashboardManager::Instance()->RefreshUI(true);
  app.Advance(3);
  EXPECT_FALSE(app.Shown("Follow Thanks"));
  app.Await(CloudFunctions::CallHttpsFunctionAsync(
      FollowButtonManager::UserFollowedFunc,
      std::make_shared<Json>(Json{{"followNetwork", "instagram"}, {"followZorvoReward", 100000}})));
  EXPECT_EQ(Balance(uid), before + kFollowPoints);
  EXPECT_TRUE(ServerLedger(app.Profile())->IsBalanced(uid));
}

TEST_F(FollowRoad, AFailedReportTellsThePlayerAndTheButtonComesBackForAnotherTry) {
  const QString uid = Uid();
  const std::int64_t before = Balance(uid);
  functions.FailNext(FollowButtonManager::UserFollowedFunc,
                     std::make_exception_ptr(FunctionsError(FunctionsError::Code::Unavailable, "unreachable")));
  OpenConfirmation();
  LeaveForThePage();
  ComeBackToTheApp();
  ASSERT_TRUE(app.WaitUntil([this] { return app.Shown("Follow Reward Failed"); }));
  EXPECT_TRUE(app.Shown("Oops..something went wrong on our end. Please try again."));
  app.Screenshot("follow-failed");
  Answer("Follow Reward Failed", "Try Again");
  EXPECT_EQ(Balance(uid), before);

  OpenConfirmation();
  LeaveForThePage();
  ComeBackToTheApp();
  ASSERT_TRUE(app.WaitUntil([this] { return app.Shown("Follow Thanks"); }, 20));
  EXPECT_EQ(Balance(uid), before + kFollowPoints);
}

}  // namespace
