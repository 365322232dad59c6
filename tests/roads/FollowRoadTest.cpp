/*
 * Plays a follow of a social network through the app, from the dashboard's button to the balance
 * that counts up. The steps must run in order: the confirmation leads to the browser, the report
 * of the follow goes out while the app is away, and the thanks come after the return. Collecting
 * them acknowledges the reward and moves the balance label. The tests set the label against the
 * server's ledger, which changes earlier, and fail or hold single server functions to reach the
 * error paths.
 */
#include <map>
#include <ranges>

#include "framework/helpers/Formatting.h"
#include "messaging/follow/FollowButtonManager.h"
#include "platform/FunctionsError.h"
#include "roads/AccountRoad.h"
#include "roads/ChainSteps.h"
#include "support/ServerLedger.h"

using namespace testing;

namespace {

/// The reward of a follow in the local server's settings.
constexpr int kFollowPoints = 250;

/// What a press at `point` of the stage reaches first: the topmost shown and enabled item there that takes presses.
QQuickItem* PressedAt(QQuickItem* item, QPointF point) {
  // A hidden, disabled or fully transparent item ends the search for its whole subtree, so its
  // children are not asked either.
  if (!item->isVisible() || !item->isEnabled() || item->opacity() == 0) return nullptr;
  // Siblings of equal z keep their order of insertion in a multimap. Walked in reverse, the later
  // one comes first, as Qt Quick paints it over the earlier. Children a, b and c with z 0, 0 and 1
  // are asked as c, b, a.
  std::multimap<double, QQuickItem*> byDepth;
  for (QQuickItem* child : item->childItems()) byDepth.emplace(child->z(), child);
  for (QQuickItem* child : byDepth | std::views::values | std::views::reverse) {
    if (QQuickItem* pressed = PressedAt(child, point)) return pressed;
  }
  // An item that ignores the left button, such as a plain container, lets the press through to
  // what lies behind it. Since contains() expects the item's own coordinates, the stage point is
  // mapped first.
  const bool takesPresses = (item->acceptedMouseButtons() & Qt::LeftButton) != 0;
  return takesPresses && item->contains(item->mapFromItem(Stage::Get(), point)) ? item : nullptr;
}

// A failed ASSERT inside one of these steps leaves that step and not the test that called it, so
// later failures may merely follow from the first one reported.
class FollowRoad : public AccountRoad {
 protected:
  QString Uid() { return app.Await(Auth::User().GetUidAsync()); }

  // Reads the server's side and not the label, so a test can tell a reward that was granted from
  // one that has been shown.
  std::int64_t Balance(const QString& uid) const { return ServerLedger(app.Profile())->BalanceOf(uid); }

  // The formatter gets an int, so the balances compared here have to stay within its range.
  static QString Display(std::int64_t points) { return Formatting::FormatZorvoPoints(static_cast<int>(points)); }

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
    // The page must have finished loading before the step ends: a test reads the granted balance
    // right after it, with the browser still in front.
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

  void FollowAndComeBackToTheThanks() {
    OpenConfirmation();
    LeaveForThePage();
    ComeBackToTheApp();
    ASSERT_TRUE(app.WaitUntil([this] { return app.Shown("Follow Thanks"); }, 20)) << "no thank-you window";
    app.Advance(0.5);
  }

  /// The report of the follow fails, and the player reads why.
  void FollowButTheReportFails() {
    // Armed before the first tap, because the report is sent during the visit to the page, too
    // late to arm it after the return.
    functions.FailNext(FollowButtonManager::UserFollowedFunc,
                       std::make_exception_ptr(FunctionsError(FunctionsError::Code::Unavailable, "unreachable")));
    OpenConfirmation();
    LeaveForThePage();
    ComeBackToTheApp();
    ASSERT_TRUE(app.WaitUntil([this] { return app.Shown("Follow Reward Failed"); }));
    EXPECT_TRUE(app.Shown("Oops..something went wrong on our end. Please try again."));
  }

  /// The button stays away, also through a new set-up of the dashboard.
  void ExpectTheButtonLocked() {
    // An absence cannot be waited for. The refresh and the time run after it give the button its
    // chance to come back before the check.
    EXPECT_TRUE(FollowButtonManager::Instance()->LockButton());
    DashboardManager::Instance()->RefreshUI(true);
    app.Advance(3);
    EXPECT_FALSE(app.Shown("Follow Button"));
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
  // Cancelling must not use the button up: the next opening of the confirmation waits for it
  // again.
  app.Tap("Follow Cancel");
  ASSERT_TRUE(app.WaitUntil([this] { return !app.Shown("Follow Confirmation"); }));
  app.Screenshot("follow-button");

  OpenConfirmation();
  LeaveForThePage();
  EXPECT_EQ(Balance(uid), before + kFollowPoints);
  EXPECT_TRUE(std::ranges::any_of(app.Journal("analytics"), [](const Json& event) {
    return event["name"] == FollowButtonManager::kFollowClickEvent &&
           event["parameters"]["generic_string_param"] == "instagram";
  }));
  EXPECT_THAT(app.ConsoleLines(), Contains(HasText("FollowButtonManager: User opened url: http")));
  // Granted while the player is away: the thanks wait for the return.
  app.Advance(1);
  EXPECT_FALSE(FollowButtonManager::Instance()->RewardWindowVisible());
  ComeBackToTheApp();

  ASSERT_TRUE(app.WaitUntil([this] { return app.Shown("Follow Thanks"); }, 20)) << "no thank-you window";
  app.Advance(0.5);
  EXPECT_EQ(TextOf("Follow Thanks Title"), "Thanks for following us!");
  // The offer is gone by now: the window shows what was granted, not the next offer's amount.
  EXPECT_EQ(TextOf("Follow Thanks Amount"), QString::number(kFollowPoints));
  // The ledger already holds the 250 points more, while the label stays at the old amount until
  // the player collects.
  EXPECT_EQ(TextOf("Balance"), Display(before)) << "shown before the count";
  app.Screenshot("follow-thanks");
  EXPECT_FALSE(app.Shown("Follow Button")) << "the network is followed already";

  // Emptied here so that the reward line looked for below stems from this tap.
  app.ClearConsole();
  app.Tap("Follow Collect");
  ASSERT_TRUE(app.WaitUntil([this] { return !app.Shown("Follow Thanks") && !app.Shown("Follow Busy"); }));
  ASSERT_TRUE(app.WaitUntil([&] { return TextOf("Balance") == Display(before + kFollowPoints); }, 10))
      << TextOf("Balance").toStdString();
  EXPECT_THAT(app.ConsoleLines(), Contains(HasText("User received reward for: instagram  Earned points: 250")));

  // Announced once: a new set-up shows no window, and a repeated report grants nothing.
  DashboardManager::Instance()->RefreshUI(true);
  app.Advance(3);
  EXPECT_FALSE(app.Shown("Follow Thanks"));
  // The repeated report names 100000 points, so a server that granted again, by its own setting or
  // by the caller's figure, would move the balance off before + 250.
  app.Await(CloudFunctions::CallHttpsFunctionAsync(
      FollowButtonManager::UserFollowedFunc,
      std::make_shared<Json>(Json{{"followNetwork", "instagram"}, {"followZorvoReward", 100000}})));
  EXPECT_EQ(Balance(uid), before + kFollowPoints);
  EXPECT_TRUE(ServerLedger(app.Profile())->IsBalanced(uid));
  EXPECT_THAT(app.TakeUncaught(), IsEmpty());
  ChainSteps::ExpectTheChainsStillWalk(app);
}

TEST_F(FollowRoad, ARewardFoundAtTheDashboardsSetUpIsAnnouncedAndCountsFromTheBalanceBeforeIt) {
  // A balance of its own, so that a count from 0 shows.
  PlayGames(1);
  // Read after the game and ahead of the grant. Any later, it would already include the reward,
  // and the label's starting amount could not be checked.
  const QString uid = Uid();
  const std::int64_t before = Balance(uid);
  // Granted on the server while no dashboard was there to hear of it.
  app.Await(CloudFunctions::CallHttpsFunctionAsync(
      FollowButtonManager::UserFollowedFunc,
      std::make_shared<Json>(Json{{"followNetwork", "instagram"}, {"followZorvoReward", kFollowPoints}})));
  // Leaving a game sets up a new dashboard, which has to find the waiting reward with no tap on
  // the follow button.
  PlayAndLeaveTheGame();
  ASSERT_TRUE(app.WaitUntil([this] { return app.Shown("Follow Thanks"); }, 20)) << "no thank-you window";
  EXPECT_EQ(TextOf("Balance"), Display(before));

  app.ClearConsole();
  app.Tap("Follow Collect");
  ASSERT_TRUE(app.WaitUntil([&] { return TextOf("Balance") == Display(before + kFollowPoints); }, 10));
  EXPECT_THAT(app.ConsoleLines(), Contains(HasText("Earned points: 250")));
}

TEST_F(FollowRoad, ARewardAnnouncedUnderTheAccountViewWaitsBeneathItForTheDashboard) {
  const QString uid = Uid();
  const std::int64_t before = Balance(uid);
  OpenAccount();
  app.Await(CloudFunctions::CallHttpsFunctionAsync(
      FollowButtonManager::UserFollowedFunc,
      std::make_shared<Json>(Json{{"followNetwork", "instagram"}, {"followZorvoReward", kFollowPoints}})));
  // The grant went straight to the server, so the app has to fetch its reward configuration anew
  // to learn of it.
  app.Await(UserDataManager::Instance()->UpdateUserRewardConfig(true));
  ASSERT_TRUE(app.WaitUntil([] { return FollowButtonManager::Instance()->RewardWindowVisible(); }));
  app.Advance(0.5);
  QQuickItem* collect = app.Shown("Follow Collect");
  ASSERT_TRUE(collect);
  // Stage coordinates, as PressedAt expects them.
  const QPointF centre = collect->mapToItem(Stage::Get(), collect->boundingRect().center());
  const QQuickItem* thanks = Find::Named("Follow Thanks");
  const QQuickItem* pressed = PressedAt(Stage::Get(), centre);
  // That the button counts as shown does not tell what covers it. The press must land on some item
  // outside the thanks window; finding no item at all fails too.
  EXPECT_TRUE(pressed && !thanks->isAncestorOf(pressed) && pressed != thanks) << "the window lies over the view";
  app.Screenshot("follow-thanks-beneath-account");

  app.Tap("Account Header Back");
  ASSERT_TRUE(app.WaitUntil([this] { return IsOnDashboard(); }));
  app.Advance(0.5);
  app.Tap("Follow Collect");
  ASSERT_TRUE(app.WaitUntil([&] { return TextOf("Balance") == Display(before + kFollowPoints); }, 10));
}

TEST_F(FollowRoad, AFailedAcknowledgementLeavesTheDashboardFreeWithTheServersBalance) {
  const QString uid = Uid();
  // Taken before the follow, so it is the balance with exactly one grant, however often the thanks
  // are shown.
  const std::int64_t after = Balance(uid) + kFollowPoints;
  FollowAndComeBackToTheThanks();

  // Armed once the thanks are up: the follow and its grant succeed, and the acknowledgement alone
  // fails.
  functions.FailNext(FollowButtonManager::UserNotifiedOfFollowRewardFunc,
                     std::make_exception_ptr(FunctionsError(FunctionsError::Code::Unavailable, "unreachable")));
  app.Tap("Follow Collect");
  ASSERT_TRUE(app.WaitUntil([this] { return !app.Shown("Follow Busy"); }));
  ASSERT_TRUE(app.WaitUntil([&] { return TextOf("Balance") == Display(after); }, 10))
      << TextOf("Balance").toStdString();
  EXPECT_FALSE(app.Shown("Follow Thanks"));
  EXPECT_THAT(app.TakeUncaught(), IsEmpty());

  // Not acknowledged, the reward is announced again, over the balance that the player has seen.
  DashboardManager::Instance()->RefreshUI(true);
  ASSERT_TRUE(app.WaitUntil([this] { return app.Shown("Follow Thanks"); }, 20));
  EXPECT_EQ(TextOf("Balance"), Display(after));
  // This time the configuration is gone from the app, as an identity change takes it, and the fetch fails.
  functions.HoldNext(FollowButtonManager::UserNotifiedOfFollowRewardFunc);
  app.Advance(0.5);
  app.Tap("Follow Collect");
  // The acknowledgement has to be under way and held before the configuration is cleared; cleared
  // sooner, the tap would start without it and test another path.
  ASSERT_TRUE(app.WaitUntil([this] { return functions.Waiting() == 1; }));
  functions.FailNext(UserDataManager::UserRewardConfigFunc,
                     std::make_exception_ptr(FunctionsError(FunctionsError::Code::Unavailable, "unreachable")));
  UserDataManager::Instance()->ClearUser();
  // Comes last, so that the acknowledgement ends with the configuration gone and the failure of
  // its fetch already armed.
  functions.Release();
  ASSERT_TRUE(app.WaitUntil([this] { return !app.Shown("Follow Busy"); }, 10)) << "the overlay stays up";
  EXPECT_EQ(TextOf("Balance"), Display(after));
  EXPECT_FALSE(app.Shown("Follow Thanks"));
  EXPECT_TRUE(app.Shown("Play")) << "the dashboard takes taps again";
  // The armed failure was spent on the fetch before, so this one reaches the server and shows that
  // the held call was carried out there.
  const auto config = app.Await(UserDataManager::Instance()->GetUserRewardConfig(true));
  EXPECT_FALSE(FollowButtonManager::HasRewardToAnnounce(*config)) << "acknowledged on the server";
}

TEST_F(FollowRoad, AFailedReportTellsThePlayerAndTheButtonWaitsForANewDashboard) {
  const QString uid = Uid();
  const std::int64_t before = Balance(uid);
  FollowButTheReportFails();
  app.Screenshot("follow-failed");
  Answer("Follow Reward Failed", "Try Again");
  EXPECT_EQ(Balance(uid), before);
  ExpectTheButtonLocked();

  // A refresh kept the button locked above; a dashboard set up after a game offers it again. The
  // second try then adds 250 once, with nothing left over from the failed one.
  PlayAndLeaveTheGame();
  FollowAndComeBackToTheThanks();
  EXPECT_EQ(Balance(uid), before + kFollowPoints);
}

TEST_F(FollowRoad, AFailedReportLocksTheButtonUntilTheIdentityChanges) {
  FollowButTheReportFails();
  Answer("Follow Reward Failed", "Try Again");
  ExpectTheButtonLocked();

  // No game is played in between, so it is the new account that frees the button. The lock itself
  // is checked as well as the button's return.
  SignUp("follower@example.com");
  ASSERT_TRUE(app.WaitUntil([this] { return app.Shown("Follow Button"); })) << "another account may follow";
  EXPECT_FALSE(FollowButtonManager::Instance()->LockButton());
}

}  // namespace
