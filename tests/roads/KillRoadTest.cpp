// Roads of the whole app killed at seeded moments, as a phone's system ends an app: the next start on the profile
// works, as the same player, with the balance that the server holds, and what the profile kept is whole or absent.
// The server runs in a process of its own and lives on across the kills.
//
// Each road first runs once to its end, which tells how many frames it takes, and then once for each moment, chosen
// at random in that span. KELTRUM_KILL_MOMENTS sets how many moments each road gets (2 unless set) and
// KELTRUM_KILL_SEED the seed (1 unless set); the output names each moment, so that one can be run again.
#include <QCryptographicHash>
#include <QDirIterator>

#include <random>

#include "accounts/Typing.h"
#include "backend/auth/IProxyUser.h"
#include "backend/startup/BackendManager.h"
#include "engagement/receptacles/StreakTokenRewardReceptacle.h"
#include "framework/helpers/Formatting.h"
#include "framework/scenes/SceneChecker.h"
#include "game/GameDriver.h"
#include "game/lifecycle/PlatformGameManager.h"
#include "game/rewards/PointsAnimation.h"
#include "local/server/Ledger.h"
#include "local/server/ServerHarness.h"
#include "local/server/ServerProgram.h"
#include "local/server/SqliteDatabase.h"
#include "roads/CashOutPlatformRoad.h"
#include "roads/CentreSteps.h"
#include "roads/LightningRoadSteps.h"
#include "roads/RoadChecks.h"
#include "roads/StreakWindowSteps.h"
#include "support/OtherProcess.h"
#include "support/RealTime.h"

namespace {

using RoadChecks::IsPlaying;
using RoadChecks::TextOf;

constexpr auto kPassword = "Sturdy#Pass1";
constexpr int kDefaultMoments = 2;
constexpr int kDefaultSeed = 1;
/// The longest a kill waits after its frame: about one frame of real time.
constexpr int kLongestDelayMicroseconds = 20'000;

int FromEnvironment(const char* name, int fallback) {
  bool ok = false;
  const int value = qEnvironmentVariableIntValue(name, &ok);
  return ok && value > 0 ? value : fallback;
}

bool IsPresenting() {
  return PointsAnimation::IsCreated() && PointsAnimation::Instance()->IsBusyPlayingAnimation();
}

/// What a road is given: where the server is, and a number of its own for the accounts it makes.
struct Trip {
  Driver::Options options;
  int number = 0;

  QString Email(const char* name) const { return QString("%1.%2@keltrum.example").arg(name).arg(number); }
};

/// The points display after a game, to its end, and past the question whether the game is fun.
void WatchTheRewards(GameDriver& game) {
  ASSERT_TRUE(game.WaitUntil(IsPresenting, 10)) << "the display began";
  ASSERT_TRUE(game.WaitUntil([] { return !IsPresenting(); }, 20));
  if (game.WaitUntil([&] { return game.Shown("Not now"); }, 1)) game.Tap("Not now");
  game.Advance(0.5);
}

/// A new player: straight into the game, a few moves, a win, its rewards, and the next game.
int FirstRunAndAGame(const Trip& trip) {
  GameDriver game(trip.options);
  game.Enter();
  for (int turn = 0; turn < 12; ++turn)
    game.FollowHint(turn % 2 == 0 ? GameDriver::Style::Tap : GameDriver::Style::Drag);
  game.WinAtOnce();
  WatchTheRewards(game);
  game.Tap("Keep playing");
  EXPECT_TRUE(game.WaitUntil(IsPlaying, 10));
  return game.Frames();
}

/// A returning player: a game from the dashboard, won, another, lost, and back to the dashboard.
int RewardsAfterGames(const Trip& trip) {
  GameDriver game(trip.options);
  game.Start();
  game.PlayFromDashboard();
  game.WinAtOnce();
  WatchTheRewards(game);
  game.Tap("Keep playing");
  EXPECT_TRUE(game.WaitUntil(IsPlaying, 10));
  game.LoseAtOnce();
  WatchTheRewards(game);
  game.Tap("Back to dashboard");
  EXPECT_TRUE(game.WaitUntil([&] { return Driver::HasArrived() && game.Shown("Play"); }, 10));
  return game.Frames();
}

void WaitForStep(Driver& app, const QString& step) {
  ASSERT_TRUE(app.WaitUntil([&] { return app.Shown(step) && !app.Shown("Sign-In Busy"); }))
      << step.toStdString() << " is not shown";
  app.Advance(0.5);
}

/// From the dashboard's sign-in card through the e-mail and password steps; back on the dashboard as that account.
void SignInByEmail(Driver& app, const QString& email) {
  ASSERT_TRUE(app.WaitUntil([&] { return app.Shown("Sign In Button"); }, 60)) << "no sign-in card";
  app.Tap("Sign In Button");
  WaitForStep(app, "Provider Step");
  app.Tap("Email Button");
  WaitForStep(app, "Email Step");
  Fill(app, "Email Field", email);
  app.PressKey(Qt::Key_Return);
  WaitForStep(app, "Password Step");
  Fill(app, "Password Field", kPassword);
  app.PressKey(Qt::Key_Return);
  ASSERT_TRUE(app.WaitUntil(
      [] {
        return Auth::User().IsStandardAccount() && UIController::Instance() &&
               UIController::Instance()->IsViewingDashboard();
      },
      30));
  EXPECT_EQ(Auth::User().Email(), email);
}

/// A returning guest signs up by e-mail and redeems a promo code from the account view.
int SignUpWithACode(const Trip& trip) {
  AccountApp player(trip.options);
  Driver& app = player.app;
  player.Start();
  SignInByEmail(app, trip.Email("nell"));
  player.OpenAccount();
  player.ScrollTo("Promo Code Button");
  app.Tap("Promo Code Button");
  EXPECT_TRUE(app.WaitUntil([&] { return app.Shown("Promo Code Field"); }));
  Fill(app, "Promo Code Field", "WELCOME100");
  app.Tap("Promo Code Submit");
  player.Answer("Your code was redeemed successfully.", "Okay");
  return app.Frames();
}

/// A returning guest signs in to an account made on another phone.
int SignIn(const Trip& trip) {
  Driver app(trip.options);
  app.Start();
  ServerHarness elsewhere;
  elsewhere.UseServerAt(trip.options.server);
  const auto account = elsewhere.NewStandard(trip.Email("ada"), kPassword);
  elsewhere.PlayGames(account, 2);
  SignInByEmail(app, trip.Email("ada"));
  return app.Frames();
}

/// A returning player takes the gift that the notification centre's page offers.
int Gift(const Trip& trip) {
  Driver::Options options = trip.options;
  options.draws = true;
  GameDriver app(options);
  app.Start();
  for (int popup = 1; popup <= 2; ++popup) {
    EXPECT_TRUE(WaitInRealTime(app, CentreSteps::ShowsItsPage)) << "popup " << popup;
    app.Advance(0.5);
    app.Tap("Notification Centre Popup Close");
    EXPECT_TRUE(app.WaitUntil([] { return !CentreSteps::Centre().IsNotificationCenterVisible(); }, 5));
  }
  app.Tap("Notification Centre Button");
  EXPECT_TRUE(WaitInRealTime(app, CentreSteps::ShowsItsPage));
  app.Advance(1);
  int frames = 0;
  EXPECT_TRUE(WaitInRealTime(app, [&] { return ++frames > 150; }));
  const std::vector<QPointF> buttons = CentreSteps::ButtonsOn(app.Screenshot(), CentreSteps::kOfferButton);
  EXPECT_EQ(buttons.size(), 2u);
  if (buttons.size() < 2) return app.Frames();
  app.Tap(buttons[1]);
  EXPECT_TRUE(app.WaitUntil([&] { return app.Shown("+500") != nullptr; }, 10));
  EXPECT_TRUE(app.WaitUntil([&] { return !app.Shown("Points Gift Window"); }, 20));
  return app.Frames();
}

/// A new player's two won games finish a quest, whose reward is claimed in the streak window.
int QuestClaim(const Trip& trip) {
  using namespace StreakWindowSteps;
  GameDriver game(trip.options);
  game.Begin({.seed = 1});
  for (int won = 0; won < 2; ++won) {
    if (won > 0) {
      EXPECT_TRUE(game.WaitUntil([&] { return game.Shown("Keep playing"); }, 30));
      game.Advance(1);
      game.Tap("Keep playing");
      EXPECT_TRUE(game.WaitUntil(IsPlaying, 10));
    }
    game.WinAtOnce();
    if (won == 0 && game.WaitUntil([&] { return game.Shown("Not now"); }, 30)) {
      game.Advance(0.5);
      game.Tap("Not now");
    }
  }
  EXPECT_TRUE(game.WaitUntil([&] { return IsWindowReady(game); }, 30)) << "the quest pop-up opened the window";
  game.Advance(1.5);
  TapQuest(game, "finish-2");
  auto* tokens = Find::OfType<StreakTokenRewardReceptacle>();
  EXPECT_TRUE(tokens && game.WaitUntil([&] { return tokens->PendingRewardCount() == 0; }, 20));
  game.Advance(1);
  Close(game);
  return game.Frames();
}

/// A guest with the minimum signs up and cashes out to the payout platform, through country and mailed code.
int PlatformCashOut(const Trip& trip) {
  CashOutPlatformRoad player(trip.options);
  Driver& app = player.app;
  player.Start();
  SignInByEmail(app, trip.Email("tess"));
  player.PlayGames(CashOutPlatformRoad::kGamesToTheMinimum);
  player.OpenCashOut();
  player.ToEmailStep();
  player.TypePayoutAddress();
  player.SubmitAndConfirm();
  EXPECT_TRUE(app.WaitUntil([&] { return app.Shown("Country Panel") && !app.Shown("Country Busy"); }));
  app.Advance(0.5);
  player.ChooseCountry();
  EXPECT_TRUE(app.WaitUntil([&] { return app.Shown("Verify Cash Out Email"); }, 10));
  app.Advance(0.5);
  player.EnterTheMailedCode();
  EXPECT_TRUE(app.WaitUntil([&] { return player.Screen() == "Processing Panel"; }, 20));
  return app.Frames();
}

/// A player with the minimum cashes out to a Lightning wallet on the phone, which claims the payout.
int LightningCashOut(const Trip& trip) {
  CashOutPlatformRoad player(trip.options);
  Driver& app = player.app;
  LightningRoadSteps lightning(app);
  player.Start();
  SignInByEmail(app, trip.Email("lin"));
  player.PlayGames(CashOutPlatformRoad::kGamesToTheMinimum);
  app.Await(CloudFunctions::CallHttpsFunctionAsync("zorvosdk-submitCountry",
                                                   std::make_shared<Json>(Json{{"countryCode", "AR"}})));
  LightningRoadSteps::Wallet(LightningRoadSteps::kVoltpurse).SetInstalled(true);
  player.OpenCashOut();
  lightning.ToWalletList();
  lightning.CashOutTo(LightningRoadSteps::kVoltpurseRow);
  lightning.WaitForWallet();
  lightning.ClaimInTheWallet();
  app.Tap("Wallet Back To App");
  EXPECT_TRUE(app.WaitUntil([&] { return app.Shown("Complete Panel"); }, 20)) << "the server has paid it";
  return app.Frames();
}

/// A returning player starts, plays a game and closes the app; the check of the next start is the restart.
int Restart(const Trip& trip) {
  GameDriver game(trip.options);
  game.Start();
  game.PlayFromDashboard();
  game.LoseAtOnce();
  WatchTheRewards(game);
  game.Tap("Back to dashboard");
  EXPECT_TRUE(game.WaitUntil([&] { return Driver::HasArrived() && game.Shown("Play"); }, 10));
  game.Quit();
  return game.Frames();
}

struct Road {
  const char* name;
  int (*walk)(const Trip&);
  /// Whether a first run on the profile comes before the road, uninterrupted.
  bool isForAReturningPlayer = true;
  /// The server's settings. A new player's first messages would pop up over every dashboard.
  Json settings = {{"messages", {{"firstMessages", false}}}};
};

void PrintTo(const Road& road, std::ostream* out) {
  *out << road.name;
}

/// The uid of the sign-in that the profile keeps; empty without one.
QString KeptUid(const QString& profile) {
  QFile file(QDir(profile).filePath("backend/session.json"));
  if (!file.open(QIODevice::ReadOnly)) return {};
  const Json session = Json::parse(file.readAll().toStdString(), nullptr, /*allow_exceptions=*/false);
  return session.is_object() ? session.value("uid", QString()) : QString();
}

/// Each JSON file of the profile parses, each finished line of the journal is a whole entry, and each cached file
/// named by its SHA-256 holds what that names. The kill may have cut the journal's last write short, which leaves an
/// unfinished line that counts as never written.
void ExpectWholeFiles(const QString& profile) {
  for (QDirIterator files(profile, {"*.json"}, QDir::Files, QDirIterator::Subdirectories); files.hasNext();) {
    const QString path = files.next();
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    EXPECT_FALSE(Json::parse(file.readAll().toStdString(), nullptr, false).is_discarded()) << path.toStdString();
  }
  QFile journal(QDir(profile).filePath("journal.jsonl"));
  if (journal.open(QIODevice::ReadOnly)) {
    QByteArray text = journal.readAll();
    text.truncate(text.lastIndexOf('\n') + 1);
    for (const QByteArray& line : text.split('\n')) {
      if (!line.isEmpty())
        EXPECT_FALSE(Json::parse(line.toStdString(), nullptr, false).is_discarded()) << line.toStdString();
    }
  }
  static const QRegularExpression kHashName("^[0-9A-Fa-f]{64}$");
  for (QDirIterator files(QDir(profile).filePath("__cache"), QDir::Files, QDirIterator::Subdirectories);
       files.hasNext();) {
    const QFileInfo info(files.next());
    if (!kHashName.match(info.completeBaseName()).hasMatch()) continue;
    QFile file(info.filePath());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256).toHex(),
              info.completeBaseName().toLower().toLatin1())
        << info.filePath().toStdString();
  }
}

/// In the game, through its back button and the question whether to leave it.
void LeaveTheGame(Driver& app) {
  app.Tap("Back");
  app.Tap("Leave Game");
  ASSERT_TRUE(app.WaitUntil([&] { return Driver::HasArrived() && SceneChecker::IsInDashboard(); }, 20));
}

/// The next start: the player that the profile kept, on a dashboard that shows the server's balance.
void ExpectTheNextStartToWork(const QString& profile, const QUrl& server, const QString& serverFolder) {
  const QString keptUid = KeptUid(profile);
  EXPECT_TRUE(InOtherProcess([&] {
    Driver app({.profile = profile, .server = server});
    app.Start();
    ASSERT_TRUE(app.WaitUntil([] { return BackendManager::IsReady(); }, 60));
    const QString uid = app.Await(Auth::User().GetUidAsync());
    ASSERT_FALSE(uid.isEmpty());
    if (!keptUid.isEmpty()) EXPECT_EQ(uid, keptUid) << "the same player";
    if (SceneChecker::IsInGameScene()) LeaveTheGame(app);
    SqliteDatabase database(QDir(serverFolder).filePath("server.sqlite3"));
    const Ledger ledger(database);
    const QString balance = Formatting::FormatZorvoPoints(static_cast<int>(ledger.BalanceOf(uid)));
    EXPECT_TRUE(app.WaitUntil([&] { return TextOf("Balance") == balance; }, 30))
        << "shows " << TextOf("Balance").toStdString() << ", the server holds " << balance.toStdString();
    EXPECT_TRUE(ledger.IsBalanced(uid));
  }));
}

struct KilledRoad : testing::TestWithParam<Road> {
  /// The folder, with the road's settings written into it for the server to start with.
  static QString WithSettings(const QTemporaryDir& folder, const Json& settings) {
    EXPECT_TRUE(folder.isValid());
    QFile file(folder.filePath("settings.json"));
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray::fromStdString(settings.dump()));
    return folder.path();
  }

  /// A profile for the road, with a first run behind it when the road asks for one.
  QString NewProfile(int number) {
    const QString profile = profiles.filePath(QString::number(number));
    if (GetParam().isForAReturningPlayer) {
      EXPECT_TRUE(InOtherProcess([&] {
        GameDriver first({.profile = profile, .server = server.Url()});
        first.Start();
        EXPECT_TRUE(SceneChecker::IsInGameScene());
      }));
    }
    return profile;
  }

  Trip TripOn(const QString& profile, int number) const {
    return {.options = {.profile = profile, .server = server.Url()}, .number = number};
  }

  QTemporaryDir serverData;
  QTemporaryDir profiles;
  // Started with the test and running on across its kills.
  ServerProgram server{WithSettings(serverData, GetParam().settings)};
};

TEST_P(KilledRoad, StartsAgainAsTheSamePlayerWithTheServersBalanceAndWholeFiles) {
  const Road& road = GetParam();
  const int moments = FromEnvironment("KELTRUM_KILL_MOMENTS", kDefaultMoments);
  const int seed = FromEnvironment("KELTRUM_KILL_SEED", kDefaultSeed);

  const QString whole = NewProfile(0);
  const QString framesFile = profiles.filePath("frames");
  ASSERT_TRUE(InOtherProcess([&] {
    const int frames = road.walk(TripOn(whole, 0));
    QFile file(framesFile);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray::number(frames));
  })) << "the road does not reach its end without a kill";
  QFile framesRead(framesFile);
  ASSERT_TRUE(framesRead.open(QIODevice::ReadOnly));
  const int frames = framesRead.readAll().toInt();
  ASSERT_GT(frames, 0);

  std::seed_seq seeds{seed, static_cast<int>(qHash(QByteArray(road.name)) & 0xffff)};
  std::mt19937 random(seeds);
  std::uniform_int_distribution<int> frameOf(1, frames);
  std::uniform_int_distribution<int> delayOf(0, kLongestDelayMicroseconds);
  int killed = 0;
  for (int moment = 1; moment <= moments; ++moment) {
    const Driver::KillMoment at{.frame = frameOf(random), .microseconds = delayOf(random)};
    SCOPED_TRACE(testing::Message() << road.name << " killed at frame " << at.frame << " of " << frames << " and "
                                    << at.microseconds << " us (seed " << seed << ", moment " << moment << ")");
    const QString profile = NewProfile(moment);
    Trip trip = TripOn(profile, moment);
    trip.options.killedAt = at;
    const int status = WaitStatusOfOtherProcess([&] { road.walk(trip); });
    const bool wasKilled = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    killed += wasKilled;
    // A road that took fewer frames this time ends before its moment, which is no failure of the app.
    EXPECT_TRUE(wasKilled || (WIFEXITED(status) && WEXITSTATUS(status) == EXIT_SUCCESS)) << "status " << status;
    ExpectWholeFiles(profile);
    ExpectTheNextStartToWork(profile, server.Url(), serverData.path());
    std::printf("%s: moment %d at frame %d of %d + %d us: %s\n", road.name, moment, at.frame, frames, at.microseconds,
                wasKilled ? "killed" : "ended first");
  }
  std::printf("%s: %d of %d moments killed the app\n", road.name, killed, moments);
}

INSTANTIATE_TEST_SUITE_P(Roads, KilledRoad,
                         testing::Values(Road{"FirstRunAndAGame", FirstRunAndAGame, false},
                                         Road{"RewardsAfterGames", RewardsAfterGames},
                                         Road{"SignUpWithACode", SignUpWithACode}, Road{"SignIn", SignIn},
                                         Road{"Gift", Gift, true, CentreSteps::kFirstMessages},
                                         Road{"QuestClaim", QuestClaim, false},
                                         Road{"PlatformCashOut", PlatformCashOut},
                                         Road{"LightningCashOut", LightningCashOut}, Road{"Restart", Restart}),
                         [](const auto& road) { return std::string(road.param.name); });

}  // namespace
