/*
 * Runs a StreakLoader subclass inside a dashboard app and checks when it spawns, when it refuses
 * and what it leaves behind. The subclass counts the spawns that reach it and keeps the
 * configuration it was handed, so a test can tell one spawn from two requests for it. Each test
 * brings the dashboard to the state it needs, adds the loader, then steps frames until the
 * asynchronous spawn has landed or failed. Panels are counted across the scene, so a leaked
 * instance shows up even when its loader is gone.
 */
#include "data/models/UserRewardConfig.h"
#include "engagement/streak_loaders/StreakLoader.h"
#include "framework/assets/AddressableHelper.h"
#include "shell/dashboard/DashboardApp.h"

using namespace testing;

namespace {

struct Panel : Component {};

/// Makes one panel from a template under its own object, and tells what it was given.
class PanelLoader : public StreakLoader {
 public:
  bool Spawned() const override { return _panel.IsValid(); }
  Panel* Instance() const { return _panel.Result(); }

  int spawns = 0;
  std::shared_ptr<UserRewardConfig> spawnedWith;

 protected:
  // The count goes up before the wait, so a spawn that is cancelled later is counted too.
  Task<> DoSpawnAsync(std::shared_ptr<UserRewardConfig> urc, CancellationToken token) override {
    ++spawns;
    spawnedWith = urc;
    _panel = AddressableHelper::InstantiateAsyncT<Panel>(AssetReference("test/panel"), Item(), false);
    co_await _panel.GetTask();
    // The token can be cancelled while the panel is still being made. The finished instance is
    // then released here, or it would stay in the scene with nobody to despawn it.
    if (token.IsCancelled()) _panel.Release();
  }
  void DoDespawn() override { _panel.Release(); }

 private:
  InstantiationHandle<Panel> _panel;
};

class StreakLoaders : public Test {
 protected:
  // The template names the Panel type, so the type is registered before anything is built from it.
  StreakLoaders() {
    qmlRegisterType<Panel>("Fixtures", 1, 0, "Panel");
    dashboard.app.DefineResource("test/panel", R"(Item { objectName: "Test Panel"; Panel {} })");
  }

  /// Outlives the loading screen, as a loader of the persistent scene does.
  static PanelLoader* AddLoader() {
    QQuickItem* item = SceneObject::Create("Loader");
    Scenes::MakePersistent(item);
    return SceneObject::AddComponent<PanelLoader>(item);
  }

  static int PanelCount() { return static_cast<int>(Find::AllOfType<Panel>().size()); }

  int NoConfigErrors() const {
    return static_cast<int>(
        app.ConsoleLines(Console::Level::Error).filter("StreakLoader: cannot spawn because urc is null").size());
  }

  DashboardApp dashboard;
  Driver& app = dashboard.app;
};

TEST_F(StreakLoaders, BothAttemptsOfAnEnabledLoaderLeaveOnePieceWhichADespawnReleases) {
  dashboard.Open();
  const QPointer<PanelLoader> loader = AddLoader();
  ASSERT_TRUE(app.WaitUntil([&] { return loader->Instance() != nullptr; }));
  // The panel is there already; ten more frames give a second attempt the time to add another one,
  // if it were going to.
  app.Step(10);
  EXPECT_EQ(loader->spawns, 1) << "the identity subscription and the enable hook each start an attempt";
  EXPECT_EQ(PanelCount(), 1);
  EXPECT_EQ(loader->spawnedWith, UserDataManager::Instance()->GetUserRewardConfigCachedValue());

  // A spawn on a loader that has its piece, and a second despawn in a row, must both be harmless.
  // The total of 2 further down is the first spawn plus the one after the despawn, so this request
  // adds none.
  loader->SpawnFireAndForget();
  loader->DespawnFireAndForget();
  loader->DespawnFireAndForget();
  ASSERT_TRUE(app.WaitUntil([&] { return PanelCount() == 0; }));
  EXPECT_FALSE(loader->Spawned());
  loader->SpawnFireAndForget();
  ASSERT_TRUE(app.WaitUntil([&] { return PanelCount() == 1; }));
  EXPECT_EQ(loader->spawns, 2);

  SceneObject::Destroy(loader->Item());
  app.Step(2);
  EXPECT_EQ(PanelCount(), 0) << "a loader that goes takes its piece along";
}

TEST_F(StreakLoaders, ALoaderDestroyedWhileItSpawnsLeavesNothingAndSaysSo) {
  dashboard.Open();
  // A plain pointer will do here, as the loader is not touched after it is destroyed. No frame
  // passes between adding and destroying it, so the spawn cannot have finished.
  PanelLoader* loader = AddLoader();
  SceneObject::Destroy(loader->Item());
  app.Step(10);
  EXPECT_EQ(PanelCount(), 0);
  EXPECT_THAT(app.ConsoleLines(Console::Level::Log), Contains(HasText("Spawn cancelled: ")));
}

TEST_F(StreakLoaders, WithoutAConfigurationItWaitsForTheDashboardAndTakesWhatItHoldsThen) {
  dashboard.StartServices();
  ASSERT_EQ(UserDataManager::Instance()->GetUserRewardConfigCachedValue(), nullptr);
  // With nothing cached and the next fetch failing, the loader's first attempt has no
  // configuration to spawn with.
  dashboard.FailNextRewardConfigFetch();
  const QPointer<PanelLoader> loader = AddLoader();
  ASSERT_TRUE(app.WaitUntil([&] { return NoConfigErrors() == 1; }));
  app.StepBy(3);
  EXPECT_EQ(loader->spawns, 0) << "it waits for the dashboard";

  dashboard.LoadDashboard();
  ASSERT_TRUE(app.WaitUntil([&] { return loader->Instance() != nullptr; }));
  EXPECT_EQ(loader->spawns, 1);
  EXPECT_NE(loader->spawnedWith, nullptr);
  // Still the one error from before the dashboard loaded: the attempt that succeeds reports
  // nothing.
  EXPECT_EQ(NoConfigErrors(), 1);
}

}  // namespace
