#include "backend/startup/BackendUtil.h"
#include "data/config/AppSettings.h"
#include "game/lifecycle/PlatformGameManager.h"
#include "shell/network/CheckNetworkHandler.h"
#include "support/Driver.h"
#include "support/FakeNetwork.h"
#include "support/FakeTestLab.h"
#include "support/Matchers.h"

using testing::ElementsAre;
using testing::SizeIs;

namespace {

class NetworkCheck : public testing::Test {
 protected:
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

TEST_F(NetworkCheck, AnyAnswerAtAllProvesTheConnectionEveryTenSeconds) {
  network.answer = FakeNetwork::Answer::HttpError;
  Start();
  app.Advance(9.9);
  EXPECT_THAT(network.requests, SizeIs(0));
  app.Advance(20.2);
  const QUrl page = AppSettings::NetworkCheckUrl();
  EXPECT_THAT(network.requests, ElementsAre(page, page, page));
  EXPECT_TRUE(IsConnected());
  EXPECT_EQ(found, 3);
  EXPECT_THAT(app.ConsoleLines().filter("CheckNetworkHandler: new response"), ElementsAre(HasText("non-2xx")));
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

  // While lost, nothing is checked but what "Retry" asks for.
  app.Advance(30);
  EXPECT_THAT(network.requests, SizeIs(1));
  app.Tap("Retry");
  app.Advance(0.5);
  EXPECT_EQ(lost, 2);
  EXPECT_TRUE(app.Shown("Network Status"));

  network.SetOnline(true);
  app.Tap("Retry");
  app.Advance(0.5);
  EXPECT_TRUE(IsConnected());
  EXPECT_FALSE(app.Shown("Network Status"));
  EXPECT_GE(found, 1);
  const auto checked = network.requests.size();
  app.Advance(10.2);
  EXPECT_EQ(network.requests.size(), checked + 1);
}

TEST_F(NetworkCheck, InATestLoopAFailedCheckIsTriedThreeTimesMoreASecondApart) {
  const FakeTestLab lab(1);
  network.answer = FakeNetwork::Answer::None;
  Start();
  app.Advance(12.5);
  EXPECT_TRUE(IsConnected());
  EXPECT_THAT(app.ConsoleLines().filter("CheckConnection(): Connection not found - 0, retry #"), SizeIs(3));
  app.Advance(1);
  EXPECT_FALSE(IsConnected());
  EXPECT_THAT(network.requests, SizeIs(4));
  EXPECT_TRUE(app.Shown("Network Status"));
}

struct LossKey {
  const char* name;
  bool isDebugBuild;
  PlatformGameState state;
  bool fakesALoss;
};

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
  EXPECT_FALSE(app.Await(BackendUtil::WaitForNetworkAccessAsync("Test", {})));
  EXPECT_TRUE(CheckNetworkHandler::IsCreated());
}

}  // namespace
