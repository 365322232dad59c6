// The real dashboard scene over a stand-in of the loading screen, against the local server, as on a first load.
#pragma once

#include <QDir>

#include "backend/functions/CloudFunctions.h"
#include "backend/startup/BackendManager.h"
#include "data/user_data/UserDataManager.h"
#include "engine/scene/Scenes.h"
#include "engine/views/UIMessages.h"
#include "local/backend/LocalFunctions.h"
#include "shell/dashboard/DashboardManager.h"
#include "support/BootServices.h"
#include "support/Driver.h"
#include "support/InterceptedFunctions.h"
#include "support/Matchers.h"

class DashboardApp {
 public:
  enum class LoadingScreen {
    /// Unloads itself on "OnHideLoad", as the real one does once its clouds have gone.
    Lifts,
    /// Never goes by itself.
    Stays,
  };

  struct Options {
    Driver::Options driver = {};
    LoadingScreen loadingScreen = LoadingScreen::Lifts;
    /// Merged into the local server's settings.
    const char* serverSettings = nullptr;
  };

  static constexpr double kStartUpSeconds = 60;

  DashboardApp() : DashboardApp(Options()) {}
  explicit DashboardApp(const Options& options) : app(WithServerSettings(options)) {
    functions.Intercept();
    app.DefineScene("loading", options.loadingScreen == LoadingScreen::Lifts ? R"(
      Item {
        objectName: "Loading Screen"
        SceneUnloader { request: "OnHideLoad"; reply: "OnLoadingScreenLifted" }
      })"
                                                                             : R"(
      Item { objectName: "Loading Screen" })");
    UIMessages::Received.Subscribe(counting, [this](const QString& message) { messages << message; });
    DashboardManager::OnUIConfigured.Subscribe(counting, [this] { ++setups; });
  }

  /// The loading screen and the services under it, until the backend is ready.
  void StartServices() {
    app.Start("loading");
    BootServices::Create();
    ASSERT_TRUE(app.WaitUntil([] { return BackendManager::IsReady(); }, kStartUpSeconds));
  }

  /// Loads the dashboard over the loading screen, as the loading screen's own loader does.
  void LoadDashboard() {
    app.Await(Scenes::Load("dashboard", Scenes::Mode::Additive));
    Scenes::SetActive(Scenes::Named("dashboard"));
  }

  /// All of it, up to the end of the first setup.
  void Open() {
    StartServices();
    LoadDashboard();
    ASSERT_TRUE(app.WaitUntil([this] { return setups > 0; }));
  }

  DashboardManager& Manager() const { return *DashboardManager::Instance(); }

  static LocalFunctions& Functions() { return dynamic_cast<LocalFunctions&>(FunctionsService::Get()); }

  /// The server's own answer to the function for the current user, merged with the patch (where null removes).
  Json ServerAnswer(const QString& function, const Json& patch = Json::object()) {
    Json answer = app.Await(CloudFunctions::CallHttpsFunctionAsync(function)).Data;
    answer.merge_patch(patch);
    return answer;
  }

  Json RewardConfigAnswer(const Json& patch = Json::object()) {
    return ServerAnswer(UserDataManager::UserRewardConfigFunc, patch);
  }

  /// The next answer to the function is the server's own, patched.
  void PatchNextAnswer(const QString& function, const Json& patch) {
    Functions().GarbleNextAnswer(function, ServerAnswer(function, patch));
  }

  /// As when the server cannot be reached; the dashboard's other calls, such as the cross-promotion feed's, go on.
  void FailNextRewardConfigFetch() {
    functions.FailNext(UserDataManager::UserRewardConfigFunc,
                       std::make_exception_ptr(FunctionsError(FunctionsError::Code::Unavailable, "unreachable")));
  }

  void AnswerNextRewardConfig(const char* patch) {
    PatchNextAnswer(UserDataManager::UserRewardConfigFunc, Json::parse(patch));
  }

  /// Sets the screen up again, as another feature asks for, and waits until that is done.
  void Refresh(bool updateUrc) {
    const int before = setups;
    Manager().RefreshUI(updateUrc);
    EXPECT_TRUE(app.WaitUntil([&] { return setups > before && !Manager().IsSettingUpUI(); }));
  }

  /// How often the server was asked for the reward configuration.
  int RewardConfigCalls() const {
    return static_cast<int>(std::ranges::count_if(app.Journal("server_call"), [](const Json& call) {
      return call.value("function", "") == UserDataManager::UserRewardConfigFunc;
    }));
  }

  bool IsShown(const QString& name) const { return app.Shown(name) != nullptr; }

  QString TextOf(const QString& name) const {
    const QQuickItem* item = Find::Named(name);
    return item ? item->property("text").toString() : "<" + name + " is not active>";
  }

  bool LoadingScreenIsUp() const { return Scenes::IsLoaded("loading"); }

  int Count(const QString& message) const { return static_cast<int>(messages.count(message)); }

  /// Made before the app, and gone after it.
  InterceptedFunctions functions;
  Driver app;
  QStringList messages;
  int setups = 0;

 private:
  /// Ends the counting before what it counts into has gone.
  const Lifetime counting;

  static Driver::Options WithServerSettings(const Options& options) {
    Driver::Options driver = options.driver;
    if (!options.serverSettings) return driver;
    // A profile of its own, whose server folder holds the settings before the server starts.
    static QTemporaryDir profile;
    EXPECT_TRUE(QDir().mkpath(profile.filePath("server")));
    QFile file(profile.filePath("server/settings.json"));
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(options.serverSettings);
    driver.profile = profile.path();
    return driver;
  }
};
