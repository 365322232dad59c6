/*
 * Loads empty scenes under chosen names and lists which questions about them hold, so one
 * comparison also catches a question that wrongly says yes.
 */
#include "engine/scene/Scenes.h"
#include "framework/scenes/SceneChecker.h"
#include "support/Driver.h"

using namespace testing;
using namespace SceneChecker;

namespace {

/// The names of the questions that are answered with yes.
QString Holding() {
  const std::pair<QString, bool (*)()> questions[] = {
      {"boot", IsBoot},
      {"bootActive", IsBootActive},
      {"splash", IsSplash},
      {"splashActive", IsSplashActive},
      {"loading", IsLoading},
      {"loadingActive", IsLoadingActive},
      {"dashboard", IsInDashboard},
      {"dashboardActive", IsDashboardActive},
      {"game", IsInGameScene},
      {"gameActive", IsGameSceneActive},
  };
  QStringList holding;
  for (const auto& [name, holds] : questions) {
    if (holds()) holding << name;
  }
  return holding.join(' ');
}

TEST(SceneChecker, KnowsEachSceneByItsExactName) {
  Driver app;
  // Before any load, boot and splash hold although neither scene is active.
  EXPECT_EQ(Holding(), "boot splash");
  const std::pair<QString, QString> cases[] = {
      {"boot", "boot bootActive"},
      {"splash", "splash splashActive"},
      {"loading", "loading loadingActive"},
      {"game", "game gameActive"},
      {"game1", "game gameActive"},
      {"Game", ""},
      {"game2", ""},
  };
  // Each load replaces the scene before it, so answers do not pile up. The last two names show
  // that case and number matter.
  for (const auto& [scene, expected] : cases) {
    app.DefineScene(scene, "Item {}");
    app.Await(Scenes::Load(scene));
    EXPECT_EQ(Holding(), expected) << qPrintable(scene);
  }
}

TEST(SceneChecker, TellsOpenFromLoadedFromActive) {
  Driver app;
  for (const auto* name : {kDashboard, kLoading}) app.DefineScene(name, "Item {}");
  EXPECT_EQ(GetScene(kDashboard), nullptr);
  const auto load = Scenes::Load(kDashboard);
  // The scene can be found as soon as its load begins, but counts as the dashboard only once
  // loaded.
  EXPECT_NE(GetScene(kDashboard), nullptr);
  EXPECT_FALSE(IsInDashboard());
  app.Await(load);
  // An additive load leaves the earlier scene active, so loadingActive does not hold.
  app.Await(Scenes::Load(kLoading, Scenes::Mode::Additive));
  EXPECT_EQ(Holding(), "loading dashboard dashboardActive");
}

}  // namespace
