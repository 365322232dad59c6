#include "engine/time/Time.h"
#include "local/backend/LocalAuth.h"
#include "platform/FunctionsError.h"
#include "roads/AccountRoad.h"

using namespace testing;

namespace {

constexpr auto kEmail = "kit@keltrum.example";
constexpr auto kNewEmail = "kit.new@keltrum.example";
constexpr auto kChangeEmail = "zorvosdk-changeZorvoEmail";
constexpr auto kSomethingWentWrong = "Something went wrong. Please try again later.";
/// Ten attempts of a guest's sign-in, with the waits between them, and the server calls that fail on the way.
constexpr double kGuestGivesUpSeconds = 60;

std::exception_ptr Unreachable() {
  return std::make_exception_ptr(FunctionsError(FunctionsError::Code::Unavailable, "unreachable"));
}

/// The next call of the authentication service fails as if its server could not be reached.
void FailNextAuthCall() {
  dynamic_cast<LocalAuth&>(AuthService::Get()).Link().FailNextCalls(1);
}

bool HasAccount(Driver& app, const QString& email) {
  return !app.Await(Auth::FetchProvidersForEmailAsync(email)).isEmpty();
}

// The e-mail change, with one of its calls failing.

enum class ChangeStep { Request, NewAddressCode, CurrentAddressCode, SignIn, Refresh };

struct ChangeFault {
  const char* name;
  ChangeStep step;
  /// Whether the server has changed the address by the end.
  bool isChanged;
  const char* message;
};

void PrintTo(const ChangeFault& fault, std::ostream* out) {
  *out << fault.name;
}

class AnEmailChangeWhoseCallFails : public AccountRoad, public WithParamInterface<ChangeFault> {
 protected:
  void FailAt(ChangeStep step) {
    if (GetParam().step != step) return;
    switch (step) {
      case ChangeStep::Request:
      case ChangeStep::NewAddressCode:
      case ChangeStep::CurrentAddressCode: functions.FailNext(kChangeEmail, Unreachable()); break;
      case ChangeStep::SignIn: FailNextAuthCall(); break;
      case ChangeStep::Refresh: functions.FailNext(UserDataManager::UserRewardConfigFunc, Unreachable()); break;
    }
  }

  /// The flow up to the failure; false once it has stopped there.
  bool GoesOnAfter(ChangeStep step) { return GetParam().step != step; }
};

TEST_P(AnEmailChangeWhoseCallFails, TellsThePlayerAndLeavesTheAccountWhollyChangedOrAsItWas) {
  SignUp(kEmail);
  OpenAccount();
  app.Tap("Change Email Button");
  Fill(app, "New Email Field", kNewEmail);
  app.Tap("Change Email Submit");
  FailAt(ChangeStep::Request);
  Answer("Confirm your Email", "Confirm");
  if (GoesOnAfter(ChangeStep::Request)) {
    Answer("Please check kit.new@keltrum.example for a 6 digit code to confirm your change.", "Okay");
    const QString code = CopyCodeFromTheNewestMail();
    FailAt(ChangeStep::NewAddressCode);
    app.Type(code);
  }
  if (GoesOnAfter(ChangeStep::Request) && GoesOnAfter(ChangeStep::NewAddressCode)) {
    Answer("Please check kit@keltrum.example for a 6 digit code.", "Okay");
    const QString code = CopyCodeFromTheNewestMail();
    FailAt(ChangeStep::CurrentAddressCode);
    FailAt(ChangeStep::SignIn);
    FailAt(ChangeStep::Refresh);
    app.Type(code);
  }

  ASSERT_TRUE(app.WaitUntil([&] { return app.Shown(GetParam().message); }, 10));
  app.Advance(0.4);
  app.Screenshot(QString("account-email-fails-") + GetParam().name);
  app.Tap(app.Shown("Okay!") ? "Okay!" : "Okay");
  EXPECT_EQ(HasAccount(app, kNewEmail), GetParam().isChanged);
  EXPECT_EQ(HasAccount(app, kEmail), !GetParam().isChanged);
  if (GetParam().isChanged) return;

  // Back in the panel, which takes another try.
  ASSERT_TRUE(app.WaitUntil([] { return IsShowing(UIController::View::Account); }));
  EXPECT_FALSE(IsShowing(UIController::View::Verification));
  EXPECT_TRUE(app.WaitUntil([&] { return app.Shown("Change Email Submit"); }));
  EXPECT_TRUE(qobject_cast<AbstractButton*>(app.Shown("Change Email Submit"))->IsInteractable());
  EXPECT_FALSE(app.Shown("Loading Spinner"));
}

INSTANTIATE_TEST_SUITE_P(, AnEmailChangeWhoseCallFails,
                         Values(ChangeFault{"Request", ChangeStep::Request, false, kSomethingWentWrong},
                                ChangeFault{"NewAddressCode", ChangeStep::NewAddressCode, false, kSomethingWentWrong},
                                ChangeFault{"CurrentAddressCode", ChangeStep::CurrentAddressCode, false,
                                            kSomethingWentWrong},
                                ChangeFault{"SignIn", ChangeStep::SignIn, true,
                                            "Something went wrong. Please try signing in as kit.new@keltrum.example"},
                                ChangeFault{"Refresh", ChangeStep::Refresh, true, "Email Setup Complete"}),
                         [](const auto& info) { return info.param.name; });

// The deletion of a standard account, with one of its calls failing.

enum class DeleteStep { Request, Code, Guest };

struct DeleteFault {
  const char* name;
  DeleteStep step;
};

void PrintTo(const DeleteFault& fault, std::ostream* out) {
  *out << fault.name;
}

class ADeletionWhoseCallFails : public AccountRoad, public WithParamInterface<DeleteFault> {};

TEST_P(ADeletionWhoseCallFails, TellsThePlayerAndLeavesTheAccountWhollyDeletedOrAsItWas) {
  SignUp(kEmail);
  OpenAccount();
  ScrollTo("Account Details Button");
  app.Tap("Account Details Button");
  ASSERT_TRUE(app.WaitUntil([&] { return app.Shown("Delete Account Button"); }));
  app.Tap("Delete Account Button");
  ASSERT_TRUE(app.WaitUntil([&] { return app.Shown("Delete Continue Button"); }));
  app.Tap("Delete Continue Button");
  ASSERT_TRUE(app.WaitUntil([&] { return app.Shown("Delete Phrase Field"); }));
  Fill(app, "Delete Phrase Field", "Delete-my-account");
  app.Tap("Delete Phrase Submit");
  ASSERT_TRUE(app.WaitUntil([&] { return app.Shown("Delete Forever Button"); }));
  if (GetParam().step == DeleteStep::Request) functions.FailNext("deleteAccount", Unreachable());
  app.Tap("Delete Forever Button");

  if (GetParam().step != DeleteStep::Request) {
    Answer("You'll need to verify your Zorvo email! Please check kit@keltrum.example for a 6 digit code.", "Okay!");
    const QString code = CopyCodeFromTheNewestMail();
    if (GetParam().step == DeleteStep::Code) functions.FailNext("handleDeleteVerification", Unreachable());
    app.Type(code);
  }
  if (GetParam().step == DeleteStep::Guest) {
    ASSERT_TRUE(app.WaitUntil([&] { return app.Shown("Deleted Close Button"); }, 10));
    app.Advance(0.5);
    // The sign-in of the new guest tries again by itself.
    functions.FailNext("zorvosdk-signInToLimitedAccount", Unreachable());
    app.Tap("Deleted Close Button");
    EXPECT_TRUE(app.WaitUntil([this] { return IsOnDashboard(); }, 30));
    EXPECT_TRUE(Auth::User().IsLimitedAccount());
    EXPECT_FALSE(HasAccount(app, kEmail));
    return;
  }

  ASSERT_TRUE(app.WaitUntil([&] { return app.Shown("Error Code: 17"); }, 10));
  app.Advance(0.4);
  app.Screenshot(QString("account-delete-fails-") + GetParam().name);
  app.Tap("Okay");
  EXPECT_TRUE(app.WaitUntil([&] { return app.Shown("Delete Account Button"); })) << "back on the account details";
  EXPECT_FALSE(IsShowing(UIController::View::Verification));
  EXPECT_TRUE(HasAccount(app, kEmail));
  EXPECT_TRUE(Auth::User().IsStandardAccount());
}

INSTANTIATE_TEST_SUITE_P(, ADeletionWhoseCallFails,
                         Values(DeleteFault{"Request", DeleteStep::Request}, DeleteFault{"Code", DeleteStep::Code},
                                DeleteFault{"Guest", DeleteStep::Guest}),
                         [](const auto& info) { return info.param.name; });

// Links, unlinks and sign-out.

TEST_F(AccountRoad, ALinkOrUnlinkThatCannotReachTheServerIsReportedAndChangesNothing) {
  SignUp(kEmail);
  OpenAccount();
  app.Tap("Google Row Button");
  ASSERT_TRUE(app.WaitUntil([&] { return app.Shown("Google Account Chooser"); }));
  app.Advance(0.3);
  if (!app.Shown("Chooser Name")) app.Tap("Chooser Add Account");
  Fill(app, "Chooser Name", "Kit");
  Fill(app, "Chooser Email", kEmail);
  FailNextAuthCall();
  app.Tap("Chooser Continue");
  Answer(kSomethingWentWrong, "Okay");
  EXPECT_EQ(TextOf("Google Row State"), "Not Connected");
  EXPECT_THAT(Auth::User().ProviderData(), Not(Contains(Field(&ProviderInfo::providerId, QString("google.com")))));

  // Once linked, an unlink that fails leaves it linked, and the next one is answered once.
  app.Tap("Google Row Button");
  ASSERT_TRUE(app.WaitUntil([&] { return app.Shown("Google Account Chooser"); }));
  app.Advance(0.3);
  app.Tap("Chooser Account kit@keltrum.example");
  Answer("Account Connected", "Okay");
  app.Tap("Google Row Button");
  FailNextAuthCall();
  Answer("Unlink Google?", "Unlink");
  Answer(kSomethingWentWrong, "Okay");
  EXPECT_EQ(TextOf("Google Row State"), "Connected");
  app.Tap("Google Row Button");
  Answer("Unlink Google?", "Unlink");
  Answer("Account Unlinked", "Okay");
  app.Advance(2);
  EXPECT_FALSE(app.Shown("Account Unlinked")) << "a failed unlink left a listener behind";
  EXPECT_EQ(TextOf("Google Row State"), "Not Connected");
}

TEST_F(AccountRoad, ASignOutWhoseDashboardCannotBeSetUpStillEndsOnTheDashboardAsAGuest) {
  SignUp(kEmail);
  OpenAccount();
  functions.FailNext(UserDataManager::UserRewardConfigFunc, Unreachable());
  ScrollTo("Sign Out Button");
  app.Tap("Sign Out Button");
  ASSERT_TRUE(app.WaitUntil([] { return Auth::User().IsLimitedAccount(); }));
  EXPECT_TRUE(
      app.WaitUntil([&] { return !IsShowing(UIController::View::Account) && !app.Shown("Loading Overlay"); }, 30));
  if (app.Shown("Okay")) app.Tap("Okay");
  EXPECT_TRUE(app.WaitUntil([this] { return IsOnDashboard() || app.Shown("Retry"); }, 30));
  EXPECT_TRUE(HasAccount(app, kEmail));
}

TEST_F(AccountRoad, ASignOutOfflineWhoseGuestNeverSignsInEndsByTheConnectionAlertWithNothingUnhandled) {
  SignUp(kEmail);
  OpenAccount();
  ScrollTo("Sign Out Button");
  TheDevice().SetOnline(false);
  app.Tap("Sign Out Button");
  // The player answers what comes in front, the lost network and the sign-out that could not finish, until the guest's
  // sign-in has given up.
  for (const auto isOver = Time::After(kGuestGivesUpSeconds, TimeBase::Real); !app.Shown("Connection Error");) {
    ASSERT_FALSE(isOver()) << "no connection alert";
    app.Advance(1);
    if (app.Shown("Retry")) app.Tap("Retry");
    if (app.Shown(kSomethingWentWrong)) app.Tap("Okay");
  }
  app.Advance(0.4);
  app.Screenshot("sign-out-offline");
  app.Tap("Okay");
  EXPECT_TRUE(Application::RequestedExitCode().has_value());
  app.Quit();
  EXPECT_THAT(app.TakeUncaught(), IsEmpty());
}

}  // namespace
