/*
 * Signs a guest in to an existing e-mail account that its points cannot move to, and checks both
 * answers to the question that follows. A second client on the same server makes that account and
 * plays on it before the sign-in begins. The sign-in stays pending while the question is up, and
 * the button tapped decides which account it ends on.
 */
#include "backend/auth/IProxyUser.h"
#include "backend/functions/CloudFunctions.h"
#include "backend/startup/BackendManager.h"
#include "data/identifiers/UserTrackingManager.h"
#include "local/backend/LocalFunctions.h"
#include "local/server/ServerHarness.h"
#include "support/Driver.h"
#include "support/Matchers.h"

using namespace testing;

namespace {

constexpr auto kEmail = "crossover@keltrum.example";
constexpr auto kPassword = "A long passphrase 1";

struct Answer {
  const char* button;
  bool keepsTheNewAccount;
};

// GoogleTest finds this overload by the argument's type and prints the button's name for a
// parameter.
void PrintTo(const Answer& answer, std::ostream* out) {
  *out << answer.button;
}

struct AGuestWhosePointsCannotMove : TestWithParam<Answer> {};

/// The guest and the standard account both played in this reward period, more than one period allows together.
TEST_P(AGuestWhosePointsCannotMove, IsAskedAndEitherKeepsTheNewAccountOrIsTheGuestAgain) {
  Driver app;
  app.Start();
  ASSERT_TRUE(app.WaitUntil([] { return BackendManager::IsReady(); }, 60));
  // Kept from before the sign-in, since answering "No" must bring back this very uid and not just
  // some guest.
  const QString guest = app.Await(Auth::User().GetUidAsync());
  for (int game = 0; game < 3; ++game) app.Await(CloudFunctions::CallHttpsFunctionAsync("zorvosdk-levelComplete"));

  ServerHarness elsewhere;
  // The cast to a reference throws std::bad_cast if the app does not run on the local functions.
  elsewhere.UseServerAt(dynamic_cast<LocalFunctions&>(FunctionsService::Get()).Link().Server());
  const auto standard = elsewhere.NewStandard(kEmail, kPassword);
  elsewhere.PlayGames(standard, 3);

  // Awaited only after the tap: the task needs the answer to finish.
  const Task<Auth::IProxyUser*> signIn = Auth::User().SignInWithEmailAndPasswordAsync(kEmail, kPassword);
  ASSERT_TRUE(app.WaitUntil([&] { return app.Shown("Error"); }));
  EXPECT_TRUE(
      app.Shown("Unable to transfer points due to parallel activity with another account. Do you want to proceed? You "
                "will not be "
                "able to recover any lost points."));
  app.Advance(1);
  app.Screenshot("link-confirmation");
  app.Tap(GetParam().button);
  app.Await(signIn);

  if (GetParam().keepsTheNewAccount) {
    EXPECT_TRUE(Auth::User().IsStandardAccount());
    EXPECT_EQ(app.Await(Auth::User().GetUidAsync()), standard.uid);
    EXPECT_EQ(UserTrackingManager::Luid(), "") << "the guest is given up";
  } else {
    EXPECT_TRUE(Auth::User().IsLimitedAccount());
    EXPECT_EQ(app.Await(Auth::User().GetUidAsync()), guest);
    EXPECT_EQ(UserTrackingManager::Luid(), guest);
    EXPECT_THAT(app.ConsoleLines(), Contains(HasText("original account " + guest + " restored")));
  }
}

// The button's text becomes the test's name, so it must be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(, AGuestWhosePointsCannotMove, Values(Answer{"Yes", true}, Answer{"No", false}),
                         [](const auto& answer) { return answer.param.button; });

}  // namespace
