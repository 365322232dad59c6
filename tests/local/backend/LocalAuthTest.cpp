/*
 * Checks the local sign-in service as the app sees it: when state notices come, how a session
 * outlives a restart, how it ends when the server has lost the account, and which error code a
 * refusal becomes. A restart is played with two Drivers on one profile folder, the first inside
 * InOtherProcess, so that what the second knows must have come from disk or from the server. Tasks
 * that should fail go through CodeOfFailure, which steps the app until they end.
 */
#include <gmock/gmock.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "local/backend/BackendStandIns.h"
#include "local/server/ServerProgram.h"
#include "support/Matchers.h"

using namespace testing;
using Code = AuthError::AuthErrorCode;

namespace {

// Waits for the task itself, so a caller may pass one just started. If the task did not fail, or
// failed with another kind of error, the expectation fails and Code::None comes back instead of a
// null pointer being read.
Code CodeOfFailure(Driver& app, const auto& task) {
  EXPECT_TRUE(app.WaitUntil([&] { return task.IsFinished(); }));
  const auto* error = ErrorAs<AuthError>(task.Failure());
  EXPECT_TRUE(error) << MessageOf(task.Failure()).toStdString();
  return error ? error->Code() : Code::None;
}

TEST(LocalAuth, TellsOfTheFirstStateWithinTwoFramesAndOfChangesAtOnce) {
  Driver app;
  BackendStandIns backend(app);
  int notices = 0;
  backend.Auth().StateChanged.Subscribe(Owner::App(), [&] { ++notices; });

  AuthService& auth = BackendSdk::Get().DefaultApp()->Auth();
  // Neither subscribing nor asking for the service gives a notice by itself; the first one comes
  // within two steps, though nobody is signed in.
  EXPECT_EQ(notices, 0);
  app.Step(2);
  EXPECT_EQ(notices, 1);
  EXPECT_EQ(auth.CurrentUser(), nullptr);

  // A signed-in user is known, and told of, by the time the sign-in ends.
  const Json guest = backend.Call("zorvosdk-signInToLimitedAccount", {{"zorvodeviceguid", "device-1"}});
  const auto signIn = auth.SignInWithCustomTokenAsync(guest.value("token", QString()));
  EXPECT_TRUE(app.WaitUntil([&] { return signIn.IsFinished(); }));
  EXPECT_EQ(notices, 2);
  EXPECT_EQ(signIn.Result()->UserId(), guest.value("luid", QString()));

  // The user is gone as soon as SignOut returns, but the notice waits for a step: the count is
  // still 2 here and 3 one frame later.
  auth.SignOut();
  EXPECT_EQ(auth.CurrentUser(), nullptr);
  EXPECT_EQ(notices, 2) << "not inside the call";
  app.Step();
  EXPECT_EQ(notices, 3);
}

/// A guest made and rewarded in one run of the app is the same guest with the same points in the next.
void ExpectTheSameGuestAfterARestart(const QUrl& server) {
  const QTemporaryDir profile;
  QString uid;
  ASSERT_TRUE(InOtherProcess([&] {
    Driver app({.profile = profile.path(), .server = server});
    BackendStandIns backend(app);
    const QString guest = backend.SignInAsGuest();
    EXPECT_TRUE(guest.endsWith("_L"));
    backend.Call("zorvosdk-levelComplete");
    EXPECT_EQ(backend.Call("zorvosdk-levelComplete").value("zorvoPoints", 0), 200);
    // The lambda runs in a process of its own, so a value set there would not reach the variables
    // of this one. The uid crosses over in a file in the shared profile.
    QFile shared(profile.filePath("uid"));
    EXPECT_TRUE(shared.open(QIODevice::WriteOnly) && shared.write(guest.toUtf8()) > 0);
  }));
  QFile shared(profile.filePath("uid"));
  ASSERT_TRUE(shared.open(QIODevice::ReadOnly));
  uid = QString::fromUtf8(shared.readAll());

  Driver app({.profile = profile.path(), .server = server});
  BackendStandIns backend(app);
  EXPECT_EQ(backend.Uid(), uid);
  EXPECT_EQ(backend.Points(), 200);

  const QString sessionFile = profile.filePath("backend/session.json");
  // The file holds the refresh token that is read below, so nobody but its owner may read it.
  EXPECT_FALSE(QFileInfo(sessionFile).permissions() & (QFile::ReadGroup | QFile::ReadOther));
  QFile session(sessionFile);
  ASSERT_TRUE(session.open(QIODevice::ReadOnly));
  const std::string refreshToken = Json::parse(session.readAll().toStdString())["refreshToken"];
  QFile journal(profile.filePath("journal.jsonl"));
  ASSERT_TRUE(journal.open(QIODevice::ReadOnly));
  EXPECT_THAT(journal.readAll().toStdString(), Not(HasSubstr(refreshToken)));
}

TEST(LocalAuth, TheSameGuestAndBalanceAfterARestart) {
  ExpectTheSameGuestAfterARestart({});
}

TEST(LocalAuth, TheSameGuestAndBalanceAfterARestartWithTheServerInAnotherProcess) {
  const QTemporaryDir data;
  // The server's data lies outside the app's profile. The folder is declared before the program,
  // so it is removed after the program object is gone.
  const ServerProgram program(data.filePath("server"));
  ExpectTheSameGuestAfterARestart(program.Url());
}

TEST(LocalAuth, ASessionTheServerForgotEndsAtTheNextReload) {
  const QTemporaryDir profile;
  ASSERT_TRUE(InOtherProcess([&] {
    Driver app({.profile = profile.path()});
    BackendStandIns(app).SignInAsGuest();
  }));
  // The app's own session file stays in the profile, so the next run starts with a user whom the
  // server no longer knows.
  ASSERT_TRUE(QDir(profile.filePath("server")).removeRecursively());

  Driver app({.profile = profile.path()});
  BackendStandIns backend(app);
  int notices = 0;
  backend.Auth().StateChanged.Subscribe(Owner::App(), [&] { ++notices; });
  const auto user = backend.Auth().CurrentUser();
  ASSERT_NE(user, nullptr);
  EXPECT_EQ(CodeOfFailure(app, user->ReloadAsync()), Code::Failure);
  EXPECT_EQ(backend.Auth().CurrentUser(), nullptr);
  EXPECT_EQ(notices, 1);
  EXPECT_FALSE(QFile::exists(profile.filePath("backend/session.json")));
}

TEST(LocalAuth, EmailAccountsAndProvidersThroughTheService) {
  Driver app;
  BackendStandIns backend(app);
  LocalAuth& auth = backend.Auth();
  const auto user = app.Await(auth.CreateUserWithEmailAndPasswordAsync("Pat@Example.com", "Long secret 1"));
  EXPECT_EQ(user->Email(), "pat@example.com");
  EXPECT_FALSE(user->UserId().endsWith("_L"));

  app.Await(user->LinkWithCredentialAsync({.providerId = "google.com", .secret = "g-7", .email = "pat@example.com"}));
  EXPECT_THAT(user->ProviderData(), SizeIs(3)) << "reads are live";
  EXPECT_THAT(app.Await(auth.FetchProvidersForEmailAsync("pat@example.com")), ElementsAre("password", "google.com"));
  app.Await(user->ReauthenticateAsync({.providerId = "google.com", .secret = "g-7"}));

  // The user object is kept past the sign-out: it is asked for a token below, and its uid is
  // compared with that of the last sign-in.
  auth.SignOut();
  EXPECT_EQ(CodeOfFailure(app, auth.SignInWithEmailAndPasswordAsync("pat@example.com", "wrong")), Code::WrongPassword);
  EXPECT_EQ(CodeOfFailure(app, auth.CreateUserWithEmailAndPasswordAsync("pat@example.com", "Other secret 2")),
            Code::EmailAlreadyInUse);
  EXPECT_EQ(CodeOfFailure(app, auth.SendPasswordResetEmailAsync("nobody@example.com")), Code::UserNotFound);
  EXPECT_EQ(CodeOfFailure(app, auth.CreateUserWithEmailAndPasswordAsync("weak@example.com", "a")), Code::Failure)
      << "a weak password is no failure that the app tells apart, as it checks the rule first";
  EXPECT_EQ(CodeOfFailure(app, user->TokenAsync(false)), Code::Failure) << "a signed-out user has no token";
  backend.network.isReachable = false;
  EXPECT_EQ(CodeOfFailure(app, auth.SignInWithEmailAndPasswordAsync("pat@example.com", "Long secret 1")),
            Code::NetworkRequestFailed);
  backend.network.isReachable = true;
  const auto again = app.Await(auth.SignInWithCredentialAsync({.providerId = "google.com", .secret = "g-7"}));
  EXPECT_EQ(again->UserId(), user->UserId());
}

}  // namespace
