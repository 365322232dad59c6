/*
 * Tests how apps of one maker on a simulated device share a sign-in. Each app's store holds a
 * record of the uid and the time of its last standard sign-in, and each app has a service that
 * hands out tokens or signs out. SharedSignIn picks candidates from the records and then asks
 * their services, newest record first. The tests plant records and accounts separately, then read
 * the journal for the calls made and the console for the outcome.
 */
#include "backend/auth/IProxyUser.h"
#include "backend/shared_sign_in/SharedSignIn.h"
#include "framework/FrameworkHooks.h"
#include "support/Matchers.h"
#include "support/SimulatedDeviceSupport.h"

using namespace testing;
using Binding = SisterApp::Service::Binding;

namespace {

constexpr auto kUidKey = "sharedSignInUid";
constexpr auto kTimeKey = "sharedSignInTs";
// The three times are in ascending order, which decides the order in which candidates are tried.
constexpr auto kEarlier = "2026-03-01T10:00:00.0000000Z";
constexpr auto kLater = "2026-03-02T09:00:00.0000000Z";
constexpr auto kLatest = "2026-03-02T11:59:00.0000000Z";

class SharedSignInTest : public Test {
 protected:
  SharedSignInTest() {
    StartOnDevice(app);
    // Verbose lines must reach the console, since Lines() searches there for the steps that the
    // tests expect.
    FrameworkHooks::Get().isVerboseLoggingEnabled = [] { return true; };
  }

  /// What an app of the maker writes when a standard account signs in. An empty environment is one that the app
  /// does not tell.
  SisterApp& Recorded(const QString& bundleId, const QString& uid, const QString& time,
                      const QString& environment = "PROD") {
    // This writes the record only. The account that the service knows is set through `accounts`,
    // so an app with a record alone answers "not signed in".
    SisterApp& sister = Install(bundleId, {{kUidKey, uid}, {kTimeKey, time}});
    sister.facts.environmentName = environment;
    return sister;
  }

  /// The apps of which the sign-in service was asked, in order.
  QStringList Asked(const std::string& call) const {
    QStringList asked;
    for (const Json& entry : app.Journal("share_service")) {
      if (entry["call"] == call) asked << entry["app"].get<QString>();
    }
    return asked;
  }

  QStringList Lines(const QString& part) const { return app.ConsoleLines().filter(part); }

  Driver app;
  FakeSisterAccounts accounts;
};

// Puzzle and Mahjong remain, newest first. The guest uid, the app of another maker and this app
// itself are left out although their records are the latest. Puzzle stays a candidate with an
// unknown environment.
TEST_F(SharedSignInTest, TriesTheNewestStandardAccountOfAnotherAppFirst) {
  Recorded(Apps::kMahjong, "older", kEarlier);
  Recorded(Apps::kPuzzle, "newer", kLater, "");
  Recorded(Apps::kWords, "guest_L", kLatest);
  Recorded(Apps::kStranger, "stranger", kLatest);
  TheDevice().OwnStore().Write(kUidKey, "self");
  TheDevice().OwnStore().Write(kTimeKey, kLatest);
  // The same bundle id in upper case: recognising this app must not depend on letter case, or it
  // would ask itself for a token.
  TheDevice().AddSisterApp({.bundleId = QString(Apps::kSelf).toUpper(), .name = "This app once more"});
  Recorded(QString(Apps::kSelf).toUpper(), "self", kLatest);

  // False, because neither candidate is signed in and so no token was obtained.
  EXPECT_FALSE(app.Await(SharedSignIn::AttemptSharedSignInTask({})));
  EXPECT_THAT(Asked("requestAuthToken"), ElementsAre(Apps::kPuzzle, Apps::kMahjong));
  EXPECT_THAT(Lines("possible targets"), ElementsAre(HasText("found 2 possible targets to sign in with: "
                                                             "SharedSignInAccount: com.tembrix.keltrumpuzzle/newer "
                                                             "(03/02/2026 09:00:00),SharedSignInAccount: ")));
  EXPECT_THAT(Lines("token: "), ElementsAre(HasText("SharedSignIn: failed to retrieve com.tembrix.keltrumpuzzle "
                                                    "token: not signed in"),
                                            HasText("failed to retrieve com.tembrix.keltrummahjong token")));
  EXPECT_FALSE(SharedSignIn::IsSharedSignInAttemptInProgress());
}

TEST_F(SharedSignInTest, RecordsOfAnotherEnvironmentOrWithoutATimeAreNoCandidates) {
  // Each record fails for one reason: an empty time, an environment other than this app's, and a
  // time that cannot be parsed. They are dropped before any service is bound.
  Recorded(Apps::kMahjong, "untimed", "");
  Recorded(Apps::kPuzzle, "staging", kLater, "STAGE");
  Recorded(Apps::kWords, "garbled", "yesterday");
  EXPECT_FALSE(app.Await(SharedSignIn::AttemptSharedSignInTask({})));
  EXPECT_THAT(Asked("bindService"), IsEmpty());
  EXPECT_THAT(Lines("no other target accounts"),
              ElementsAre(HasText("SharedSignIn: no other target accounts found to sign in with")));
}

TEST_F(SharedSignInTest, ACandidateThatCannotBeReachedGivesWayToTheNext) {
  // Tried from newest to oldest, each candidate fails in its own way: the first cannot be bound,
  // the second binds but never calls back, the third answers without an account.
  Recorded(Apps::kMahjong, "unbound", kLatest).service.binding = Binding::NotBound;
  Recorded(Apps::kPuzzle, "silent", kLater).service.binding = Binding::NeverCallsBack;
  Recorded(Apps::kWords, "signedout", kEarlier);

  const double start = Time::Now(TimeBase::Real);
  const Task<bool> attempt = SharedSignIn::AttemptSharedSignInTask({});
  // The flag is set as soon as the call returns, before the attempt is awaited, and is cleared
  // even when all candidates fail.
  EXPECT_TRUE(SharedSignIn::IsSharedSignInAttemptInProgress());
  EXPECT_FALSE(app.Await(attempt));
  // The time goes into the silent candidate, which is given up after 5 seconds; the other two fail
  // almost at once.
  EXPECT_NEAR(Time::Now(TimeBase::Real) - start, 5, 0.2);
  EXPECT_FALSE(SharedSignIn::IsSharedSignInAttemptInProgress());
  EXPECT_THAT(Asked("bindService"), ElementsAre(Apps::kMahjong, Apps::kPuzzle, Apps::kWords));
  EXPECT_THAT(app.ConsoleLines(Console::Level::Error),
              ElementsAre(HasText("failed to sign in to unbound from com.tembrix.keltrummahjong: connection is not "
                                  "bound to any service"),
                          HasText("failed to sign in to silent from com.tembrix.keltrumpuzzle: timed out or canceled"),
                          HasText("failed to retrieve com.tembrix.keltrumwords token: not signed in")));
  for (const auto* bundleId : {Apps::kMahjong, Apps::kPuzzle, Apps::kWords}) {
    // Each binding has to be released again, also after a refusal or a timeout.
    EXPECT_EQ(TheDevice().Sister(bundleId)->OpenBindings(), 0) << bundleId;
  }
}

TEST_F(SharedSignInTest, AGuestIdentityClearsThisAppsRecord) {
  TheDevice().OwnStore().Write(kUidKey, "former");
  TheDevice().OwnStore().Write(kTimeKey, kEarlier);
  // Initialize comes before the identity is raised, since clearing the record is a reaction to
  // that event.
  SharedSignIn::Initialize();
  Auth::IdentityChanged().Raise(Auth::User());
  EXPECT_FALSE(TheDevice().OwnStore().Has(kUidKey));
  EXPECT_FALSE(TheDevice().OwnStore().Has(kTimeKey));
  EXPECT_THAT(Lines("clearing shared sign in tracking"), SizeIs(1));
}

TEST_F(SharedSignInTest, SignsTheOtherAppsOutOfEveryAccountButTheOneToKeep) {
  Recorded(Apps::kMahjong, "kept", kEarlier);
  Recorded(Apps::kPuzzle, "other", kLater);
  // This app has a record but no account, so it is asked to sign out and reports that there was
  // nothing to do.
  Recorded(Apps::kWords, "stale", kLater);
  accounts.Of(Apps::kMahjong).uid = "kept";
  accounts.Of(Apps::kPuzzle).uid = "other";
  TheDevice().OwnStore().Write(kUidKey, "self");
  TheDevice().OwnStore().Write(kTimeKey, kLatest);

  app.Await(SharedSignIn::SignOutOtherAccountsAsync("kept"));
  // The order of the sign-outs is left open. Mahjong is not asked because its uid is the one to
  // keep, and this app's own record does not make it a target.
  EXPECT_THAT(Asked("signOut"), UnorderedElementsAre(Apps::kPuzzle, Apps::kWords));
  EXPECT_FALSE(TheDevice().Sister(Apps::kPuzzle)->IsSignedIn());
  // Signing out also removes the other app's record, so it is no longer a candidate for a shared
  // sign-in.
  EXPECT_FALSE(TheDevice().Sister(Apps::kPuzzle)->Store().Has(kUidKey));
  EXPECT_TRUE(TheDevice().Sister(Apps::kMahjong)->IsSignedIn());
  EXPECT_THAT(Lines("SharedSignIn: "), IsSupersetOf({HasText("successfully signed out of com.tembrix.keltrumpuzzle "
                                                             "(standard) other"),
                                                     HasText("com.tembrix.keltrumwords: not signed in, nothing to do"),
                                                     HasText("successfully signed out of other accounts after shared "
                                                             "sign in")}));
}

TEST_F(SharedSignInTest, WithoutAUidToKeepEveryOtherAppIsAskedAndEachFailureIsNamed) {
  Recorded(Apps::kMahjong, "first", kEarlier);
  Recorded(Apps::kPuzzle, "second", kLater).service.binding = Binding::NotBound;
  accounts.Of(Apps::kMahjong).uid = "first";

  // An empty uid matches no record, so no app is spared. One app that cannot be bound does not
  // stop the sign-out of the other.
  app.Await(SharedSignIn::SignOutOtherAccountsAsync(""));
  EXPECT_FALSE(TheDevice().Sister(Apps::kMahjong)->IsSignedIn());
  EXPECT_THAT(Lines("SharedSignIn: "),
              IsSupersetOf({HasText("com.tembrix.keltrummahjong sign out of first successful"),
                            HasText("failed to sign out of one or more other accounts after shared sign in: "
                                    "connection is not bound to any service")}));
  // The closing success line must not appear when even one sign-out failed.
  EXPECT_THAT(Lines("after shared sign in"), Not(Contains(HasText("successfully signed out of other accounts"))));
}

TEST_F(SharedSignInTest, FocusAttemptsAreOnlyForAReadyGuest) {
  SharedSignIn::EnableAttemptOnAppFocus(true);
  // Repeating the current setting logs nothing, so three calls leave two lines.
  SharedSignIn::EnableAttemptOnAppFocus(true);
  SharedSignIn::EnableAttemptOnAppFocus(false);
  EXPECT_THAT(Lines("focus events"), ElementsAre(HasText("shared sign in focus events enabled"),
                                                 HasText("shared sign in focus events disabled")));
  SharedSignIn::EnableAttemptOnAppFocus(true);
  EXPECT_TRUE(SharedSignIn::ShouldAttemptOnAppFocus());
  // The switch alone is not enough: the second question also depends on the state of the user.
  EXPECT_FALSE(SharedSignIn::WillAttemptSharedSignInOnFocus());
}

}  // namespace
