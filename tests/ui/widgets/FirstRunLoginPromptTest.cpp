/*
 * Takes the login prompt through a first run, a scene that loads again, a later run, and sign-ins
 * that happen before it shows or while it is up. Tests start either the app's own scene or the
 * small one from DefineScenes, wait for the backend, and then look for the prompt's button and
 * canvas. The offer depends on the process and on the stored profile, so the later run uses the
 * profile that a separate process left behind.
 */
#include <QTemporaryDir>

#include "backend/auth/IProxyUser.h"
#include "backend/startup/BackendManager.h"
#include "engine/scene/Scenes.h"
#include "game/lifecycle/PlatformGameManager.h"
#include "shell/navigation/SignInFlow.h"
#include "support/Driver.h"
#include "support/Matchers.h"
#include "support/SimulatedDeviceSupport.h"
#include "ui/widgets/FirstRunLoginPrompt.h"

using testing::Contains;
using testing::Not;

namespace {

constexpr double kStartUpSeconds = 60;
constexpr auto kCanvas = "Login Prompt Canvas";

/// A game scene with the invitation, what starts the services, and a way out of the game that leaves it in place.
void DefineScenes(Driver& app) {
  app.DefineScene("game", R"(Item {
    anchors.fill: parent
    BootServices {}
    PlatformGameManager {}
    PlayHandler { id: gate }
    SceneLoader { id: exit; sceneName: "loading"; makeActive: false }
    GameHandler { id: lifecycle; loadingScreen: exit; playHandler: gate }
    LoginInvitation { gameHandler: lifecycle }
  })");
  // An empty scene is enough, since the tests only need something loaded under the loading
  // screen's name.
  app.DefineScene("loading", "Item {}");
}

bool IsBackendReady() {
  return BackendManager::IsReady();
}

struct Button {
  const char* name;
  bool isALogin;
};

// GoogleTest finds this overload through the argument's type and prints the button's name in a
// failure instead of the struct's bytes.
void PrintTo(const Button& button, std::ostream* out) {
  *out << button.name;
}

class OnAFirstRunAGuest : public testing::TestWithParam<Button> {};

/// In the app's own game scene.
TEST_P(OnAFirstRunAGuest, IsInvitedOnceTheGameIsIdleAndEitherButtonClosesTheInvitation) {
  // Drawing is switched on for the two tests that take screenshots.
  Driver app({.draws = true});
  int presses = 0;
  int leaves = 0;
  // Both subscriptions are made before the app starts, so that no early event is missed in the
  // counts.
  FirstRunLoginPrompt::Pressed.Subscribe(Owner::App(), [&] { ++presses; });
  PlatformGameManager::OnGameLeave.Subscribe(Owner::App(), [&] { ++leaves; });
  app.Start();
  ASSERT_TRUE(app.WaitUntil(IsBackendReady, kStartUpSeconds));
  ASSERT_TRUE(app.WaitUntil([&] { return app.Shown("Login Prompt Button"); }));
  EXPECT_TRUE(Auth::User().IsLimitedAccount());
  app.Advance(2);
  app.Screenshot("login-prompt");

  app.Tap(GetParam().name);
  app.Advance(0.1);
  app.Screenshot(GetParam().isALogin ? "" : "login-prompt-closing");
  // The button being out of sight is not enough: the whole canvas has to be gone from the scene.
  EXPECT_TRUE(app.WaitUntil([] { return !Find::Named(kCanvas); }, 1));
  EXPECT_EQ(presses, GetParam().isALogin ? 1 : 0);
  // Logging in counts as a press, queues the sign-in and leaves the game once. Closing does none
  // of the three.
  EXPECT_EQ(SignInFlow::IsQueued(), GetParam().isALogin);
  EXPECT_EQ(leaves, GetParam().isALogin ? 1 : 0) << "a login leaves the game for the dashboard";
}

INSTANTIATE_TEST_SUITE_P(, OnAFirstRunAGuest,
                         testing::Values(Button{"Login Prompt Button", true},
                                         Button{"Login Prompt Close Button", false}),
                         [](const auto& info) { return info.param.isALogin ? "LogIn" : "Close"; });

/// In the app's own game scene: the guest takes the account of a sister app on the phone while away from the game.
TEST(FirstRunLoginPrompt, GoesWhenTheGuestComesBackWithAnAccount) {
  Driver app({.draws = true});
  app.Start();
  ASSERT_TRUE(app.WaitUntil(IsBackendReady, kStartUpSeconds));
  ASSERT_TRUE(app.WaitUntil([&] { return app.Shown("Login Prompt Button"); }));

  app.PressKey(Qt::Key_F2);
  app.Tap("Keltrum Mahjong Installed");
  app.Tap("Keltrum Mahjong Sign In");
  ASSERT_TRUE(app.WaitUntil([] { return TheDevice().Sister(Apps::kMahjong)->IsSignedIn(); }));
  app.Tap("Go Home");
  app.Tap("Open Keltrum Solitaire");
  app.PressKey(Qt::Key_F2);
  // The account reaches the game only after the return to it, so the test waits for the change of
  // account before it looks at the prompt.
  ASSERT_TRUE(app.WaitUntil([] { return Auth::User().IsStandardAccount(); }, 20));
  app.Advance(1);
  app.Screenshot("login-prompt-after-sign-in");
  EXPECT_FALSE(app.Shown("Login Prompt Button"));
  EXPECT_FALSE(app.Shown("Save your progress"));
  EXPECT_TRUE(app.WaitUntil([] { return !Find::Named(kCanvas); }, 1));
}

TEST(FirstRunLoginPrompt, IsOfferedOnlyOnceAProcessWhetherOrNotItShowed) {
  Driver app;
  DefineScenes(app);
  app.Start("game");
  ASSERT_TRUE(app.WaitUntil([&] { return app.Shown("Login Prompt Button"); }, kStartUpSeconds));

  // Loading the scene again makes a new invitation in the same process. It stays unseen with its
  // canvas in place, unlike in a later run, where the canvas is removed.
  app.Await(Scenes::Load("game"));
  app.Advance(2);
  EXPECT_FALSE(app.Shown("Login Prompt Button"));
  EXPECT_TRUE(Find::Named(kCanvas)) << "a later prompt changes nothing at all";
}

TEST(FirstRunLoginPrompt, ARunAfterTheFirstNeverShowsItAndRemovesItsCanvas) {
  // Declared before the driver that uses it, so the directory is deleted only after that driver is
  // gone.
  const QTemporaryDir profile;
  // The first run needs a process of its own. In this one, its prompt would use up the single
  // offer of the process, and the second run would show nothing for that reason alone. The two
  // share only the profile, which carries the knowledge that there has been a first run.
  ASSERT_TRUE(InOtherProcess([&] {
    Driver first({.profile = profile.path()});
    DefineScenes(first);
    first.Start("game");
    EXPECT_TRUE(first.WaitUntil([&] { return first.Shown("Login Prompt Button"); }, kStartUpSeconds));
  }));

  Driver app({.profile = profile.path()});
  DefineScenes(app);
  app.Start("game");
  ASSERT_TRUE(app.WaitUntil(IsBackendReady, kStartUpSeconds));
  EXPECT_TRUE(app.WaitUntil([] { return !Find::Named(kCanvas); }, 1));
  EXPECT_FALSE(app.Shown("Login Prompt Button"));
}

TEST(FirstRunLoginPrompt, WaitsForTheLoadingScreenAndIsNotShownToAPlayerWhoSignedInMeanwhile) {
  Driver app;
  DefineScenes(app);
  app.Start("game");
  // Loaded on top of the game scene, which stays, so the invitation is there but has to wait
  // behind the loading screen.
  app.Await(Scenes::Load("loading", Scenes::Mode::Additive));
  ASSERT_TRUE(app.WaitUntil(IsBackendReady, kStartUpSeconds));
  // A further second after the backend is ready shows that it is the loading screen that holds the
  // prompt back, not the start-up.
  app.Advance(1);
  EXPECT_FALSE(app.Shown("Login Prompt Button"));

  app.Await(Auth::User().CreateUserWithEmailAndPasswordAsync("first@keltrum.example", "A long passphrase 1"));
  ASSERT_TRUE(Auth::User().IsStandardAccount());
  // With the loading screen gone, the prompt makes its choice, finds a standard account and
  // removes its canvas.
  app.Await(Scenes::Unload("loading"));
  EXPECT_TRUE(app.WaitUntil([] { return !Find::Named(kCanvas); }, 1));
  // The log is checked too, because a prompt that showed briefly and then went would also leave no
  // canvas.
  EXPECT_THAT(app.ConsoleLines(), Not(Contains(HasText("FirstRunLoginPrompt: showing user login button"))));
}

}  // namespace
