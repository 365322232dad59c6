/*
 * Runs the connection check against a fake network on the driver's simulated clock, and reads its
 * events, its console lines and the alert it shows. The fixture subscribes its two counters before
 * it creates the handler, so no result can slip past them. What a test sets on the fake network
 * between two advances is what the next check meets. The tests of the loss key and of the
 * backend's wait build their own driver, since they need a build switch or must see whether the
 * handler exists yet.
 */
#include "backend/startup/BackendUtil.h"
#include "data/config/AppSettings.h"
#include "game/lifecycle/PlatformGameManager.h"
#include "shell/network/CheckNetworkHandler.h"
#include "support/Driver.h"
#include "support/FakeNetwork.h"
#include "support/FakeTestLab.h"
#include "support/Matchers.h"

using testing::Contains;
using testing::ElementsAre;
using testing::SizeIs;

namespace {

class NetworkCheck : public testing::Test {
 protected:
  // Each test calls this itself, so that it can set the network's first answer beforehand. The
  // interval to the first check is counted from here.
  void Start() {
    app.Start(Driver::kEmptyScene);
    CheckNetworkHandler::OnConnectionFound.Subscribe(Owner::App(), [this] { ++found; });
    CheckNetworkHandler::OnConnectionLost.Subscribe(Owner::App(), [this] { ++lost; });
    CheckNetworkHandler::EnsureCreated();
  }

  bool IsConnected() const { return CheckNetworkHandler::Instance()->IsConnected(); }

  Driver app;
  FakeNetwork network;
  int found = 0;
  int lost = 0;
};

TEST_F(NetworkCheck, AnyAnswerAtAllProvesTheConnectionEveryTenSecondsAndANewStatusIsLoggedOnce) {
  network.status = 404;
  Start();
  // Making the handler sends nothing: the first request waits for a full interval.
  app.Advance(9.9);
  EXPECT_THAT(network.requests, SizeIs(0));
  // Checks at 10 and 20 seconds, then at 30 and 40.
  app.Advance(15);
  // The clock stands at 24.9 s, so two checks have met 404. The check at 30 s meets this status
  // and the one at 40 s meets 204.
  network.status = 500;
  app.Advance(10);
  network.status = 204;
  app.Advance(10);
  const QUrl page = AppSettings::NetworkCheckUrl();
  EXPECT_THAT(network.requests, ElementsAre(page, page, page, page));
  EXPECT_TRUE(IsConnected());
  // Each answered check raises the event, even though the connection was not lost in between.
  EXPECT_EQ(found, 4);
  EXPECT_EQ(lost, 0);
  // Four checks leave three lines, because the second 404 repeats the status before it.
  EXPECT_THAT(app.ConsoleLines().filter("CheckNetworkHandler: new response"),
              ElementsAre(HasText("CheckNetworkHandler: new response 404, result ProtocolError"),
                          HasText("CheckNetworkHandler: new response 500, result ProtocolError"),
                          HasText("CheckNetworkHandler: new response 204, result Success")));
}

TEST_F(NetworkCheck, ALostConnectionShowsAnAlertWhoseRetryChecksAgain) {
  Start();
  network.SetOnline(false);
  app.Advance(10.2);
  EXPECT_FALSE(IsConnected());
  EXPECT_EQ(lost, 1);
  ASSERT_TRUE(app.Shown("Network Status"));
  EXPECT_TRUE(
      app.Shown("We were unable to detect a network connection. A network connection is required to play "
                "Keltrum Solitaire."));
  EXPECT_THAT(
      app.ConsoleLines(Console::Level::Warning),
      Contains(HasText("CheckNetworkHandler: new error Cannot resolve destination host, result ConnectionError")));
  EXPECT_THAT(app.ConsoleLines(Console::Level::Error),
              Contains(HasText("No internet connection detected. Cannot resolve destination host")));

  // While lost, nothing is checked but what "Retry" asks for.
  app.Advance(30);
  EXPECT_THAT(network.requests, SizeIs(1));
  app.Tap("Retry");
  app.Advance(0.5);
  // The event is raised again although the connection was already lost, so a subscriber must bear
  // repeats.
  EXPECT_EQ(lost, 2);
  EXPECT_TRUE(app.Shown("Network Status"));

  network.SetOnline(true);
  app.Tap("Retry");
  app.Advance(0.5);
  EXPECT_TRUE(IsConnected());
  EXPECT_FALSE(app.Shown("Network Status"));
  EXPECT_GE(found, 1);
  const auto checked = network.requests.size();
  // Once a retry succeeds the regular interval runs again: one more request in the next 10.2 s.
  app.Advance(10.2);
  EXPECT_EQ(network.requests.size(), checked + 1);
}

TEST_F(NetworkCheck, InATestLoopAFailedCheckIsTriedThreeTimesMoreASecondApart) {
  const FakeTestLab lab(1);
  network.status = 0;
  network.error.clear();
  Start();
  // The tries fall at about 10, 11, 12 and 13 s. By 12.5 s three have failed, each logging the
  // retry that is to follow, and the state still reads connected. Only the fourth failure declares
  // the loss.
  app.Advance(12.5);
  EXPECT_TRUE(IsConnected());
  EXPECT_THAT(app.ConsoleLines().filter("CheckConnection(): Connection not found - 0, retry #"), SizeIs(3));
  app.Advance(1);
  EXPECT_FALSE(IsConnected());
  EXPECT_THAT(network.requests, SizeIs(4));
  EXPECT_TRUE(app.Shown("Network Status"));
  EXPECT_THAT(app.ConsoleLines(Console::Level::Error),
              Contains(HasText("No internet connection detected. unknown error: ConnectionError")));
}

// One case of the key test: the first three fields set the situation, and `fakesALoss` is the
// outcome expected.
struct LossKey {
  const char* name;
  bool isDebugBuild;
  PlatformGameState state;
  bool fakesALoss;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// `LossKey`. Without it a failure would print the struct as raw bytes.
void PrintTo(const LossKey& key, std::ostream* out) {
  *out << key.name;
}

class TheLossKey : public testing::TestWithParam<LossKey> {};

TEST_P(TheLossKey, FakesALostConnectionDuringPlayInDebugBuildsOnly) {
  Driver app({.build = {.isDebug = GetParam().isDebugBuild}});
  const FakeNetwork network;
  app.DefineScene("game", "Item { PlatformGameManager {} }");
  app.Start("game");
  int lost = 0;
  CheckNetworkHandler::OnConnectionLost.Subscribe(Owner::App(), [&] { ++lost; });
  CheckNetworkHandler::EnsureCreated();
  PlatformGameManager::SetGameStatus(GetParam().state);

  app.PressKey(Qt::Key_I);
  app.Step(2);
  EXPECT_EQ(lost, GetParam().fakesALoss ? 1 : 0);
  EXPECT_EQ(app.Shown("Network Status") != nullptr, GetParam().fakesALoss);
  EXPECT_TRUE(CheckNetworkHandler::Instance()->IsConnected()) << "only the alert is faked";
}

// The names become part of the test names, so they must be unique and hold only letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(, TheLossKey,
                         testing::Values(LossKey{"DebugPlaying", true, PlatformGameState::Playing, true},
                                         LossKey{"DebugPaused", true, PlatformGameState::Pause, false},
                                         LossKey{"ReleasePlaying", false, PlatformGameState::Playing, false}),
                         [](const auto& info) { return info.param.name; });

TEST(NetworkCheckReaders, TheBackendsWaitForTheNetworkMakesTheCheckOnItsFirstReading) {
  Driver app;
  const FakeNetwork network;
  app.Start(Driver::kEmptyScene);
  EXPECT_FALSE(CheckNetworkHandler::IsCreated());
  // False means that there was nothing to wait for: the new handler counts as connected before its
  // first check.
  EXPECT_FALSE(app.Await(BackendUtil::WaitForNetworkAccessAsync("Test", {})));
  EXPECT_TRUE(CheckNetworkHandler::IsCreated());
}

TEST(NetworkCheckReaders, TheBackendsWaitTakesAnErrorStatusAsTheConnectionFound) {
  Driver app;
  FakeNetwork network;
  app.Start(Driver::kEmptyScene);
  network.SetOnline(false);
  CheckNetworkHandler::EnsureCreated();
  // Fifteen seconds leave room for the first check, which comes at ten.
  ASSERT_TRUE(app.WaitUntil([] { return !CheckNetworkHandler::Instance()->IsConnected(); }, 15));

  // The device is back, and the page answers, though not with success; the check itself has not looked again.
  network.SetOnline(true);
  network.status = 404;
  // The handler has stopped checking by itself while lost, so the one request more that is
  // expected below comes from the wait.
  const auto requests = network.requests.size();
  const Task<bool> wait = BackendUtil::WaitForNetworkAccessAsync("Test", {});
  ASSERT_TRUE(app.WaitUntil([&] { return wait.IsFinished(); }, 1));
  EXPECT_TRUE(wait.Result()) << "it waited";
  EXPECT_EQ(network.requests.size(), requests + 1);
  EXPECT_THAT(app.ConsoleLines(), Contains(HasText("Test:WaitForNetworkAccess: network access restored")));
}

}  // namespace
