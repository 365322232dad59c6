/*
 * Tests how a cash-out or sign-in asked for in the game survives the way to the dashboard. A press
 * queues the flow and leaves the game; once the dashboard is the active scene, the request is
 * taken up there and opens its view by a UI message. The fixture builds three small scenes and
 * counts leaves and queued events, and SentMessages and the console show what ran and in which
 * frame.
 */
#include "backend/auth/IProxyUser.h"
#include "backend/startup/BackendManager.h"
#include "engine/scene/Scenes.h"
#include "game/lifecycle/PlatformGameManager.h"
#include "shell/navigation/CashOutFlow.h"
#include "shell/navigation/DashboardViews.h"
#include "shell/navigation/SignInFlow.h"
#include "support/Matchers.h"
#include "ui/widgets/FirstRunLoginPrompt.h"

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;
using View = UIController::View;
using Visibility = UIView::Visibility;

namespace {

// These flows have a gameHandler and no uiController: they can leave the game but are given no
// views to open. The dashboard's pair is wired the other way round, and a queued request outlives
// the change of scene between them.
constexpr auto kGame = R"(Item {
    BootServices {}
    PlatformGameManager {}
    PlayHandler { id: gate }
    SceneLoader { id: exit; sceneName: "loading"; additive: false }
    GameHandler { id: lifecycle; loadingScreen: exit; playHandler: gate }
    CashOutFlow { gameHandler: lifecycle }
    SignInFlow { gameHandler: lifecycle }
  })";

constexpr auto kDashboardFlows = "CashOutFlow { uiController: controller } SignInFlow { uiController: controller }";

/// The player in the game scene, who leaves it through the loading scene for a dashboard with both flows.
class QueuedFlows : public testing::Test {
 protected:
  explicit QueuedFlows(const BuildSwitches& build = {}) : app({.build = build}) {
    app.DefineScene("game", kGame);
    // With nothing in it the loading scene goes nowhere by itself, so a test decides when the
    // dashboard is loaded.
    app.DefineScene("loading", "Item {}");
    app.DefineScene("dashboard", DashboardViewsQml(kDashboardFlows));
    app.Start("game");
    // The end of the backend's start-up changes the identity, which would end a sign-in flow.
    EXPECT_TRUE(app.WaitUntil([] { return BackendManager::IsReady(); }, 60));
    PlatformGameManager::OnGameLeave.Subscribe(Owner::App(), [this] { ++leaves; });
    CashOutFlow::Queued.Subscribe(Owner::App(), [this] { ++queued; });
    SignInFlow::Queued.Subscribe(Owner::App(), [this] { ++queued; });
  }

  static void PressCashOut() { Find::OfType<CashOutFlow>()->QueueForExecution(); }
  static void PressLogIn() { FirstRunLoginPrompt::Pressed.Raise(); }

  void ReachTheDashboard() {
    ASSERT_TRUE(app.WaitUntil([] { return Scenes::IsLoaded("loading"); }, 1));
    app.Await(Scenes::Load("dashboard"));
  }

  /// The step in which the message was sent, and the one in which the line was logged, from now on.
  std::pair<int, int> StepsOf(const QString& message, const QString& line) {
    // -1 stands for not seen. Both are looked up before the step is taken, so the numbers compare
    // directly: a line seen in round 2 and a message in round 3 give {3, 2}. If neither turns up
    // within 30 rounds, the caller's loggedAt + 1 is 0 and does not match -1.
    std::pair<int, int> steps{-1, -1};
    for (int step = 0; step < 30 && (steps.first < 0 || steps.second < 0); ++step) {
      if (steps.first < 0 && sent().contains(message)) steps.first = step;
      if (steps.second < 0 && !app.ConsoleLines().filter(line).isEmpty()) steps.second = step;
      app.Step();
    }
    return steps;
  }

  Driver app;
  // Declared after app, so it subscribes once the driver exists and is gone before it.
  SentMessages sent;
  int leaves = 0;
  int queued = 0;
};

TEST_F(QueuedFlows, ACashOutPressedTwiceInTheGameLeavesItOnceAndOpensItsViewOnceTheDashboardIsActive) {
  PressCashOut();
  PressCashOut();
  EXPECT_TRUE(CashOutFlow::IsQueued());
  EXPECT_EQ(leaves, 1);
  EXPECT_EQ(queued, 1);
  ASSERT_TRUE(app.WaitUntil([] { return Scenes::IsLoaded("loading"); }, 1));

  // Additive loading leaves the loading scene active, which is the state the flow has to sit out.
  app.Await(Scenes::Load("dashboard", Scenes::Mode::Additive));
  app.Step(3);
  EXPECT_THAT(sent(), IsEmpty()) << "it waits until the dashboard is the active scene";
  EXPECT_TRUE(CashOutFlow::IsQueued());

  // StepsOf searches the whole console, so older lines must go first.
  app.ClearConsole();
  Scenes::SetActive(Scenes::Named("dashboard"));
  const auto [sentAt, loggedAt] = StepsOf("cashout", "CashOutFlow: beginning cash out flow");
  EXPECT_EQ(sentAt, loggedAt + 1) << "the view opens one frame after the flow begins";
  EXPECT_FALSE(CashOutFlow::IsQueued());
  EXPECT_TRUE(app.WaitUntil([] { return ViewOf(View::CashOut).GetVisibility() == Visibility::Visible; }, 1));
  EXPECT_THAT(sent(), ElementsAre("cashout"));
}

TEST_F(QueuedFlows, AGuestWhoLeavesTheSignInViewEndsTheFlowAsCancelled) {
  PressLogIn();
  PressLogIn();
  EXPECT_TRUE(SignInFlow::IsQueued());
  EXPECT_EQ(leaves, 1);
  ReachTheDashboard();
  ASSERT_TRUE(app.WaitUntil([] { return ViewOf(View::Auth).GetVisibility() == Visibility::Visible; }, 1));
  EXPECT_THAT(sent(), ElementsAre("auth"));
  EXPECT_FALSE(SignInFlow::IsQueued());
  EXPECT_THAT(app.ConsoleLines(), Contains(HasText("SignInFlow: beginning sign in flow")));

  app.Tap("Close the sign-in view");
  app.Step(2);
  const QStringList lines = app.ConsoleLines().filter("SignInFlow: ");
  // The guest's leaving is logged first and the cancellation after it; the order of the two lines
  // is part of the check.
  EXPECT_THAT(lines.last(2), ElementsAre(HasText("SignInFlow: User did not sign in; cashout flow cancelled"),
                                         HasText("SignInFlow: sign-in flow cancelled: ")));
  EXPECT_THAT(app.ConsoleLines(Console::Level::Warning), Contains(HasText("sign-in flow cancelled")));
}

TEST_F(QueuedFlows, OnTheDashboardAPressRunsAtOnceUnlessAnotherViewIsUp) {
  app.Await(Scenes::Load("dashboard"));
  Controller().ToSettings();
  app.Advance(1);
  PressCashOut();
  app.Step(2);
  EXPECT_THAT(sent(), ElementsAre("account"));

  Controller().ToDashboard();
  // Gives the account view time to slide out; until then the dashboard does not count as bare.
  app.Advance(1);
  PressCashOut();
  EXPECT_FALSE(CashOutFlow::IsQueued());
  app.Step(2);
  EXPECT_THAT(sent(), ElementsAre("account", "dashboard", "cashout"));
  EXPECT_EQ(leaves, 0);
}

struct Platform {
  const char* name;
  bool isIos;
  /// What the dashboard opens after a sign-in and then a cash-out were asked for in the game.
  QStringList opens;
};

// GoogleTest finds this by the argument's type and prints Android or Ios for a failed case in
// place of raw bytes.
void PrintTo(const Platform& platform, std::ostream* out) {
  *out << platform.name;
}

class QueuedFlowsOnEachPlatform : public QueuedFlows, public testing::WithParamInterface<Platform> {
 protected:
  // GetParam is static and its value is set before the fixture is built, so it can be used here
  // although its base class is constructed after QueuedFlows.
  QueuedFlowsOnEachPlatform() : QueuedFlows({.isIos = GetParam().isIos}) {}
};

TEST_P(QueuedFlowsOnEachPlatform, ACashOutAfterASignInReplacesItOnlyOnAndroid) {
  // On Android the cash-out drops the waiting sign-in, which is the first error, and the second
  // log-in press is turned away, which is the other. On iOS both stay queued without an error.
  PressLogIn();
  PressCashOut();
  PressLogIn();
  EXPECT_TRUE(CashOutFlow::IsQueued());
  EXPECT_EQ(SignInFlow::IsQueued(), GetParam().isIos);
  const auto errors = app.ConsoleLines(Console::Level::Error);
  if (GetParam().isIos) {
    EXPECT_THAT(errors, IsEmpty());
  } else {
    EXPECT_THAT(errors, ElementsAre(HasText("SignInFlow is already queued but cash out flow will override it"),
                                    HasText("SignInFlow should not be queued if cash out flow is already queued")));
  }

  ReachTheDashboard();
  app.Advance(1);
  // On iOS both views are asked for, in either order.
  EXPECT_THAT(sent(), testing::UnorderedElementsAreArray(GetParam().opens));
}

INSTANTIATE_TEST_SUITE_P(, QueuedFlowsOnEachPlatform,
                         testing::Values(Platform{"Android", false, {"cashout"}},
                                         Platform{"Ios", true, {"cashout", "auth"}}),
                         [](const auto& info) { return info.param.name; });

TEST(SignInFlow, EndsAtOnceForAFullAccountAndASignInEndsItThroughTheChangeOfIdentity) {
  Driver app;
  app.DefineScene("dashboard", DashboardViewsQml(QString("BootServices {} ") + kDashboardFlows));
  app.Start("dashboard");
  ASSERT_TRUE(app.WaitUntil([] { return BackendManager::IsReady(); }, 60));
  const SentMessages sent;

  Find::OfType<SignInFlow>()->QueueForExecution();
  ASSERT_TRUE(app.WaitUntil([] { return ViewOf(View::Auth).GetVisibility() == Visibility::Visible; }, 1));
  app.Await(Auth::User().CreateUserWithEmailAndPasswordAsync("player@keltrum.example", "A long passphrase 1"));
  app.Step(2);
  EXPECT_THAT(app.ConsoleLines(Console::Level::Warning), Contains(HasText("SignInFlow: sign-in flow cancelled")));
  // Tells the two endings apart: the change of identity cancels the flow while the view is still
  // open, so the line about a guest who left it is absent.
  EXPECT_THAT(app.ConsoleLines(), Not(Contains(HasText("User did not sign in"))));
  ASSERT_TRUE(Auth::User().IsStandardAccount());

  Controller().ToDashboard();
  app.Advance(1);
  app.ClearConsole();
  // The account is a standard one by now, so the flow begins and completes without opening a view.
  Find::OfType<SignInFlow>()->QueueForExecution();
  app.Step(3);
  EXPECT_THAT(app.ConsoleLines().filter("SignInFlow: "),
              ElementsAre(HasText("beginning sign in flow"), HasText("sign in flow completed")));
  EXPECT_THAT(sent(), ElementsAre("auth", "dashboard")) << "no second sign-in view";
}

}  // namespace
