/*
 * Takes the dashboard from loading to the moment the loading screen goes, for guests and signed-in
 * players, and through failures on the way. A test that needs a special answer starts the
 * services, queues or holds that answer and only then loads the dashboard, because the load begins
 * the first setup. Three observations tell the outcomes apart: setups counts finished setups,
 * failed ones included, OnHideLoad counts the requests to hide the loading screen, and
 * LoadingScreenIsUp tells whether it went. A failed setup leaves the loading screen up, so the
 * hide request comes only after a later one succeeds.
 */
#include "backend/auth/IProxyUser.h"
#include "engine/scene/Find.h"
#include "engine/scene/Stage.h"
#include "game/lifecycle/PlatformGameManager.h"
#include "platform/BackendError.h"
#include "shell/dashboard/DashboardApp.h"
#include "support/FakeNetwork.h"

using testing::Contains;
using testing::IsEmpty;
using testing::Not;

namespace {

// The guest and the signed-in player get different messages, so the tests tell by the text for
// whom a setup failed.
constexpr auto kGuestLoadFailed =
    "Something went wrong loading your account details! Please try again. There may be a problem with your connection.";
constexpr auto kSignedInLoadFailed =
    "Something went wrong loading your account details! If this keeps happening, you might need to log out.";

// Leaves a standard account signed in instead of the guest, which counts as a change of identity
// where a dashboard is up.
void SignUp(Driver& app) {
  app.Await(Auth::User().CreateUserWithEmailAndPasswordAsync("player@keltrum.example", "A long passphrase 1"));
  ASSERT_TRUE(Auth::User().IsStandardAccount());
}

TEST(DashboardSetup, TheFirstSetupShowsThePlayerAndLiftsTheLoadingScreenOnce) {
  DashboardApp dashboard;
  dashboard.Open();
  Driver& app = dashboard.app;
  EXPECT_TRUE(app.WaitUntil([&] { return !dashboard.LoadingScreenIsUp(); }, 1));
  EXPECT_EQ(dashboard.Count("OnHideLoad"), 1);
  EXPECT_EQ(dashboard.TextOf("Balance"), "0");
  EXPECT_EQ(dashboard.TextOf("Party Power Total"), "5/5");
  EXPECT_TRUE(dashboard.IsShown("Play With Ad")) << "on Android every play asks for its ad";
  EXPECT_FALSE(dashboard.IsShown("Play Free"));
  EXPECT_TRUE(dashboard.IsShown("Sign In Card")) << "a guest below the cash-out minimum";
  EXPECT_FALSE(dashboard.IsShown("Multiplier Badge"));
  EXPECT_FALSE(dashboard.IsShown("Staging Label"));
  EXPECT_EQ(dashboard.TextOf("Version"), "V" KELTRUM_VERSION);
  app.Screenshot("dashboard-guest");

  // The count is noted first, so the wait ends with the refresh's own setup. Advancing past the
  // loading screen check then gives a second hide request the time to appear.
  const int setups = dashboard.setups;
  dashboard.Manager().RefreshUI(true);
  ASSERT_TRUE(app.WaitUntil([&] { return dashboard.setups > setups; }));
  app.Advance(DashboardManager::kLoadingScreenCheckSeconds + 0.5);
  EXPECT_EQ(dashboard.Count("OnHideLoad"), 1) << "only the first setup hides the loading screen";
  EXPECT_THAT(app.ConsoleLines().filter("Loading screen has successfully unloaded!"), testing::SizeIs(1));
  EXPECT_THAT(app.ConsoleLines(Console::Level::Error).filter("Loading screen"), IsEmpty());
}

// With a reward of 500 still to be announced, the balance shown is 48750 - 500 = 48250, the same
// as before it. In the first answer the notice has no reward, so nothing is taken off 48250.
TEST(DashboardSetup, TheBalanceIsShownAlsoWhileAFollowRewardWaitsToBeAnnounced) {
  DashboardApp dashboard;
  dashboard.StartServices();
  dashboard.AnswerNextRewardConfig(R"({"zorvoPoints": 48250, "notifyRewardFollowNetwork": "instagram"})");
  dashboard.LoadDashboard();
  ASSERT_TRUE(dashboard.app.WaitUntil([&] { return dashboard.setups > 0; }));
  EXPECT_EQ(dashboard.TextOf("Balance"), "48 250") << "a notice without a reward";

  dashboard.AnswerNextRewardConfig(
      R"({"zorvoPoints": 48750, "notifyRewardFollowNetwork": "instagram", "notifyRewardFollowZorvoReward": 500})");
  dashboard.Refresh(true);
  EXPECT_EQ(dashboard.TextOf("Balance"), "48 250") << "the balance before the reward, which the follow panel counts up";
}

TEST(DashboardSetup, ALoadingScreenThatStaysIsAskedTwiceMoreAndThenUnloaded) {
  DashboardApp dashboard({.loadingScreen = DashboardApp::LoadingScreen::Stays});
  dashboard.Open();
  Driver& app = dashboard.app;
  // The first request comes from the setup and one more from each of the next two checks. The
  // extra 0.1 seconds puts the readings just behind a check: requests 1, 2 and 3 are seen about
  // one interval apart, and the third check sends no fourth but unloads the screen.
  for (const int sent : {1, 2, 3}) {
    EXPECT_EQ(dashboard.Count("OnHideLoad"), sent);
    EXPECT_TRUE(dashboard.LoadingScreenIsUp());
    app.Advance(DashboardManager::kLoadingScreenCheckSeconds + 0.1);
  }
  EXPECT_EQ(dashboard.Count("OnHideLoad"), 3);
  EXPECT_TRUE(app.WaitUntil([&] { return !dashboard.LoadingScreenIsUp(); }, 1));
  EXPECT_THAT(app.ConsoleLines(Console::Level::Error).filter("Loading screen is still active - retrying..."),
              testing::SizeIs(2));
  EXPECT_THAT(app.ConsoleLines(), Contains(HasText("Loading screen force unload")));
}

TEST(DashboardSetup, InAStagingBuildTheLabelNamesTheEnvironment) {
  DashboardApp dashboard({.driver = {.build = {.isStaging = true}}});
  dashboard.Open();
  EXPECT_TRUE(dashboard.IsShown("Staging Label"));
  EXPECT_EQ(dashboard.TextOf("Staging Label"), "STAGE");
  dashboard.app.Screenshot("dashboard-staging");
}

/// A failed fetch of the reward configuration, and what the player does about it.
struct FailedFetch {
  // Also the suffix of the test's name, so it may hold only letters, digits and underscores.
  const char* name;
  bool isSignedIn;
  const char* message;
  const char* button;
  /// Whether the dashboard then comes up, as a guest after logging out.
  bool opens;
};

void PrintTo(const FailedFetch& fetch, std::ostream* out) {
  *out << fetch.name;
}

struct AFailedFetch : testing::TestWithParam<FailedFetch> {};

TEST_P(AFailedFetch, AsksThePlayerAndGoesOnAsTheyChoose) {
  const FailedFetch& fetch = GetParam();
  DashboardApp dashboard;
  Driver& app = dashboard.app;
  dashboard.StartServices();
  // The account has to exist before the load, or the first setup would be the guest's.
  if (fetch.isSignedIn) SignUp(app);
  // Only the next fetch fails, so the one that Retry or the log-out starts succeeds.
  dashboard.FailNextRewardConfigFetch();
  dashboard.LoadDashboard();

  ASSERT_TRUE(app.WaitUntil([&] { return app.Shown(fetch.message); }));
  EXPECT_TRUE(app.Shown("Oops!"));
  EXPECT_TRUE(dashboard.LoadingScreenIsUp());
  app.Tap(fetch.button);
  // Quit asks the application to exit, which the test reads as a requested exit code; there is no
  // dashboard to check after it.
  if (!fetch.opens) {
    EXPECT_TRUE(Application::RequestedExitCode().has_value());
    return;
  }
  ASSERT_TRUE(app.WaitUntil([&] { return !dashboard.LoadingScreenIsUp(); }));
  EXPECT_EQ(dashboard.Count("OnHideLoad"), 1);
  EXPECT_TRUE(dashboard.IsShown("Play With Ad"));
  // A guest stays a guest, and a player becomes one only by logging out: for PlayerRetries both
  // sides of the || are false, so a standard account is expected.
  EXPECT_EQ(Auth::User().IsLimitedAccount(), !fetch.isSignedIn || QString(fetch.button) == "Log out");
  EXPECT_FALSE(app.Shown("Oops!"));
}

INSTANTIATE_TEST_SUITE_P(, AFailedFetch,
                         testing::Values(FailedFetch{"GuestRetries", false, kGuestLoadFailed, "Retry", true},
                                         FailedFetch{"GuestQuits", false, kGuestLoadFailed, "Quit", false},
                                         FailedFetch{"PlayerRetries", true, kSignedInLoadFailed, "Retry", true},
                                         FailedFetch{"PlayerLogsOut", true, kSignedInLoadFailed, "Log out", true}),
                         [](const auto& fetch) { return std::string(fetch.param.name); });

TEST(DashboardSetup, ADashboardThatGoesTakesItsAlertWithItAndLeavesNoFetchWaiting) {
  DashboardApp dashboard;
  Driver& app = dashboard.app;
  dashboard.StartServices();
  dashboard.FailNextRewardConfigFetch();
  dashboard.LoadDashboard();
  ASSERT_TRUE(app.WaitUntil([&] { return app.Shown(kGuestLoadFailed); }));
  int updates = 0;
  const Lifetime counting;
  // Subscribed only once the alert is up, so updates from before are not counted and the 1
  // expected below comes from the unloading.
  UserDataManager::UserRewardConfigUpdated.Subscribe(counting, [&](auto) { ++updates; });

  app.Await(Scenes::Unload("dashboard"));
  app.Step();
  EXPECT_FALSE(app.Shown("Oops!")) << "its Retry would have nobody to retry for";
  EXPECT_EQ(updates, 1) << "the update that waited for the dashboard's answer has ended";

  // A second load in the same app shows that the unloaded dashboard left nothing behind that would
  // block a new fetch.
  dashboard.LoadDashboard();
  ASSERT_TRUE(app.WaitUntil([&] { return !dashboard.LoadingScreenIsUp(); }));
  EXPECT_EQ(dashboard.TextOf("Balance"), "0");
}

TEST(DashboardSetup, AFailureThatNoRecoverySawStillOffersToRetry) {
  DashboardApp dashboard;
  Driver& app = dashboard.app;
  dashboard.StartServices();
  // An answer with a value of the wrong kind cannot be read, and the user data manager hands it to no recovery.
  dashboard.AnswerNextRewardConfig(R"({"zorvoPoints": [1]})");
  dashboard.LoadDashboard();
  ASSERT_TRUE(app.WaitUntil([&] { return app.Shown(kGuestLoadFailed); }));
  // A setup that fails is counted as well, and keeps the loading screen up; the retry makes it 2.
  EXPECT_EQ(dashboard.setups, 1);
  EXPECT_TRUE(dashboard.LoadingScreenIsUp());

  app.Tap("Retry");
  ASSERT_TRUE(app.WaitUntil([&] { return !dashboard.LoadingScreenIsUp(); }));
  EXPECT_EQ(dashboard.setups, 2);
  EXPECT_EQ(dashboard.Count("OnHideLoad"), 1);
  EXPECT_EQ(dashboard.TextOf("Balance"), "0");
}

/// A signed-in player whose first dashboard setup failed on a malformed reward configuration, and is asked to retry.
struct SignedInWhoseSetupFailed {
  // The malformed answer is queued after the sign-up, so that the dashboard's fetch gets it and
  // not one that the sign-up may cause. EXPECT_TRUE stands here since an ASSERT cannot return from
  // a constructor.
  SignedInWhoseSetupFailed() {
    dashboard.StartServices();
    SignUp(dashboard.app);
    dashboard.AnswerNextRewardConfig(R"({"zorvoPoints": [1]})");
    dashboard.LoadDashboard();
    EXPECT_TRUE(dashboard.app.WaitUntil([&] { return dashboard.app.Shown(kSignedInLoadFailed); }));
  }

  DashboardApp dashboard;
};

TEST(DashboardSetup, AfterLoggingOutTheGuestIsOfferedToRetryWhenItsOwnSetupFails) {
  SignedInWhoseSetupFailed failed;
  DashboardApp& dashboard = failed.dashboard;
  Driver& app = dashboard.app;

  // The guest's setup, which the identity change starts, fails in the same way.
  dashboard.AnswerNextRewardConfig(R"({"zorvoPoints": [2]})");
  // The second malformed answer must be waiting before this tap, since logging out changes the
  // identity and that starts the guest's fetch.
  app.Tap("Log out");
  ASSERT_TRUE(app.WaitUntil([&] { return app.Shown(kGuestLoadFailed); }));
  EXPECT_TRUE(Auth::User().IsLimitedAccount());
  EXPECT_TRUE(dashboard.LoadingScreenIsUp());
  EXPECT_THAT(app.ConsoleLines(Console::Level::Error),
              testing::Contains(testing::AllOf(HasText("DashboardManager:OnUserIdentityChanged"),
                                               HasText("no user reward configuration"))))
      << "the identity change's own setup, which nobody awaits, logs its failure";

  app.Tap("Retry");
  ASSERT_TRUE(app.WaitUntil([&] { return !dashboard.LoadingScreenIsUp(); }));
  EXPECT_EQ(dashboard.TextOf("Balance"), "0");
  EXPECT_EQ(dashboard.Count("OnHideLoad"), 1);
  EXPECT_FALSE(app.Shown("Oops!"));
}

TEST(DashboardSetup, TheOfferToRetryGoesWhenAnotherSetupLiftsTheLoadingScreen) {
  SignedInWhoseSetupFailed failed;
  DashboardApp& dashboard = failed.dashboard;
  Driver& app = dashboard.app;

  // The malformed answer has been used up, so this setup succeeds without the alert being touched,
  // and has to take it away.
  dashboard.Refresh(true);
  ASSERT_TRUE(app.WaitUntil([&] { return !dashboard.LoadingScreenIsUp(); }));
  EXPECT_FALSE(app.Shown("Oops!")) << "its Log out would sign out a player whose dashboard works";
  EXPECT_TRUE(Auth::User().IsStandardAccount());
  EXPECT_TRUE(dashboard.IsShown("Cash Out Card"));
}

TEST(DashboardSetup, AnExpiredTokenSignsThePlayerOutAndTheGuestIsShown) {
  DashboardApp dashboard;
  Driver& app = dashboard.app;
  dashboard.StartServices();
  SignUp(app);
  // The authentication service's code for a user whose token has expired.
  dashboard.functions.FailNext(UserDataManager::UserRewardConfigFunc,
                               std::make_exception_ptr(BackendError(18, "The user's credential is no longer valid.")));
  dashboard.LoadDashboard();

  ASSERT_TRUE(app.WaitUntil([&] { return app.Shown("You were signed out! Please sign in again."); }));
  EXPECT_TRUE(dashboard.LoadingScreenIsUp());
  // The loading screen stays until the notice is confirmed; the guest's setup then sends the only
  // hide request.
  app.Tap("Okay");
  ASSERT_TRUE(app.WaitUntil([&] { return !dashboard.LoadingScreenIsUp(); }));
  EXPECT_TRUE(Auth::User().IsLimitedAccount());
  EXPECT_EQ(dashboard.Count("OnHideLoad"), 1);
  EXPECT_EQ(dashboard.TextOf("Balance"), "0");
}

/// Offline, the fetch waits for the network check: one that has noticed the loss already, or one that has not yet.
struct AnOfflineFetch : testing::TestWithParam<bool> {};

TEST_P(AnOfflineFetch, IsRetriedOnlyOnceTheNetworkCheckFindsTheConnection) {
  const bool hasNoticedTheLoss = GetParam();
  DashboardApp dashboard;
  Driver& app = dashboard.app;
  FakeNetwork network;
  dashboard.StartServices();
  network.SetOnline(false);
  // The network check notices the loss at its next round, and then checks again only when asked to.
  if (hasNoticedTheLoss) ASSERT_TRUE(app.WaitUntil([&] { return app.Shown("Network Status"); }, 15));
  dashboard.LoadDashboard();
  ASSERT_TRUE(app.WaitUntil([&] { return !app.ConsoleLines().filter("user is offline. Waiting").isEmpty(); }));
  // The count is taken while the fetch waits, so the one more call expected at the end is the
  // retry itself.
  const int calls = dashboard.RewardConfigCalls();
  if (!hasNoticedTheLoss) ASSERT_TRUE(app.WaitUntil([&] { return app.Shown("Network Status"); }, 15));

  // The connection is back from here, but only the alert's Retry makes the network check look
  // again; 12 seconds without a new call show that the fetch does not go ahead by itself.
  network.SetOnline(true);
  app.Advance(12);
  EXPECT_EQ(dashboard.RewardConfigCalls(), calls) << "nothing is retried before the connection is found";
  EXPECT_TRUE(dashboard.LoadingScreenIsUp());

  app.Tap("Retry");
  ASSERT_TRUE(app.WaitUntil([&] { return !dashboard.LoadingScreenIsUp(); }, 2));
  EXPECT_EQ(dashboard.RewardConfigCalls(), calls + 1);
  EXPECT_THAT(app.ConsoleLines(), Contains(HasText("user appears to be online again, proceeding")));
}

INSTANTIATE_TEST_SUITE_P(, AnOfflineFetch, testing::Bool(), [](const auto& noticed) {
  return noticed.param ? "AfterTheCheckNoticedTheLoss" : "BeforeTheCheckNoticedTheLoss";
});

TEST(DashboardSetup, APlayerWhoChangesDuringTheFirstSetupIsShownAfterASecondRun) {
  DashboardApp dashboard;
  Driver& app = dashboard.app;
  dashboard.StartServices();
  // The guest plays, so that its party power cannot be taken for the new player's.
  PlatformGameManager::OnGameWin.Raise();
  // The win costs the guest one party power, 5/5 to 4/5. The dashboard loads only after this
  // request has ended, or it could still show the full count, which is also the new player's.
  ASSERT_TRUE(app.WaitUntil([] { return !UserDataManager::Instance()->IsFetchingLevelComplete(); }));

  // The held cash-out answer keeps the first run open after the guest's party power is shown. The
  // sign-up falls into that gap, and the release lets the run find that its player has changed and
  // start over.
  dashboard.functions.HoldNext(UserDataManager::CashoutConfigFunc);
  dashboard.LoadDashboard();
  ASSERT_TRUE(app.WaitUntil([&] { return dashboard.functions.Waiting() == 1; }));
  EXPECT_EQ(dashboard.TextOf("Party Power Total"), "4/5");
  SignUp(app);
  dashboard.functions.Release();

  ASSERT_TRUE(app.WaitUntil([&] { return dashboard.setups > 0; }));
  EXPECT_THAT(app.ConsoleLines(Console::Level::Warning), Contains(HasText("user changed during setup!")));
  EXPECT_THAT(app.ConsoleLines(Console::Level::Error), Not(Contains(HasText("cash out config"))))
      << "the guest's dropped answer is no fault";
  EXPECT_EQ(dashboard.TextOf("Party Power Total"), "5/5") << "the new player's, not the guest's";
  EXPECT_TRUE(dashboard.IsShown("Cash Out Card"));
  EXPECT_TRUE(app.WaitUntil([&] { return !dashboard.LoadingScreenIsUp(); }, 1));
}

TEST(DashboardSetup, TheStripUnderANotchIsShadedWithinItsBounds) {
  DashboardApp dashboard;
  dashboard.Open();
  Driver& app = dashboard.app;
  ASSERT_TRUE(app.WaitUntil([&] { return !dashboard.LoadingScreenIsUp(); }, 1));
  // The strip is as high as the top of the safe area, kept between 16 and 128: a top of 0 gives
  // 16, 90 gives 90 and 300 gives 128.
  QQuickItem* shade = Find::Named("Notch Shade");
  ASSERT_TRUE(shade);
  EXPECT_NEAR(shade->height(), 16, 1e-9) << "no notch: the least strip";
  Stage::Get()->SetSafeArea({0, 90, 540, 870});
  EXPECT_NEAR(shade->height(), 90, 1e-9);
  app.Screenshot("dashboard-notch");
  Stage::Get()->SetSafeArea({0, 300, 540, 660});
  EXPECT_NEAR(shade->height(), 128, 1e-9) << "a deep cutout: the greatest strip";
}

}  // namespace
