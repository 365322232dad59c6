/*
 * Checks what makes a running dashboard set itself up again: a configuration update, a change of
 * identity or an explicit refresh. Updates are raised by hand through UserDataManager's event,
 * from configurations that ConfigFrom builds out of the backend's answer plus one change. The
 * count in DashboardApp's setups tells whether a setup ran, and IsSettingUpUI when it is over. The
 * last two tests cover those who wait for a setup, and a reload of the user that fails.
 */
#include "backend/auth/IProxyUser.h"
#include "local/backend/LocalAuth.h"
#include "shell/dashboard/DashboardApp.h"

using testing::Contains;

namespace {

using Change = std::function<void(Json&)>;

// The value is captured by copy, so one change can be applied to several answers; the pointer must
// stay valid as long, as a string literal does.
Change Set(const char* pointer, Json value) {
  return [pointer, value](Json& answer) { answer[Json::json_pointer(pointer)] = value; };
}

Change Unchanged() {
  return [](Json&) {};
}

/// A configuration update, and whether the screen is set up again for it, after one that it was shown.
struct Update {
  const char* what;
  Change shown;
  Change update;
  bool setsUp;
};

// Each call starts from its own copy of the answer, so changes do not add up: the second
// configuration of a pair lacks the first one's change unless it sets that too.
std::shared_ptr<UserRewardConfig> ConfigFrom(DashboardApp& dashboard, const Change& change) {
  Json answer = dashboard.RewardConfigAnswer();
  change(answer);
  return UserRewardConfig::From(Auth::User().Snapshot(), CallableResult{answer});
}

TEST(DashboardRefresh, AnUpdateSetsTheScreenUpAgainOnlyWhenWhatItShowsHasChanged) {
  // Multipliers 1.5 and 1.5000001 are about one single-precision step apart (2^-23, roughly
  // 0.00000012) and count as equal, whereas 1.501 is 0.001 away and does not. A missing streak
  // counts the same as one with 0 points.
  const Update updates[] = {
      {"nothing", Unchanged(), Unchanged(), false},
      {"party power", Unchanged(), Set("/partyPower", 2), true},
      {"points", Unchanged(), Set("/zorvoPoints", 250), true},
      {"a multiplier within single precision", Set("/multiplier", 1.5), Set("/multiplier", 1.5000001), false},
      {"a multiplier beyond it", Set("/multiplier", 1.5), Set("/multiplier", 1.501), true},
      {"no streak and a streak without points", [](Json& answer) { answer.erase("streakConfig"); },
       Set("/streakConfig/streakPoints", 0), false},
      {"streak points", Unchanged(), Set("/streakConfig/streakPoints", 10), true},
      {"a quest's progress", Unchanged(), Set("/questConfig/quests/0/progress", 1), true},
      {"a quest round that has reset", Unchanged(),
       [](Json& answer) {
         answer["questConfig"]["resetTimerMs"] = answer["questConfig"]["resetTimerMs"].get<qint64>() + 60'000;
       },
       true},
  };
  DashboardApp dashboard;
  dashboard.Open();
  Driver& app = dashboard.app;
  // An update that arrives during a setup starts no other, so each raise is followed by a wait;
  // without it the next update could be swallowed and its count be wrong.
  const auto settle = [&] { ASSERT_TRUE(app.WaitUntil([&] { return !dashboard.Manager().IsSettingUpUI(); })); };

  for (const Update& update : updates) {
    UserDataManager::UserRewardConfigUpdated.Raise(ConfigFrom(dashboard, update.shown));
    settle();
    // Showing the first configuration may cause a setup of its own, so the count is taken only
    // after that has ended.
    const int setups = dashboard.setups;
    UserDataManager::UserRewardConfigUpdated.Raise(ConfigFrom(dashboard, update.update));
    settle();
    EXPECT_EQ(dashboard.setups > setups, update.setsUp) << update.what;
  }

  // Nothing to compare with: the configuration is fetched again.
  const int setups = dashboard.setups;
  const int calls = dashboard.RewardConfigCalls();
  UserDataManager::UserRewardConfigUpdated.Raise(nullptr);
  settle();
  EXPECT_GT(dashboard.setups, setups);
  EXPECT_EQ(dashboard.RewardConfigCalls(), calls + 1);
}

TEST(DashboardRefresh, AnUpdateDuringASetupIsTakenOverButStartsNoOther) {
  DashboardApp dashboard;
  dashboard.Open();
  Driver& app = dashboard.app;
  const int setups = dashboard.setups;
  // Holding the cash-out answer stops the setup halfway, after it has read the reward
  // configuration, so that the update arrives in between.
  dashboard.functions.HoldNext(UserDataManager::CashoutConfigFunc);
  dashboard.Manager().RefreshUI(false);
  ASSERT_TRUE(app.WaitUntil([&] { return dashboard.functions.Waiting() == 1; }));

  UserDataManager::UserRewardConfigUpdated.Raise(ConfigFrom(dashboard, Set("/zorvoPoints", 1234567)));
  dashboard.functions.Release();
  ASSERT_TRUE(app.WaitUntil([&] { return !dashboard.Manager().IsSettingUpUI(); }));
  EXPECT_EQ(dashboard.setups, setups + 1);
  EXPECT_EQ(dashboard.TextOf("Balance"), "0") << "the setup had read the configuration before the update came";

  dashboard.Refresh(false);
  EXPECT_EQ(dashboard.TextOf("Balance"), "1 234 567");
}

TEST(DashboardRefresh, AnIdentityChangeSetsTheScreenUpForTheNewPlayer) {
  DashboardApp dashboard;
  dashboard.Open();
  Driver& app = dashboard.app;
  EXPECT_TRUE(dashboard.IsShown("Sign In Card"));
  app.Await(Auth::User().CreateUserWithEmailAndPasswordAsync("player@keltrum.example", "A long passphrase 1"));
  ASSERT_TRUE(app.WaitUntil([&] { return dashboard.IsShown("Cash Out Card"); }));
  EXPECT_FALSE(dashboard.IsShown("Sign In Card"));
  EXPECT_THAT(app.ConsoleLines(), Contains(HasText("user identity changed; clearing previous user reward config")));
}

TEST(DashboardRefresh, WaitingForTheScreenEndsWithTheNextSetupOrItsTimeOut) {
  DashboardApp dashboard;
  Driver& app = dashboard.app;
  dashboard.StartServices();
  EXPECT_THAT([&] { app.Await(DashboardManager::WaitForUIConfiguredAsync({}, 5)); },
              Fails<InvalidOperationError>("DashboardHandler is not created yet."));

  dashboard.LoadDashboard();
  app.Await(DashboardManager::WaitForUIConfiguredAsync({}, 10));
  EXPECT_EQ(dashboard.setups, 1);

  // The setup that has already ended does not count: the wait is for the next one, and none starts
  // within 3 seconds.
  const Task<> between = DashboardManager::WaitForUIConfiguredAsync({}, 3);
  EXPECT_THAT([&] { app.Await(between); }, Fails<TimeoutError>());
  EXPECT_THAT(app.ConsoleLines(Console::Level::Error), Contains(HasText("it timed out, welp")));

  const CancellationSource leaving;
  const Task<> abandoned = DashboardManager::WaitForUIConfiguredAsync(leaving.Token(), 10);
  leaving.Cancel();
  app.Step();
  EXPECT_TRUE(abandoned.IsCancelled());

  // The wait begins before the refresh, so the setup cannot end unnoticed.
  const Task<> next = DashboardManager::WaitForUIConfiguredAsync({}, 10);
  dashboard.Manager().RefreshUI(false);
  app.Await(next);
  EXPECT_EQ(dashboard.setups, 2);
}

TEST(DashboardRefresh, AVisitWhoseReloadOfTheUserFailsLogsItAndRaisesNoUncaughtError) {
  DashboardApp dashboard;
  Driver& app = dashboard.app;
  dashboard.StartServices();
  dashboard.LoadDashboard();
  app.Await(DashboardManager::WaitForUIConfiguredAsync({}, 10));
  app.ClearConsole();

  ServerLink& link = dynamic_cast<LocalAuth&>(AuthService::Get()).Link();
  // The run that unloads the dashboard comes last, since nothing loads it again. Its latency of 2
  // keeps the reload pending while the scene goes, so the failure arrives with the dashboard gone.
  for (const bool leaves : {false, true}) {
    SCOPED_TRACE(leaves ? "the dashboard goes while the reload is under way" : "the dashboard stays");
    app.ClearConsole();
    link.FailNextCalls(1);
    link.SetLatency(leaves ? 2 : 0);
    UIMessages::Received.Raise(DashboardManager::kDashboardViewEvent);
    if (leaves) app.Await(Scenes::Unload("dashboard"));
    EXPECT_TRUE(app.WaitUntil([&] { return !app.ConsoleLines(Console::Level::Error).isEmpty(); }, 5));
    EXPECT_THAT(app.ConsoleLines(Console::Level::Error), Contains(HasText("reloading the user failed")));
    EXPECT_THAT(app.TakeUncaught(), testing::IsEmpty());
  }
}

}  // namespace
