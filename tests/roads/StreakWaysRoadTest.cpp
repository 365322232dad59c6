// The ways into the streak window that are not its panel: the redirect of a player with streak points to collect, the
// notification centre's page action and a tapped push.
#include <QTemporaryDir>

#include "engagement/streak_claim/StreakPointClaimButton.h"
#include "engagement/streak_window/StreakWindow.h"
#include "engine/scene/Find.h"
#include "local/device/SimulatedDevice.h"
#include "messaging/chains/NotificationCenterEventProcessorConfig.h"
#include "messaging/links/DeepLinkInfo.h"
#include "messaging/notification_center/NotificationCenterArgs.h"
#include "platform/FunctionsError.h"
#include "roads/AccountRoad.h"
#include "roads/CentreSteps.h"
#include "roads/ChainSteps.h"
#include "roads/StreakWindowSteps.h"
#include "support/CentrePages.h"
#include "support/RealTime.h"
#include "support/ServerLedger.h"
#include "support/TestWebServer.h"

using namespace testing;

namespace {

constexpr auto kRedeem = StreakPointClaimButton::kCLAIM_STREAK_POINTS_FUNC_NAME;
constexpr auto kRedirecting = "Redirecting player to streak window";
/// A finished game of the first tier puts 5 streak points in the piggy bank.
constexpr int kStreakPointsOfAGame = 5;
/// The server lets a new account collect its streak points this long after it was made.
constexpr double kAfterTheRedeemWait = 10 * 60;

bool IsWindowOpen() {
  return Find::Named("Streak Display Window") != nullptr;
}

bool IsWindowShown(const Driver& app) {
  return app.Shown("Close Streak Window") || app.Shown("Collect Streak Points To Continue");
}

int Redirects(const Driver& app) {
  return static_cast<int>(app.ConsoleLines().filter(kRedirecting).size());
}

/// A first run that landed in its game and finished one, whose streak points wait in the piggy bank. One game
/// completes no quest, so only the streak points hold the player in the window.
struct PlayerWithStreakPoints {
  PlayerWithStreakPoints() {
    EXPECT_TRUE(InOtherProcess([&] {
      Driver earlier({.profile = profile.path()});
      earlier.Start();
      ASSERT_TRUE(earlier.WaitUntil([] { return BackendManager::IsReady(); }, AccountApp::kStartUpSeconds));
      earlier.Await(CloudFunctions::CallHttpsFunctionAsync(UserDataManager::LevelCompleteFunc));
    }));
  }

  const QTemporaryDir profile;
};

/// The next start of that player, once the server lets them collect. The player comes first, as their first run is
/// a process of its own that must be over before this one has an app.
class StreakRedirectRoad : public Test, protected PlayerWithStreakPoints, public AccountApp {
 protected:
  StreakRedirectRoad() : AccountApp({.profile = profile.path(), .draws = true, .startsLater = kAfterTheRedeemWait}) {}

  std::int64_t Balance() { return ServerLedger(app.Profile())->BalanceOf(app.Await(Auth::User().GetUidAsync())); }

  /// Up to the window that holds the player, with the dashboard behind it.
  void ArriveInTheLockedWindow() {
    app.Start();
    ASSERT_TRUE(app.WaitUntil([&] { return app.Shown("Collect Streak Points To Continue"); }, 20));
    EXPECT_TRUE(SceneChecker::IsInDashboard());
    EXPECT_FALSE(app.Shown("Close Streak Window")) << "the window holds the player";
    EXPECT_FALSE(app.Shown("Loading Overlay")) << "the redirect's overlay goes once the window is up";
    EXPECT_EQ(Redirects(app), 1);
  }

  void CloseTheWindow() {
    app.Advance(0.5);
    app.Tap("Close Streak Window");
    ASSERT_TRUE(app.WaitUntil([] { return !IsWindowOpen(); }, 5));
    ASSERT_TRUE(app.WaitUntil([this] { return IsOnDashboard(); }, 5));
  }
};

TEST_F(StreakRedirectRoad, TheWindowOpensItselfHoldsThePlayerUntilTheyCollectAndThePointsLandInTheBalance) {
  app.Start();
  // The redirect waits behind its overlay until the loading clouds are gone.
  ASSERT_TRUE(app.WaitUntil([&] { return !app.ConsoleLines().filter("waiting until clear").isEmpty(); }, 20));
  ASSERT_TRUE(app.WaitUntil([&] { return app.Shown("Loading Overlay") || IsWindowOpen(); }, 10));
  if (!IsWindowOpen()) app.Screenshot("streak-redirect-waiting");
  ASSERT_TRUE(app.WaitUntil([&] { return app.Shown("Collect Streak Points To Continue"); }, 20));
  EXPECT_FALSE(app.Shown("Close Streak Window"));
  app.Advance(1);
  app.Screenshot("streak-window-locked");

  const std::int64_t before = Balance();
  app.Tap("Collect Streak Points To Continue");
  // The points count up into the balance over the window, which lets the player go once they have landed.
  ASSERT_TRUE(app.WaitUntil([&] { return app.Shown("Points Gift Window"); }, 10));
  app.StepBy(1.5);
  app.Screenshot("streak-points-collecting");
  ASSERT_TRUE(app.WaitUntil([&] { return !app.Shown("Points Gift Window") && app.Shown("Close Streak Window"); }, 30));
  EXPECT_EQ(Balance(), before + kStreakPointsOfAGame);
  EXPECT_EQ(Points(), before + kStreakPointsOfAGame);
  EXPECT_EQ(UserDataManager::Instance()->GetUserRewardConfigCachedValue()->StreakConfig()->Points(), 0);
  app.Screenshot("streak-window-collected");
  CloseTheWindow();
  EXPECT_EQ(Redirects(app), 1);
  EXPECT_THAT(app.TakeUncaught(), IsEmpty());
}

TEST_F(StreakRedirectRoad, AClaimThatTheServerFailsLetsThePlayerOutAndNoLaterArrivalThatRunRedirects) {
  functions.FailNext(kRedeem,
                     std::make_exception_ptr(FunctionsError(FunctionsError::Code::Unavailable, "unreachable")));
  ArriveInTheLockedWindow();
  const std::int64_t before = Balance();
  app.Tap("Collect Streak Points To Continue");
  Answer("Something went wrong. Please try again later.", "Okay");
  ASSERT_TRUE(app.WaitUntil([&] { return app.Shown("Close Streak Window"); }, 10)) << "the player is let out";
  EXPECT_FALSE(app.Shown("Collect Streak Points To Continue"));
  app.Screenshot("streak-window-claim-failed");
  CloseTheWindow();
  EXPECT_EQ(Balance(), before);

  // The points can still be collected, but the run has had its redirect.
  PlayAndLeaveTheGame();
  app.Advance(3);
  EXPECT_TRUE(UserDataManager::Instance()->GetUserRewardConfigCachedValue()->StreakConfig()->CanRedeem());
  EXPECT_FALSE(IsWindowOpen());
  EXPECT_EQ(Redirects(app), 1);
  EXPECT_THAT(app.TakeUncaught(), IsEmpty());
}

/// A returning player without streak points to collect, whose notification centre shows a page of the test's that
/// offers the streak window.
class StreakFromTheCentreRoad : public AccountRoad {
 protected:
  static constexpr auto kPage = R"html(<html><body style="background: #efe5cf; font: 24px sans-serif">
    <h1>Your streak</h1><p>Three quests are waiting.</p>
    <button style="background: #1fa871; color: #fff; border: none; padding: 16px 28px; font: inherit"
      onclick="window.appBridge.postMessage('openStreakWindow')">Open my streak</button></body></html>)html";

  StreakFromTheCentreRoad() : AccountRoad({.draws = true}) {
    ServeTheCentreFrom(pages, app);
    pages.Serve("/nc/", {.body = kPage});
  }

  TestWebServer pages;
};

TEST_F(StreakFromTheCentreRoad, ThePagesButtonClosesTheCentreAndThenOpensTheWindow) {
  app.Tap("Notification Centre Button");
  ASSERT_TRUE(WaitInRealTime(app, CentreSteps::ShowsItsPage));
  // The web engine paints on real time.
  int frames = 0;
  ASSERT_TRUE(WaitInRealTime(app, [&] { return ++frames > 150; }));
  const std::vector<QPointF> buttons = CentreSteps::ButtonsOn(app.Screenshot(), CentreSteps::kOfferButton);
  ASSERT_EQ(buttons.size(), 1u);

  bool centreOpenWithTheWindow = false;
  Lifetime watching;
  StreakWindow::VisibilityChanged.Subscribe(watching, [&](bool visible) {
    if (visible && CentreSteps::Centre().IsNotificationCenterVisible()) centreOpenWithTheWindow = true;
  });
  app.Tap(buttons[0]);
  ASSERT_TRUE(app.WaitUntil([&] { return IsWindowShown(app); }, 20));
  EXPECT_FALSE(centreOpenWithTheWindow) << "the centre closes first, or the window would close at once";
  EXPECT_FALSE(CentreSteps::Centre().IsNotificationCenterVisible());
  app.Advance(1);
  EXPECT_TRUE(IsWindowShown(app)) << "the window stays";
  app.Screenshot("streak-window-from-centre");

  // Only the page's message asks for it: the same action as a link of the centre's is left to the chain's others.
  const Task<bool> link = NotificationCenterEventProcessorConfig::Retrieve()->Handle(
      DeepLinkInfo::Create("msgcenter://openStreakWindow"),
      std::make_shared<const NotificationCenterArgs>(&CentreSteps::Centre()), true);
  EXPECT_FALSE(app.Await(link));
  EXPECT_THAT(app.TakeUncaught(), IsEmpty());
}

TEST(StreakFromAPushRoad, ATappedPushOpensTheWindowOnceTheLoadingScreenIsGone) {
  const QTemporaryDir profile;
  EXPECT_TRUE(InOtherProcess([&] {
    Driver earlier({.profile = profile.path()});
    earlier.Start();
    TheDevice().SendPush({.messageId = "s1", .data = {{"action", "openStreakWindow"}}});
    ASSERT_TRUE(earlier.WaitUntil([] { return !TheDevice().Tray().Shown().empty(); }));
    TheDevice().Tray().RecordOpening(TheDevice().Tray().Shown().front().id);
  }));

  Driver app({.profile = profile.path(), .draws = true});
  std::optional<bool> loadingWhenShown;
  Lifetime watching;
  StreakWindow::VisibilityChanged.Subscribe(watching, [&](bool visible) {
    if (visible) loadingWhenShown = SceneChecker::IsLoading() || SceneChecker::IsSplash();
  });
  app.Start();
  ASSERT_TRUE(app.WaitUntil([&] { return IsWindowShown(app) && loadingWhenShown; }, 20));
  EXPECT_EQ(loadingWhenShown, false);
  EXPECT_TRUE(SceneChecker::IsInDashboard());
  app.Advance(3);
  EXPECT_THAT(app.ConsoleLines(), Contains(HasText("OpenStreakWindowFromPushHandler: success")));
  app.Screenshot("streak-window-from-push");

  app.Tap("Close Streak Window");
  ASSERT_TRUE(app.WaitUntil([] { return !IsWindowOpen(); }, 5));
  EXPECT_THAT(app.ConsoleLines().filter("launch data was not handled"), IsEmpty());
  ChainSteps::ExpectTheChainsStillWalk(app);
  EXPECT_THAT(app.TakeUncaught(), IsEmpty());
}

/// A returning player's dashboard, whose streak window offers today's quests.
class KeptStreakRoad : public AccountRoad {
 protected:
  KeptStreakRoad() : AccountRoad({.draws = true}) {}

  static bool IsClaimable(const QString& questId) {
    const auto config = UserDataManager::Instance()->GetUserRewardConfigCachedValue();
    if (!config || !config->QuestConfig()) return false;
    return std::ranges::any_of(config->QuestConfig()->Quests(),
                               [&](const auto& quest) { return quest->QuestId() == questId && quest->CanBeClaimed(); });
  }
};

TEST_F(KeptStreakRoad, ReadingTheTipsKeepsADayWhoseClaimBringsThePopUpOverTheWindow) {
  using namespace StreakWindowSteps;
  OpenFromThePanel(*this);
  TapQuest(app, "read-tips");
  ASSERT_TRUE(app.WaitUntil([] { return TheDevice().FrontApp() == "Browser"; }, 5));
  ASSERT_TRUE(WaitInRealTime(app, [] { return !TheDevice().Browser().IsLoading(); }));
  TheDevice().ComeBack();
  app.Advance(0.5);
  // What the server counted shows when the window opens again, after the configuration that closing it fetches.
  Close(app);
  ASSERT_TRUE(app.WaitUntil([] { return IsClaimable("read-tips"); }, 10));
  // Opened a second time in the run, the window holds the player until the kept day is claimed.
  OpenFromThePanel(*this);
  ASSERT_EQ(QuestButtonText("read-tips"), "Claim");
  app.Tap("Claim All Quests");
  ASSERT_TRUE(app.WaitUntil([&] { return app.Shown("Kept Streak Popup"); }, 15)) << "once the kept day has landed";
  EXPECT_TRUE(SceneObject::IsWithin(Find::Named("Kept Streak Popup"), Window()->ownCanvas));
  app.StepBy(0.8);
  app.Screenshot("kept-streak-popup");
  ASSERT_TRUE(app.WaitUntil([] { return Find::Named("Kept Streak Popup") == nullptr; }, 15))
      << "it goes after its clip";
  EXPECT_TRUE(Window()) << "the window stays";
  EXPECT_EQ(QuestButtonText("read-tips"), "Claimed");
  EXPECT_THAT(app.TakeUncaught(), IsEmpty());
}

}  // namespace
