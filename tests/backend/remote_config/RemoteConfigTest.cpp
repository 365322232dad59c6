/*
 * Drives the remote settings against a fake service whose answers, failures and delays each test
 * controls. The settings wait for the backend, install their defaults, wait for sign-in, then
 * fetch and activate values, raising OnBecameReady at the end. The fixture replaces the links to
 * the backend and to the signed-in user with lambdas over its own fields, so a test changes the
 * surroundings by assigning to a field. Progress is read back from the recorded fetches, the
 * console and the crash key that holds the current state.
 */
#include <deque>

#include "backend/auth/IProxyUser.h"
#include "backend/crash_keys/CrashReportKeys.h"
#include "backend/remote_config/RemoteConfig.h"
#include "data/config/AppSettings.h"
#include "data/config/Constants.h"
#include "engine/Application.h"
#include "engine/storage/Preferences.h"
#include "engine/tasks/TaskSource.h"
#include "framework/logging/ULogPrefixer.h"
#include "platform/BackendSdk.h"
#include "shell/network/CheckNetworkHandler.h"
#include "support/Driver.h"
#include "support/FakeNetwork.h"
#include "support/Matchers.h"
#include "ui/cache/ZorvoCache.h"

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;
using testing::Optional;
using testing::SizeIs;

namespace {

/// A remote-configuration service that answers in the next frame, or when the test releases a held fetch.
class FakeRemoteConfig final : public RemoteConfigService {
 public:
  Json defaults = Json::object();
  /// What the server holds for whoever fetches next.
  std::map<QString, QString> server;
  // What GetString looks at first. ActivateAsync replaces it as a whole; some tests write to it
  // directly to set a value without a fetch.
  std::map<QString, QString> active;
  // One entry for each call of FetchAsync, failed ones included, so its size counts attempts. An
  // entry without a value means that the caller named no expiry.
  std::vector<std::optional<double>> fetchExpiries;
  int defaultsFailures = 0;
  // How many of the coming fetches fail. Each failure spends one, so 5 makes five attempts fail
  // and lets the sixth succeed.
  int fetchFailures = 0;
  bool holdsFetches = false;
  std::deque<TaskSource<>> heldFetches;

  /// True while `failuresLeft` is above nothing, spending one of them.
  static bool SpendFailure(int& failuresLeft) {
    if (failuresLeft <= 0) return false;
    --failuresLeft;
    return true;
  }

  Task<> SetDefaultsAsync(Json values) override {
    co_await Wait::NextFrame();
    // The check comes before the assignment, so a refused call leaves the earlier defaults in
    // place.
    if (SpendFailure(defaultsFailures)) throw Error("the defaults were refused");
    defaults = std::move(values);
  }

  Task<> FetchAsync(std::optional<double> cacheExpirySeconds) override {
    fetchExpiries.push_back(cacheExpirySeconds);
    // The answer is copied when the fetch starts. A test can then change `server` while this fetch
    // is held, and the fetch still delivers what was there at its start.
    const auto answer = server;
    if (holdsFetches) {
      // The coroutine waits on its own copy, while the test completes the entry in the deque; both
      // share one completion.
      const TaskSource<> held = heldFetches.emplace_back();
      co_await held.GetTask();
    } else {
      co_await Wait::NextFrame();
    }
    if (SpendFailure(fetchFailures)) {
      // `_fetched` stays as it was after a failure, so activating then would bring back the last
      // successful answer.
      _info = {.lastFetchStatus = LastFetchStatus::Failure, .lastFetchFailureReason = FetchFailureReason::Error};
      throw Error("the server did not answer");
    }
    _fetched = answer;
    _info = {.lastFetchStatus = LastFetchStatus::Success, .fetchTime = Time::UtcNow()};
  }

  /// Takes effect at once, as the service's own does.
  Task<bool> ActivateAsync() override {
    const bool changed = active != _fetched;
    // This replaces and does not merge: a key that the new answer lacks falls back to its default.
    active = _fetched;
    co_return changed;
  }

  FetchInfo Info() const override { return _info; }

  // Looks in the active values, then in the defaults, and gives an empty string if neither has the
  // key. A default that is not a string is returned as its JSON text, so true becomes "true" and
  // 1000 becomes "1000", which the typed getters below can read.
  QString GetString(const QString& key) const override {
    if (const auto value = active.find(key); value != active.end()) return value->second;
    if (!defaults.contains(key.toStdString())) return {};
    const Json& value = defaults[key.toStdString()];
    return value.is_string() ? value.get<QString>() : QString::fromStdString(value.dump());
  }
  bool GetBoolean(const QString& key) const override { return GetString(key) == "true"; }
  // Text that is not a whole number gives 0 here, whereas GetDouble throws.
  qint64 GetLong(const QString& key) const override { return GetString(key).toLongLong(); }
  double GetDouble(const QString& key) const override {
    bool isNumber = false;
    const double value = GetString(key).toDouble(&isNumber);
    // Empty text counts as 0, since a missing key reads as empty; other text that is no number,
    // such as "ten", throws.
    if (!isNumber && !GetString(key).isEmpty()) throw FormatError("not a number");
    return value;
  }
  // Searches the active values only, so a key that exists just as a default is not listed.
  QStringList GetKeysByPrefix(const QString& prefix) const override {
    QStringList keys;
    for (const auto& [key, value] : active) {
      if (key.startsWith(prefix)) keys << key;
    }
    return keys;
  }

 private:
  std::map<QString, QString> _fetched;
  FetchInfo _info;
};

// Serves as both the SDK and its app, and installs itself on construction. Sign-in and server
// functions throw because these tests supply the user through the links of RemoteConfig instead.
class FakeBackend final : public BackendSdk, public BackendApp {
 public:
  explicit FakeBackend(FakeRemoteConfig& remoteConfig) : _remoteConfig(remoteConfig) { BackendSdk::Install(this); }

  Task<DependencyStatus> CheckAndFixDependenciesAsync() override { co_return DependencyStatus::Available; }
  BackendApp* DefaultApp() override { return this; }
  AuthService& Auth() override { throw InvalidOperationError("no sign-in here"); }
  FunctionsService& Functions() override { throw InvalidOperationError("no server functions here"); }
  RemoteConfigService& RemoteConfig() override { return _remoteConfig; }

 private:
  FakeRemoteConfig& _remoteConfig;
};

Task<> AtOnce() {
  co_return;
}

Auth::UserSnapshot Standard(const QString& uid) {
  return {.UncorrectedUserId = uid, .IsAuthenticated = true};
}

class RemoteSettings : public testing::Test {
 protected:
  // The links are in place before the app starts, so nothing can reach the real ones first. Those
  // that capture `this` read the fields on each call, so a later change to `isBackendReady` or
  // `user` takes effect without setting a link again.
  RemoteSettings() {
    auto& links = RemoteConfig::Backend();
    links.ensureBackendManager = [] {};
    links.isBackendManagerCreated = [this] { return isBackendCreated; };
    links.isBackendAppReady = [this] { return isBackendReady; };
    links.backendStateName = [] { return "InitRemoteConfig"; };
    links.waitForAuthReady = AtOnce;
    links.isAuthReady = [] { return true; };
    links.currentUser = [this] { return user; };
    links.isCurrentUser = [this](const Auth::UserSnapshot& other) { return user.Equals(&other); };
    RemoteConfig::OnBecameReady.Subscribe(Owner::App(), [this] { ++becameReady; });
    app.Start(Driver::kEmptyScene);
    CrashReportKeys::Initialize();
  }

  // The first call creates the settings and starts their set-up, which is why tests call it as a
  // bare statement.
  RemoteConfig& Settings() { return *RemoteConfig::Instance(); }

  /// Makes the settings and lets them install their defaults and finish their first fetch.
  void StartReady() {
    Settings();
    ASSERT_TRUE(app.WaitUntil([&] { return Settings().IsReady(); }, 2));
  }

  // The values that the crash key RemoteConfigState took, in the order in which they were written,
  // repeats included.
  QStringList States() const {
    QStringList states;
    for (const Json& entry : app.Journal("crash_key")) {
      if (entry["key"] == "RemoteConfigState") states << QString::fromStdString(entry["value"]);
    }
    return states;
  }

  // The order of declaration matters: the app is built first and destroyed last, and `backend`
  // keeps a reference to `service`, which must exist before it.
  Driver app;
  FakeRemoteConfig service;
  FakeBackend backend{service};
  bool isBackendCreated = true;
  bool isBackendReady = true;
  Auth::UserSnapshot user = Standard("PlayerA");
  int becameReady = 0;
};

TEST_F(RemoteSettings, ReadTheirValuesWithTheirFallbacksWhateverTheDevicesLanguage) {
  // German writes a decimal comma, so "42.5" would be misread if the settings parsed or printed
  // numbers by the device's language.
  QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
  // Set directly rather than through SetDefaultsAsync, because this test steps no frames and the
  // installation would not finish.
  service.defaults = RemoteConfig::CreateDefaultValues();
  const RemoteConfig& settings = Settings();
  const auto rate = [&] { return QString::number(settings.InterstitialRate()); };
  const auto domains = [&] { return settings.WebViewBlacklistedDomains().join('|'); };
  const auto background = [&] { return settings.NotificationCenterBackgroundColor().name(QColor::HexArgb); };
  const auto multiplier = [&] { return settings.NotificationCenterWindowColorMultiplier().name(QColor::HexArgb); };
  // A case without a value reads the default. Colours come in with alpha last and go out with
  // alpha first: #FF000080 becomes #80ff0000. Unreadable colours fall back to grey for the
  // background and to white for the multiplier. The domain list drops empty entries but keeps
  // spaces, as in "track.example ".
  const struct {
    QString key;
    std::optional<QString> value;
    std::function<QString()> reading;
    QString expected;
    QString logged;
  } cases[] = {
      {"interstitial_rate", {}, rate, "0", "interstitial rate is under bounds, setting interstitial rate to 0%"},
      {"interstitial_rate", "150", rate, "100", "interstitial rate is over bounds, setting interstitial rate to 100%"},
      {"interstitial_rate", "abc", rate, "0", "failed to parse interstitial rate from 'abc'"},
      {"interstitial_rate", "42.5", rate, "42.5", ""},
      {"web_view_domain_blacklist", ",ads.example,,track.example ", domains, "ads.example|track.example ", ""},
      {"nc_background_color", {}, background, "#ff8b929f", ""},
      {"nc_background_color", "#FF000080", background, "#80ff0000", ""},
      {"nc_background_color", "#abc", background, "#ffaabbcc", ""},
      {"nc_background_color", "teal", background, "#ff008080", ""},
      {"nc_background_color", "nope", background, "#ff808080", "failed to parse color from 'nope'"},
      {"nc_window_color_multiplier", "#12", multiplier, "#ffffffff", "failed to parse color from '#12'"},
      {"threshold_consecutive_ad_not_ready",
       {},
       [&] { return QString::number(settings.ConsecutiveNotReadyThreshold()); },
       "20",
       ""},
      {"cache_size_bytes", {}, [&] { return QString::number(settings.CacheSizeBytes()); }, "26214400", ""},
      {"banner_show_duration_seconds", {}, [&] { return QString::number(settings.BannerShowTimeSpan()); }, "10", ""},
      {"latest_live_build", {}, [&] { return settings.GetLatestLiveBuild(); }, Application::Version(), ""},
      {"tembrix_apple_auth_url",
       {},
       [&] { return settings.TembrixAppleAuthUrl(); },
       "https://signin.tembrix.example/apple",
       ""},
      {"nc_uri",
       {},
       [&] { return settings.NotificationCenterUri().toString(); },
       // The centre's page on the server that the app talks to.
       AppSettings::NotificationCenterUrl().toString(),
       ""},
  };
  for (const auto& [key, value, reading, expected, logged] : cases) {
    // Cases share keys, so the value of the previous case has to go before a case that expects the
    // default.
    service.active.erase(key);
    if (value) service.active[key] = *value;
    // Without this, a message logged by an earlier case could satisfy the check below. An empty
    // `logged` checks nothing; it does not demand silence.
    app.ClearConsole();
    EXPECT_EQ(reading(), expected) << key.toStdString() << " = " << value.value_or("default").toStdString();
    if (!logged.isEmpty()) EXPECT_THAT(app.ConsoleLines(), Contains(HasText(logged))) << logged.toStdString();
  }

  // The address is the remote value with the game's identifier appended as a query.
  EXPECT_EQ(Constants::URLs::ZORVO_WEB_AUTH_URI(),
            QUrl("https://signin.tembrix.example/apple?game=comtembrixkeltrumsolitaire"));

  // Unlike rates and colours, a malformed address or threshold has no fallback: the reader throws.
  // For the number, an error naming both the text and the key is logged as well.
  service.active["nc_uri"] = "no address";
  EXPECT_THAT([&] { settings.NotificationCenterUri(); }, Fails<FormatError>("no address"));
  service.active["ad_metric_load_warn_threshold"] = "ten";
  EXPECT_THAT([&] { settings.AdLoadTimeWarnThreshold(); }, Fails<FormatError>());
  EXPECT_THAT(
      app.ConsoleLines(Console::Level::Error),
      Contains("could not get double from 'ten' - do you have a default set for ad_metric_load_warn_threshold?"));
}

TEST_F(RemoteSettings, WaitForTheBackendInstallTheirDefaultsAndCountAsReadyAfterTheFirstFetch) {
  isBackendCreated = isBackendReady = false;
  // Waiting starts before any settings exist and does not create them, so the task can only finish
  // after Settings() is called below.
  const Task<RemoteConfig*> waiting = RemoteConfig::WaitForReadyAsync();
  app.Advance(1);
  isBackendCreated = true;
  app.Advance(1);
  EXPECT_FALSE(RemoteConfig::IsCreated()) << "waiting makes nothing";
  // No value, as distinct from false, tells that there are no settings to ask yet.
  EXPECT_EQ(SolitaireGameHandler::GameCheatsEnabled(), std::nullopt);

  service.server = {{"enable_game_cheats", "true"}, {"enable_verbose_logging", "true"}};
  Settings();
  // Just past the 30 seconds after which the wait is logged as an error and the state becomes
  // waiting_for_backend_long.
  app.Advance(30.5);
  EXPECT_THAT(app.ConsoleLines(Console::Level::Error), Contains(HasText("still waiting for the backend after 30.")));
  isBackendReady = true;
  EXPECT_EQ(app.Await(waiting, 2), &Settings());
  EXPECT_EQ(becameReady, 1);
  EXPECT_EQ(service.defaults, RemoteConfig::CreateDefaultValues());
  EXPECT_THAT(States(), ElementsAre("waiting_for_backend", "waiting_for_backend_long", "init_local_defaults",
                                    "fetching_data", "fetch_complete", "ready"));

  // The first run of a version fetches from the server, whatever the service's cache holds.
  EXPECT_THAT(service.fetchExpiries, ElementsAre(Optional(0.0)));
  EXPECT_EQ(Preferences::GetString("lastApplicationVersion"), Application::Version());
  // The running version is already stored by now, yet the flag stays true for the rest of this
  // run.
  EXPECT_TRUE(Settings().IsUpdatedVersion());
  EXPECT_EQ(SolitaireGameHandler::GameCheatsEnabled(), true);
  EXPECT_TRUE(FrameworkHooks::Get().isVerboseLoggingEnabled());

  // A change of identity starts another fetch, and listeners hear again that the settings are
  // ready.
  Auth::IdentityChanged().Raise(Auth::User());
  app.Step(2);
  EXPECT_THAT(service.fetchExpiries, SizeIs(2));
  EXPECT_EQ(becameReady, 2);
}

TEST_F(RemoteSettings, ARunOfTheSameVersionLetsTheServiceUseItsCache) {
  // With the running version already stored, this does not count as an update, and the fetch names
  // no expiry.
  Preferences::SetString("lastApplicationVersion", Application::Version());
  StartReady();
  EXPECT_FALSE(Settings().IsUpdatedVersion());
  EXPECT_THAT(service.fetchExpiries, ElementsAre(std::nullopt));
}

TEST_F(RemoteSettings, CopyTheirAbKeysIntoRequestsOnceFetched) {
  service.server = {{"ab_board", "green"}, {"ab_deal", "easy"}, {"enable_referrals", "true"}};
  Json request = {{"ab_deal", "mine"}};
  // Works without an instance: before the settings exist the request is left as it is.
  RemoteConfig::InsertAbTestKvps(request);
  EXPECT_EQ(request, Json::parse(R"({"ab_deal": "mine"})"));

  StartReady();
  RemoteConfig::InsertAbTestKvps(request);
  // A key that the request already has wins over the remote one, so ab_deal stays "mine". Keys
  // without the ab_ prefix, such as enable_referrals, are not copied.
  EXPECT_EQ(request, Json::parse(R"({"ab_deal": "mine", "ab_board": "green"})"));
  EXPECT_EQ(Settings().GetAbTestKeyValuePairs(), Json::parse(R"({"ab_board": "green", "ab_deal": "easy"})"));
}

TEST_F(RemoteSettings, HandTheCacheItsLimitAfterEachSuccessfulFetchOnly) {
  StartReady();
  ASSERT_TRUE(app.WaitUntil([] { return ZorvoCache::MaximumSizeBytes() == 26'214'400; }, 2)) << "the in-app default";

  service.server = {{"cache_size_bytes", "1000"}};
  Settings().UpdateConfigs();
  ASSERT_TRUE(app.WaitUntil([] { return ZorvoCache::MaximumSizeBytes() == 1000; }, 2));

  service.server = {{"cache_size_bytes", "5000"}};
  // Five failures use up all attempts of one update, so the 5000 on the server is never activated.
  service.fetchFailures = 5;
  Settings().UpdateConfigs();
  ASSERT_TRUE(app.WaitUntil([&] { return app.Shown("Error R10"); }, 20));
  EXPECT_EQ(ZorvoCache::MaximumSizeBytes(), 1000) << "a failed fetch leaves the limit alone";
}

TEST_F(RemoteSettings, AfterFiveFailedFetchesTheyAreReadyAndTheAlertOffersANewFetch) {
  service.fetchFailures = 5;
  Settings();
  ASSERT_TRUE(app.WaitUntil([&] { return app.Shown("Error R10"); }, 20));
  EXPECT_TRUE(app.Shown("Unable to connect to the server. Please check your internet connection and try again."));
  // Ready here means that the first round of fetching is over, not that it succeeded; the values
  // are then the defaults.
  EXPECT_TRUE(Settings().IsReady());
  EXPECT_EQ(becameReady, 1);
  EXPECT_THAT(service.fetchExpiries, SizeIs(5));
  EXPECT_THAT(app.ConsoleLines(Console::Level::Error).filter("FetchDataAsync: attempt"), SizeIs(5));
  EXPECT_THAT(States(), Contains("fetch_failed_waiting"));
  EXPECT_THAT(States(), Contains("fetch_faulted"));

  app.Tap("Okay");
  // The five failures are spent, so the fetch behind the button succeeds. The frames stepped below
  // let its answer arrive and make the settings ready a second time.
  EXPECT_THAT(service.fetchExpiries, SizeIs(6));
  app.Step(2);
  EXPECT_EQ(becameReady, 2);
}

TEST_F(RemoteSettings, OfflineTheyWaitSilentlyAndFetchOnceTheConnectionIsBack) {
  FakeNetwork network;
  // The network is down before the handler is created, so that its dialog is up by the time the
  // fetches fail.
  network.SetOnline(false);
  CheckNetworkHandler::EnsureCreated();
  app.Advance(10.5);
  ASSERT_TRUE(app.Shown("Network Status"));

  service.fetchFailures = 5;
  Settings();
  ASSERT_TRUE(app.WaitUntil([&] { return States().contains("waiting_for_connection"); }, 20));
  EXPECT_THAT(service.fetchExpiries, SizeIs(5));
  // Time alone starts no new attempt while the settings wait for a connection.
  app.Advance(5);
  EXPECT_THAT(service.fetchExpiries, SizeIs(5));

  network.SetOnline(true);
  app.Tap("Retry");
  ASSERT_TRUE(app.WaitUntil([&] { return service.fetchExpiries.size() == 6; }, 2));
  // The offline path replaces the alert that five failures raise when the app is online.
  EXPECT_FALSE(app.Shown("Error R10"));
  EXPECT_THAT(States(), Contains("idle_after_waiting"));
}

TEST_F(RemoteSettings, KeepOnlyTheAnswerOfAFetchWhoseUserIsStillSignedIn) {
  service.holdsFetches = true;
  service.server = {{"enable_game_cheats", "true"}};
  Settings();
  ASSERT_TRUE(app.WaitUntil([&] { return service.heldFetches.size() == 1; }, 2));

  // Another fetch for the same player is skipped.
  Settings().UpdateConfigs();
  // This finishes although the first fetch is still held: a skipped update returns at once and
  // does not wait for the running one.
  app.Await(Settings().UpdateConfigsAsync(), 1);
  EXPECT_THAT(service.heldFetches, SizeIs(1));

  // A fetch for a different player is not a duplicate, so the second one starts beside the held
  // one. The first still carries "true" from its start; the second gets "false".
  user = Standard("PlayerB");
  service.server = {{"enable_game_cheats", "false"}};
  Settings().UpdateConfigs();
  app.Step();
  ASSERT_THAT(service.heldFetches, SizeIs(2));

  // The answer meant for PlayerA arrives while PlayerB is signed in. It is reported and dropped,
  // and does not make the settings ready.
  service.heldFetches[0].SetResult();
  app.Step(2);
  EXPECT_THAT(app.ConsoleLines(Console::Level::Error), Contains(HasText("user changed while fetching data")));
  EXPECT_FALSE(Settings().IsReady());
  EXPECT_EQ(becameReady, 0);

  service.heldFetches[1].SetResult();
  app.Step(2);
  EXPECT_TRUE(Settings().IsReady());
  EXPECT_EQ(becameReady, 1);
  // False can only come from the second answer or the default; the "true" of the first was not
  // applied.
  EXPECT_FALSE(Settings().GameCheatsEnabled());
}

TEST_F(RemoteSettings, AFetchCancelledWhileItWaitsForSignInEndsWithAWarningAndNoError) {
  const TaskSource<> authReady;
  // The lambda holds a copy of the source, and cancelling through the local one cancels the task
  // that the settings wait on.
  RemoteConfig::Backend().waitForAuthReady = [authReady] { return authReady.GetTask(); };
  Settings();
  app.Advance(1);
  authReady.SetCancelled();
  app.Step();
  EXPECT_THAT(app.ConsoleLines(Console::Level::Warning), Contains(HasText("FetchDataAsync: cancelled")));
  EXPECT_THAT(app.ConsoleLines(Console::Level::Error), Not(Contains(HasText("FetchDataAsync"))));
}

TEST_F(RemoteSettings, DefaultsThatCannotBeInstalledEndTheAppThroughAnAlert) {
  service.defaultsFailures = 5;
  Settings();
  ASSERT_TRUE(app.WaitUntil([&] { return app.Shown("Oops!"); }, 20));
  // Fetching depends on installed defaults, so after five refusals no fetch is started at all.
  EXPECT_THAT(service.fetchExpiries, IsEmpty());
  // The exit is requested only once the player has dismissed the alert, so the message can be
  // read.
  EXPECT_EQ(Application::RequestedExitCode(), std::nullopt);
  app.Tap("Okay");
  EXPECT_EQ(Application::RequestedExitCode(), EXIT_FAILURE);
}

TEST(RemoteSettingsAtTheQuit, LetAVerboseLineBeDroppedRatherThanFailItsCaller) {
  Driver app;
  app.Start(Driver::kEmptyScene);
  RemoteConfig::EnsureCreated();
  bool threw = false;
  // The line is logged while the app is quitting. Catching inside the handler turns an exception
  // into a flag that can be checked once Quit has returned.
  Application::Quitting.Subscribe(RemoteConfig::Instance(), [&] {
    try {
      ULogPrefixer::Get("Closing").LogVerbose("last words");
    } catch (...) {
      threw = true;
    }
  });
  app.Quit();
  EXPECT_FALSE(threw);
  EXPECT_THAT(app.ConsoleLines(), Not(Contains(HasText("last words"))));
}

}  // namespace
