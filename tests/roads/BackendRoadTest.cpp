/*
 * Takes the app through start-up, sign-in and the server's reward and cash-out answers, including
 * answers that are late, malformed, refused or never come. Faults are set on the simulated
 * services or written into the server's settings before the step that should meet them. In the
 * tests on late answers the order is essential: the request leaves as the guest, the account
 * changes, and only then does the held answer arrive. Tests with a restart run the first app in
 * another process and carry the state over in the profile directory.
 */
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "backend/auth/IProxyUser.h"
#include "backend/remote_config/RemoteConfig.h"
#include "backend/startup/BackendManager.h"
#include "data/user_data/UserDataManager.h"
#include "engine/core/PendingIo.h"
#include "game/GameDriver.h"
#include "game/lifecycle/PlatformGameManager.h"
#include "local/backend/LocalFunctions.h"
#include "local/backend/LocalRemoteConfig.h"
#include "local/server/ServerProgram.h"
#include "support/Matchers.h"
#include "support/SimulatedDeviceSupport.h"

using namespace testing;

namespace {

// An upper limit for waits during start-up, not a fixed delay: a wait ends as soon as its
// condition holds.
constexpr double kStartUpSeconds = 60;

bool BackendIsReady() {
  return BackendManager::IsReady();
}

// Reaches the controls of the simulated functions service, such as latency and garbled answers.
// The cast to a reference throws if another implementation is installed.
LocalFunctions& Functions() {
  return dynamic_cast<LocalFunctions&>(FunctionsService::Get());
}

QString Uid(Driver& app) {
  return app.Await(Auth::User().GetUidAsync());
}

// Returns -1 when no configuration came, so a failed fetch cannot pass for the balance of 0 that a
// new guest has.
int Balance(Driver& app) {
  const auto config = app.Await(UserDataManager::Instance()->GetUserRewardConfig(true));
  return config ? config->ZorvoPoints() : -1;
}

/// Plays the seeded deal to its end as a player would, and waits for the server's answer to the report.
std::shared_ptr<LevelCompletedResult> WinAGame(GameDriver& game) {
  std::shared_ptr<LevelCompletedResult> result;
  // Subscribed before the first move, so the server's answer to the report cannot slip by unseen.
  UserDataManager::OnLevelComplete.Subscribe(Owner::App(), [&](auto completed) { result = completed; });
  // The limit of 500 turns keeps a deal that never ends from hanging the test. The wait after the
  // loop then fails and the result stays null, which the caller asserts on.
  for (int turn = 0; turn < 500 && PlatformGameManager::GameStatus() == PlatformGameState::Playing; ++turn) {
    // Once the game offers to finish by itself, one tap plays out the rest; until then each turn
    // follows one hint.
    if (game.Shown("Finish for me")) {
      game.Tap("Finish for me");
      game.Settle();
      continue;
    }
    game.FollowHint(GameDriver::Style::Tap);
  }
  EXPECT_TRUE(game.WaitUntil([&] { return result != nullptr; }));
  return result;
}

void WriteText(const QString& path, const QString& text) {
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(text.toUtf8());
}

QString ReadText(const QString& path) {
  QFile file(path);
  // A file that cannot be opened reads as empty text. Splitting that gives one part instead of
  // two, so the size check on the first run's record catches it.
  return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

/// A new guest wins a game and earns its points; the next run is the same guest with the same balance.
void ExpectTheGuestToKeepItsPoints(const QString& profile, const QUrl& server) {
  ASSERT_TRUE(InOtherProcess([&] {
    GameDriver game({.profile = profile, .server = server});
    game.Begin({.seed = 1});
    ASSERT_TRUE(game.WaitUntil(BackendIsReady, kStartUpSeconds));
    const QString guest = Uid(game);
    EXPECT_TRUE(Auth::User().IsLimitedAccount());
    EXPECT_TRUE(guest.endsWith("_L"));
    EXPECT_EQ(Balance(game), 0);

    const auto result = WinAGame(game);
    ASSERT_TRUE(result);
    EXPECT_GT(result->PointsAwarded(), 0);
    // The balance was 0 before this one game, so the new total must equal the award exactly.
    EXPECT_EQ(result->RewardConfig()->ZorvoPoints(), result->PointsAwarded());
    // Shared pointers compare by address, so the cache must hold the very object that came with
    // the result, not an equal copy.
    EXPECT_EQ(UserDataManager::Instance()->GetUserRewardConfigCachedValue(), result->RewardConfig());
    // Uid and award are stored with a space between them, and the second run splits at that space
    // to get both back.
    WriteText(profile + "/first-run.txt", guest + " " + QString::number(result->PointsAwarded()));
  }));
  const QStringList firstRun = ReadText(profile + "/first-run.txt").split(' ');
  ASSERT_EQ(firstRun.size(), 2);

  Driver app({.profile = profile, .server = server});
  app.Start();
  ASSERT_TRUE(app.WaitUntil(BackendIsReady, kStartUpSeconds));
  EXPECT_EQ(Uid(app), firstRun[0]);
  EXPECT_EQ(Balance(app), firstRun[1].toInt());
}

TEST(BackendRoad, ANewGuestEarnsPointsAndIsTheSameGuestWithThemAfterARestart) {
  const QTemporaryDir profile;
  // An empty URL leaves the server inside the app, with its data in the profile's "server"
  // directory. The next test expects that directory to be absent.
  ExpectTheGuestToKeepItsPoints(profile.path(), {});
}

TEST(BackendRoad, TheSameHoldsWithTheServerInAProcessOfItsOwn) {
  const QTemporaryDir profile;
  const QTemporaryDir data;
  // Lives until the end of the test, so both runs of the app talk to the same server process,
  // whose data lies outside the profile.
  const ServerProgram program(data.filePath("server"));
  ExpectTheGuestToKeepItsPoints(profile.path(), program.Url());
  EXPECT_FALSE(QDir(profile.filePath("server")).exists()) << "no server ran inside the app";
}

TEST(BackendRoad, OnAFirstRunTheBackendWaitsForTheTermsWindow) {
  Driver app({.hasAgreedToTerms = false});
  app.Boot();
  // The backend gets as far as this state and stays there until the terms are accepted. Five more
  // seconds do not make it ready, but the tap does.
  ASSERT_TRUE(app.WaitUntil(
      [] { return BackendManager::CurrentState() == BackendManager::InitState::InitRemoteConfig; }, kStartUpSeconds));
  ASSERT_TRUE(app.WaitUntil([&] { return app.Shown("I Agree"); }));
  app.Advance(5);
  EXPECT_FALSE(BackendIsReady());
  app.Screenshot("terms-window");
  app.Tap("I Agree");
  EXPECT_TRUE(app.WaitUntil(BackendIsReady));
  EXPECT_FALSE(app.Shown("I Agree"));
}

TEST(BackendRoad, AnAnswerThatArrivesAfterTheAccountChangedIsDropped) {
  Driver app;
  app.Start();
  ASSERT_TRUE(app.WaitUntil(BackendIsReady, kStartUpSeconds));
  UserDataManager* userData = UserDataManager::Instance();
  ASSERT_TRUE(app.Await(userData->GetUserRewardConfig(true)));
  std::vector<std::shared_ptr<UserRewardConfig>> updates;
  UserDataManager::UserRewardConfigUpdated.Subscribe(Owner::App(), [&](auto config) { updates.push_back(config); });

  // The guest's request leaves, and its answer is held back while the player signs in to a standard account.
  Functions().Link().SetLatency(8);
  // The task is kept instead of awaited, so the account can change while the request is under way.
  const Task<> update = userData->UpdateUserRewardConfig(true);
  app.StepBy(0.5);
  ASSERT_TRUE(app.WaitUntil([] { return !PendingIo::Any(); })) << "the server has answered, and the answer waits";
  // Speeds up the calls that follow. The guest's answer keeps the eight seconds it was given, as
  // the check that the update is unfinished confirms after the sign-in.
  Functions().Link().SetLatency(0);
  const Task<Auth::IProxyUser*> signIn =
      Auth::User().CreateUserWithEmailAndPasswordAsync("player@keltrum.example", "A long passphrase 1");
  app.Await(signIn);
  EXPECT_TRUE(Auth::User().IsStandardAccount());
  EXPECT_FALSE(update.IsFinished());

  app.Await(update);
  EXPECT_THAT(app.ConsoleLines(Console::Level::Error), Contains(HasText("UpdateUserRewardConfig() => user mismatch")));
  ASSERT_FALSE(updates.empty());
  // The screens of the new account fetch its own configuration; the guest's answer is never what they get.
  for (const auto& answer : updates) EXPECT_TRUE(!answer || answer->IsForCurrentUser());
  // An empty cache is as good as one that belongs to the new player; only a configuration of
  // another user would be wrong.
  const auto cached = userData->GetUserRewardConfigCachedValue();
  EXPECT_TRUE(!cached || cached->IsForCurrentUser());
  const auto config = app.Await(userData->GetUserRewardConfig(true));
  ASSERT_TRUE(config);
  EXPECT_TRUE(config->IsForCurrentUser());
}

TEST(BackendRoad, ACashOutConfigurationThatArrivesAfterTheAccountChangedIsDropped) {
  Driver app;
  app.Start();
  ASSERT_TRUE(app.WaitUntil(BackendIsReady, kStartUpSeconds));
  UserDataManager* userData = UserDataManager::Instance();
  ASSERT_TRUE(app.Await(userData->UpdateUserCashoutConfig())) << "the guest has a configuration of its own";

  // The guest's request leaves, and its answer is held back while the player signs in to a standard account.
  Functions().Link().SetLatency(8);
  const Task<std::shared_ptr<const UserCashoutConfig>> update = userData->UpdateUserCashoutConfig();
  app.StepBy(0.5);
  ASSERT_TRUE(app.WaitUntil([] { return !PendingIo::Any(); })) << "the server has answered, and the answer waits";
  Functions().Link().SetLatency(0);
  app.Await(Auth::User().CreateUserWithEmailAndPasswordAsync("player@keltrum.example", "A long passphrase 1"));
  ASSERT_TRUE(Auth::User().IsStandardAccount());
  // If the answer had already been delivered, it would have met the guest and not the new account,
  // and the checks below would prove nothing.
  ASSERT_FALSE(update.IsFinished());

  EXPECT_FALSE(app.Await(update)) << "the guest's answer is no answer for the new player";
  // Here the mismatch is logged as a warning and the caller gets null, while the reward
  // configuration reports it as an error.
  EXPECT_THAT(app.ConsoleLines(Console::Level::Warning),
              Contains(HasText("UpdateUserCashoutConfig() => user mismatch")));
  EXPECT_TRUE(app.Await(userData->UpdateUserCashoutConfig())) << "the new player's own fetch is kept";
}

TEST(BackendRoad, WhenTheServerCannotBeReachedAGuestIsTriedTenTimesAndThenThePlayerIsTold) {
  Driver app({.server = QUrl("http://127.0.0.1:9")});
  // Counted from before the boot, so the zero below covers the whole start-up: a failed guest
  // sign-in must not announce a user.
  int identityChanges = 0;
  Auth::IdentityChanged().Subscribe(Owner::App(), [&](Auth::IProxyUser&) { ++identityChanges; });
  app.Boot();
  ASSERT_TRUE(app.WaitUntil([&] { return app.Shown("Connection Error"); }, kStartUpSeconds));
  EXPECT_TRUE(app.Shown("Unable to connect to the server. Please check your internet connection and try again."));
  EXPECT_THAT(app.ConsoleLines(Console::Level::Warning).filter("limited account attempt"), SizeIs(10));
  app.Step(3);
  EXPECT_EQ(Auth::CurrentSubstate(), Auth::Substate::FailedException);
  EXPECT_FALSE(BackendIsReady());
  EXPECT_EQ(identityChanges, 0);
  app.Screenshot("connection-error");
  app.Tap("Okay");
  // The alert offers no way on: dismissing it asks the application to exit.
  EXPECT_TRUE(Application::RequestedExitCode().has_value());
}

TEST(BackendRoad, RemoteSettingsThatFailFiveTimesStillCountAsReadyAndTheAlertFetchesAgain) {
  Driver app;
  auto& remoteConfig = dynamic_cast<LocalRemoteConfig&>(RemoteConfigService::Get());
  // Queued before the boot, so start-up uses up all five failures. The next fetch, which the
  // alert's button starts, succeeds and turns the cheats setting from its default of false to
  // true.
  remoteConfig.Link().FailNextCalls(5);
  app.Boot();
  ASSERT_TRUE(app.WaitUntil([&] { return app.Shown("Error R10"); }, kStartUpSeconds));
  EXPECT_TRUE(app.WaitUntil(BackendIsReady));
  EXPECT_FALSE(RemoteConfig::Instance()->GameCheatsEnabled()) << "the in-app default, until a fetch succeeds";
  app.Tap("Okay");
  EXPECT_TRUE(app.WaitUntil([] { return RemoteConfig::Instance()->GameCheatsEnabled(); }));
}

// One reason the server can give for being closed, with the alert the player must see for it.
struct ClosedService {
  const char* code;
  const char* title;
  const char* message;
  /// A reason that the app does not know is named in its log.
  bool isUnknown = false;
};

// GoogleTest finds this overload through the argument's type and names the case by its code
// instead of printing its raw bytes.
void PrintTo(const ClosedService& closed, std::ostream* out) {
  *out << closed.code;
}

struct AClosedService : TestWithParam<ClosedService> {};

TEST_P(AClosedService, StopsThePlayerWithItsReasonAndOffersOnlyToQuit) {
  const QTemporaryDir profile;
  ASSERT_TRUE(QDir().mkpath(profile.filePath("server")));
  // Written before the app exists, because its own server reads the settings from this directory
  // of the profile.
  WriteText(profile.filePath("server/settings.json"),
            QString(R"({"serviceUnavailableCode": "%1"})").arg(GetParam().code));
  Driver app({.profile = profile.path()});
  app.Boot();
  ASSERT_TRUE(app.WaitUntil([&] { return app.Shown(GetParam().title); }, kStartUpSeconds));
  EXPECT_TRUE(app.Shown(GetParam().message));
  const QString unhandled = QString("Function error response code: %1 is unhandled!").arg(GetParam().code);
  // An unknown code must be logged exactly once and a known one not at all, although both stop the
  // player with an alert.
  EXPECT_EQ(app.ConsoleLines(Console::Level::Error).filter(unhandled).size(), GetParam().isUnknown ? 1 : 0);
  // The call that met it never ends, so nobody is signed in and nothing else is tried.
  app.Advance(30);
  EXPECT_EQ(Auth::CurrentSubstate(), Auth::Substate::LimitedAccountSignInSequence);
  EXPECT_THAT(app.ConsoleLines(Console::Level::Warning).filter("limited account attempt"), IsEmpty());
  app.Tap("Okay");
  EXPECT_TRUE(Application::RequestedExitCode().has_value());
}

// GoogleTest allows no spaces or punctuation in case names, so everything but word characters is
// removed from the title: "VPN Detected" becomes "VPNDetected" and "Oops!" becomes "Oops". Titles
// must stay distinct after that.
INSTANTIATE_TEST_SUITE_P(
    , AClosedService,
    Values(ClosedService{"zorvo/geofencing", "Access Error", "Unable to access services due to an error."},
           ClosedService{"zorvo/vpn", "VPN Detected",
                         "Access through VPNs is not allowed. Please disable your VPN and try again."},
           ClosedService{"zorvo/maintenance", "Oops!", "Something went wrong. Please try again later.", true}),
    [](const auto& closed) { return QString(closed.param.title).remove(QRegularExpression("\\W")).toStdString(); });

TEST(BackendRoad, AGuestTakesTheStandardAccountOfASisterAppOnTheDevice) {
  const QTemporaryDir profile;
  ASSERT_TRUE(InOtherProcess([&] {
    Driver app({.profile = profile.path()});
    app.Start();
    // Brings up the controls of the simulated device, where the sister app is installed and signed
    // in. That state is kept in the profile, so the next start finds it.
    app.PressKey(Qt::Key_F2);
    app.Tap("Keltrum Mahjong Installed");
    app.Tap("Keltrum Mahjong Sign In");
    ASSERT_TRUE(app.WaitUntil([] { return TheDevice().Sister(Apps::kMahjong)->IsSignedIn(); }));
  }));
  Driver app({.profile = profile.path()});
  app.Start();
  ASSERT_TRUE(app.WaitUntil(BackendIsReady, kStartUpSeconds));
  const QString uid = TheDevice().Sister(Apps::kMahjong)->Account()->Uid();
  EXPECT_TRUE(Auth::User().IsStandardAccount());
  EXPECT_EQ(Uid(app), uid);
  // The app also records whose sign-in it took over, in its own store on the device.
  EXPECT_EQ(TheDevice().OwnStore().Value("sharedSignInUid"), uid);
}

}  // namespace

namespace {

TEST(BackendRoad, AMalformedAnswerIsLoggedAndLeavesTheCacheAsItWas) {
  Driver app;
  app.Start();
  ASSERT_TRUE(app.WaitUntil(BackendIsReady, kStartUpSeconds));
  UserDataManager* userData = UserDataManager::Instance();
  // Valid answers are fetched first, so there is something in both caches that a malformed answer
  // could wrongly replace.
  const auto config = app.Await(userData->GetUserRewardConfig(true));
  ASSERT_TRUE(config);
  const auto cashout = app.Await(userData->UpdateUserCashoutConfig());
  ASSERT_TRUE(cashout);
  int levelResults = 0;
  UserDataManager::OnLevelComplete.Subscribe(Owner::App(), [&](auto) { ++levelResults; });
  // Drops the lines from start-up, so the errors looked for at the end can come only from the
  // three garbled answers.
  app.ClearConsole();

  Functions().GarbleNextAnswer(UserDataManager::UserRewardConfigFunc, {{"zorvoPoints", 5}});
  app.Await(userData->UpdateUserRewardConfig(true));
  Functions().GarbleNextAnswer(UserDataManager::LevelCompleteFunc, {{"pointsAwarded", "many"}});
  // Raising the win event directly sets off the level report without a game being played.
  PlatformGameManager::OnGameWin.Raise();
  ASSERT_TRUE(app.WaitUntil([&] { return !userData->IsFetchingLevelComplete(); }));
  Functions().GarbleNextAnswer(UserDataManager::CashoutConfigFunc, {{"isCashoutAvailable", "yes"}});
  EXPECT_EQ(app.Await(userData->UpdateUserCashoutConfig()), nullptr);

  // Both comparisons are by address, so they hold only if the objects fetched at the start are
  // still the cached ones.
  EXPECT_EQ(userData->GetUserRewardConfigCachedValue(), config);
  EXPECT_EQ(userData->LastUserCashoutConfig(), cashout);
  EXPECT_EQ(levelResults, 0);
  EXPECT_THAT(app.ConsoleLines(Console::Level::Error),
              IsSupersetOf({HasText("UpdateUserRewardConfig"), HasText("ReportLevelCompleted"),
                            HasText("UpdateUserCashoutConfig")}));
}

}  // namespace
