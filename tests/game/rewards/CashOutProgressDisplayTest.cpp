/*
 * Checks when the cash-out bar says that a cash-out is possible, how far it fills and which
 * signals it sends. One fixture drives the bar by hand: a test raises a configuration with Tell,
 * which gives the bar its minimum, and then passes balances in directly. The other puts the bar on
 * booted services and the local server, where it fetches its configuration itself and the tests
 * count the journalled calls. Both gather the bar's signals as words in a list, so that their
 * order and number can be compared.
 */
#include "backend/auth/Auth.h"
#include "backend/startup/BackendManager.h"
#include "cashout/CashOut.h"
#include "data/user_data/UserDataManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/Time.h"
#include "game/rewards/CashOutProgressDisplay.h"
#include "game/rewards/PointsAnimation.h"
#include "game/rewards/RewardResults.h"
#include "local/backend/LocalFunctions.h"
#include "support/BootServices.h"
#include "support/Driver.h"
#include "support/Matchers.h"

using RewardResults::Config;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Put before or after now with a sign. A whole minute is far more than a test row takes, so a time
// meant as future is still ahead when it is checked.
constexpr qint64 kMinute = 60'000;
constexpr auto kCashoutConfigFunc = UserDataManager::CashoutConfigFunc;

qint64 NowMs() {
  return Time::UtcNow().toMSecsSinceEpoch();
}

/// A cash-out configuration as the server sends it; a null code is left out.
std::shared_ptr<const UserCashoutConfig> CashoutConfig(int minimum, bool isAvailable, const char* code,
                                                       qint64 nextAllowedAt) {
  Json data = {{"isCashoutAvailable", isAvailable}, {"nextCashoutAvailableAt", nextAllowedAt},
               {"minRequiredPoints", minimum},      {"exchangeRate", 1.0},
               {"keltrumExchangeRate", 0.01},       {"lastCashout", Json::object()}};
  if (code) data["unavailableCashoutCode"] = code;
  // The configuration is parsed from an answer, not put together field by field, so the values
  // pass through the same From that reads JSON.
  return UserCashoutConfig::From(Answers::Answer(data));
}

std::shared_ptr<UserRewardConfig> Balance(int points) {
  return Config({{"zorvoPoints", points}});
}

/// The bar in the points panel's colours, as the panel would hold it.
constexpr auto kBar = R"(
  Item {
    anchors.fill: parent
    Art { anchors.fill: parent; name: "felt" }
    %1
    Rectangle {
      x: 24; y: 40; width: 492; height: 64; radius: 32
      color: Theme.feltDark
      Art { x: 10; y: 10; width: 44; height: 44; name: "dashboard/coin" }
      Label { x: 64; y: 6; text: "1 234"; color: Theme.light; font.pixelSize: Theme.textLarge }
      CashOutBar { x: 64; y: 38; width: 300; height: 18 }
    }
  })";

/// The bar on its own, told of the cash-out configuration as an update would tell it.
class ABar : public testing::Test {
 protected:
  // The signals are connected before the first frame is stepped, so whatever the bar sends from
  // its start on is recorded.
  ABar() {
    app.Start(Driver::kEmptyScene);
    root = app.Instantiate(QString(kBar).arg(""));
    display = Find::InChildren<CashOutProgressDisplay>(root);
    // The first entry names std::pair because the braced entries after it have no type of their
    // own and take it from there.
    for (const auto& [signal, name] : {std::pair{&CashOutProgressDisplay::cashoutBecameAvailable, "available"},
                                       {&CashOutProgressDisplay::cashoutBecameUnavailable, "unavailable"},
                                       {&CashOutProgressDisplay::flashAppears, "flash"},
                                       {&CashOutProgressDisplay::firstShine, "first shine"},
                                       {&CashOutProgressDisplay::secondShine, "second shine"}}) {
      // The name is captured by copy, since the loop's pair is gone by the time a signal arrives.
      QObject::connect(display, signal, [this, name] { told << name; });
    }
    // It listens from the frame after its start.
    app.Step(2);
  }

  // Raises the shared event itself, so no fetch takes part; the bar has to be listening already,
  // which the two frames at the end of the constructor see to.
  void Tell(const std::shared_ptr<const UserCashoutConfig>& config) {
    UserDataManager::OnUserCashoutConfigUpdated.Raise(config);
  }

  // Reads the drawn bar, so a test sees what RefreshProgress and SetProgress did to it and not
  // just what they were given.
  double Fill() const { return display->fillBar->FillAmount(); }

  Driver app;
  QQuickItem* root = nullptr;
  CashOutProgressDisplay* display = nullptr;
  QStringList told;
};

// One row of the table: the balance and configuration that go in, then the fraction and the answer
// expected from IsAbleToCashOut.
struct Case {
  int balance;
  int minimum;
  bool isAvailable;
  // Null leaves the code out of the configuration, which is another case than the text NONE.
  const char* code;
  /// From now.
  qint64 nextAllowedIn;
  // Balance over minimum, held between 0 and 1; it can be 1 while the answer is still no, as when
  // the next allowed time lies ahead.
  float fraction;
  bool canCashOut;
};

// googletest finds this by the argument's type, so PrintToString names the failing row in words
// instead of dumping its bytes.
void PrintTo(const Case& c, std::ostream* out) {
  *out << c.balance << " of " << c.minimum << ", available " << c.isAvailable << ", code " << (c.code ? c.code : "none")
       << ", next in " << c.nextAllowedIn / kMinute << " min";
}

// The answer is yes when the balance reaches a minimum above 0 and the next allowed time has
// passed. A false flag does not settle it: 100 of 100 with TOO_SOON or BELOW_MINIMUM_POINTS is
// possible once the time is a minute past, but not while it is a minute ahead. With a false flag
// and no code the answer stays no. A true flag does not help a balance of 90 against 100.
TEST_F(ABar, SaysWhetherACashOutIsPossibleFromTheBalanceTheMinimumTheCodeAndTheTime) {
  const Case cases[] = {
      {50, 100, true, "NONE", -kMinute, 0.5F, false},
      {150, 100, true, "NONE", -kMinute, 1, true},
      {150, 100, true, "NONE", kMinute, 1, false},
      {100, 100, false, "TOO_SOON", -kMinute, 1, true},
      {100, 100, false, "TOO_SOON", kMinute, 1, false},
      {100, 100, false, "BELOW_MINIMUM_POINTS", -kMinute, 1, true},
      {100, 100, false, "BELOW_MINIMUM_POINTS", kMinute, 1, false},
      {100, 100, false, nullptr, -kMinute, 1, false},
      {90, 100, true, "BELOW_MINIMUM_POINTS", -kMinute, 0.9F, false},
      {-20, 100, true, "NONE", -kMinute, 0, false},
      {500, 0, true, "NONE", -kMinute, 0, false},
  };
  for (const Case& c : cases) {
    Tell(CashoutConfig(c.minimum, c.isAvailable, c.code, NowMs() + c.nextAllowedIn));
    // Starts outside the range 0 to 1, so a call that left the fraction unwritten would fail the
    // comparison.
    float fraction = -1;
    EXPECT_EQ(display->IsAbleToCashOut(Balance(c.balance), fraction), c.canCashOut) << testing::PrintToString(c);
    EXPECT_FLOAT_EQ(fraction, c.fraction) << testing::PrintToString(c);
  }
  float fraction = -1;
  EXPECT_FALSE(display->IsAbleToCashOut(nullptr, fraction)) << "without a balance";
  // The fraction is written on this path too: it was -1 before the call.
  EXPECT_EQ(fraction, 0);
}

// The fraction is points over minimum, cut to the range 0 to 1: with 400, 100 points give 0.25,
// 900 give 2.25 cut to 1, and -5 gives 0. A minimum of 0 gives 0 instead of a division. A null
// update is ignored, so 100 points still measure 0.25 afterwards.
TEST_F(ABar, MeasuresAnyBalanceAgainstTheMinimumAndNothingWithoutOne) {
  EXPECT_EQ(display->GetCashoutProgressFraction01(500), 0) << "before any configuration";
  Tell(CashoutConfig(0, true, "NONE", 0));
  EXPECT_EQ(display->GetCashoutProgressFraction01(500), 0) << "a minimum of 0 measures nothing";
  Tell(CashoutConfig(400, true, "NONE", 0));
  for (const auto& [points, fraction] : {std::pair{100, 0.25F}, {400, 1.0F}, {900, 1.0F}, {-5, 0.0F}, {0, 0.0F}}) {
    EXPECT_FLOAT_EQ(display->GetCashoutProgressFraction01(points), fraction) << points;
  }
  Tell(nullptr);
  EXPECT_FLOAT_EQ(display->GetCashoutProgressFraction01(100), 0.25F) << "an empty update keeps what it had";
}

TEST_F(ABar, FillsOnEveryRefreshAndSignalsOnlyWhenTheAnswerChanges) {
  Tell(CashoutConfig(200, true, "NONE", NowMs() - kMinute));
  // Against 200 the answers run no, yes, yes, no, no. The bar starts from no, so the first refresh
  // is silent, 300 sends "available", 250 changes nothing, 100 sends "unavailable" and its repeat
  // is silent again.
  const std::pair<int, double> refreshes[] = {{50, 0.25}, {300, 1}, {250, 1}, {100, 0.5}, {100, 0.5}};
  for (const auto& [balance, fill] : refreshes) {
    display->RefreshProgress(Balance(balance));
    EXPECT_DOUBLE_EQ(Fill(), fill) << balance;
  }
  EXPECT_THAT(told, ElementsAre("available", "unavailable"));

  for (const float fraction : {0.4F, 1.5F, -1.0F}) {
    display->SetProgress(fraction);
    // Clamped as a float and widened afterwards, because 0.4F as a double is not 0.4 and the
    // comparison would tell them apart.
    EXPECT_DOUBLE_EQ(Fill(), std::clamp(fraction, 0.0F, 1.0F));
  }
}

// The fixture's listener was connected first, so it notes the signal before the second one throws.
// The repeated balance shows that the answer was stored despite the error; otherwise "available"
// would be told twice.
TEST_F(ABar, AListenerThatFailsIsLoggedAndTheAnswerIsStillKept) {
  Tell(CashoutConfig(200, true, "NONE", NowMs() - kMinute));
  QObject::connect(display, &CashOutProgressDisplay::cashoutBecameAvailable, [] { throw Error("listener broke"); });
  display->RefreshProgress(Balance(300));
  display->RefreshProgress(Balance(300));
  EXPECT_THAT(told, ElementsAre("available")) << "announced once, although a listener failed";
  EXPECT_THAT(app.ConsoleLines(), Contains(HasText("listener broke")));
}

// 110 of 200 is only a filling bar, while 200 of 200 reaches the minimum exactly and starts the
// flare and both sweeps. The screenshots are taken on the way, 0.35 and 0.65 seconds after the bar
// became ready.
TEST_F(ABar, BecomingReadyFlaresTurnsGoldAndSweepsTwice) {
  Tell(CashoutConfig(200, true, "NONE", NowMs() - kMinute));
  display->RefreshProgress(Balance(110));
  app.Advance(0.2);
  app.Screenshot("cash-out-bar-filling");
  display->RefreshProgress(Balance(200));
  app.Advance(0.35);
  app.Screenshot("cash-out-bar-flare");
  app.Advance(0.3);
  app.Screenshot("cash-out-bar-shine");
  app.Advance(1.5);
  EXPECT_THAT(told, ElementsAre("available", "flash", "first shine", "second shine"));
  app.Screenshot("cash-out-bar-ready");

  told.clear();
  display->RefreshProgress(Balance(20));
  app.Advance(1);
  EXPECT_THAT(told, ElementsAre("unavailable")) << "it goes back to filling without a flare";
  // Becoming ready a second time plays the whole sequence again, which ends within 1.5 seconds.
  display->RefreshProgress(Balance(200));
  app.Advance(1.5);
  EXPECT_THAT(told, ElementsAre("unavailable", "available", "flash", "first shine", "second shine"));
}

/// The bar with the real services under it, against the local server.
class ABarWithServices : public testing::Test {
 protected:
  // The services need a running app, and the reward configuration is fetched before a bar is
  // placed. The checks are EXPECT because googletest's ASSERT returns from the function, which a
  // constructor does not allow.
  ABarWithServices() {
    app.Start(Driver::kEmptyScene);
    BootServices::Create();
    EXPECT_TRUE(app.WaitUntil([] { return BackendManager::IsReady(); }, 60));
    FetchRewardConfig();
  }

  /// As the game scene's features ask for it.
  void FetchRewardConfig() { EXPECT_TRUE(app.Await(UserDataManager::Instance()->GetUserRewardConfig(false))); }

  // Kept out of the constructor so that a test can first prepare a busy panel or a garbled answer.
  // The signals are connected before another frame is stepped.
  void Place() {
    root = app.Instantiate(QString(kBar).arg(""));
    display = Find::InChildren<CashOutProgressDisplay>(root);
    QObject::connect(display, &CashOutProgressDisplay::cashoutBecameAvailable, [this] { told << "available"; });
    QObject::connect(display, &CashOutProgressDisplay::cashoutBecameUnavailable, [this] { told << "unavailable"; });
  }

  // A total since the start of the test, so the expected numbers go up from 1 with each further
  // fetch.
  int CashoutConfigCalls() const {
    return static_cast<int>(std::ranges::count_if(
        app.Journal("server_call"), [](const Json& call) { return call.value("function", "") == kCashoutConfigFunc; }));
  }

  // The cast to a reference throws std::bad_cast when the service in use is not the local one.
  static LocalFunctions& Functions() { return dynamic_cast<LocalFunctions&>(FunctionsService::Get()); }

  Driver app;
  QQuickItem* root = nullptr;
  CashOutProgressDisplay* display = nullptr;
  QStringList told;
};

TEST_F(ABarWithServices, FetchesItsConfigurationAndAnnouncesTheAnswerOnceThePanelIsFree) {
  // A points panel whose popup is still up is busy.
  QQuickItem* panel = app.Instantiate("Item { PointsAnimation { popupPanel: popup } Item { id: popup } }");
  QQuickItem* popup = SceneObject::ChildrenOf(panel).at(0);
  ASSERT_TRUE(app.WaitUntil([] { return PointsAnimation::IsCreated(); }));
  ASSERT_TRUE(PointsAnimation::Instance()->IsBusyPlayingAnimation());
  Place();
  ASSERT_TRUE(app.WaitUntil([&] { return CashoutConfigCalls() == 1; }));
  app.Advance(1);
  EXPECT_THAT(told, IsEmpty()) << "it waits for the panel";

  // A change of identity meanwhile starts a second set-up; both end with their own announcement.
  Auth::IdentityChanged().Raise(Auth::User());
  FetchRewardConfig();
  ASSERT_TRUE(app.WaitUntil([&] { return CashoutConfigCalls() == 2; }));
  app.Advance(1);
  EXPECT_THAT(told, IsEmpty());
  // Shrinking the popup to its vanished scale is what frees the panel, and both waiting set-ups
  // then announce their answer.
  popup->setScale(PointsAnimation::kVanishedScale);
  ASSERT_TRUE(app.WaitUntil([&] { return told.size() == 2; }));
  EXPECT_THAT(told, ElementsAre("unavailable", "unavailable")) << "a new player is below the minimum";
  EXPECT_EQ(display->GetCashoutProgressFraction01(150), 0.5) << "the local server's minimum is 300";

  // A completed cash-out brings one more fetch and one more announcement, which makes three of
  // each.
  CashOut::OnCashoutComplete.Raise(true, {"Wallet"});
  ASSERT_TRUE(app.WaitUntil([&] { return told.size() == 3; }));
  EXPECT_EQ(CashoutConfigCalls(), 3);
}

TEST_F(ABarWithServices, AFetchThatGivesNothingIsTriedAgainTwoMinutesLater) {
  // Has to come before Place, since the bar asks for its configuration by itself once it is there.
  Functions().GarbleNextAnswer(kCashoutConfigFunc, Json::array());
  Place();
  ASSERT_TRUE(app.WaitUntil([&] { return CashoutConfigCalls() == 1; }));
  ASSERT_TRUE(app.WaitUntil([&] {
    return std::ranges::any_of(app.ConsoleLines(), [](const QString& line) {
      return line.contains("cashout config failed; waiting to retry");
    });
  }));
  // Frames of one second get through the wait quickly. After 118 of them the two minutes are not
  // over and there is still one call; three more pass 120 and bring the second.
  for (int second = 0; second < 118; ++second) app.StepBy(1);
  EXPECT_EQ(CashoutConfigCalls(), 1);
  EXPECT_THAT(told, IsEmpty());
  for (int second = 0; second < 3; ++second) app.StepBy(1);
  ASSERT_TRUE(app.WaitUntil([&] { return told.size() == 1; }));
  EXPECT_EQ(CashoutConfigCalls(), 2);
}

// Removes the bar after 0, 3, 6 and so on up to 39 frames, so the removal falls between different
// steps of the set-up. The frames after each removal let pending work run without its bar.
TEST_F(ABarWithServices, MayGoAtAnyFrameOfItsSetUp) {
  for (int frames = 0; frames < 40; frames += 3) {
    Place();
    app.Step(frames);
    SceneObject::Destroy(root);
    app.Step(3);
  }
  // Makes sure that at least one of the bars got as far as calling the server, so the removals did
  // not all come before the fetch.
  EXPECT_TRUE(app.WaitUntil([&] { return CashoutConfigCalls() > 0; }));
  app.Advance(1);
}

}  // namespace
