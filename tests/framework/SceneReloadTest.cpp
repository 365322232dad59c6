/*
 * Checks the loading of a scene that may already be loaded: the first call loads it, and a second
 * one unloads it and triggers the loader again once the unload has finished. The return value
 * tells whether such a reload was scheduled. The fixture records loads as plus and unloads as
 * minus, so their order can be compared.
 */
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"
#include "engine/views/SceneLoader.h"
#include "framework/scenes/SceneLoaderExtensions.h"
#include "support/Driver.h"
#include "support/Matchers.h"

using namespace testing;
using SceneLoaderExtensions::LoadSceneAsyncUnique;

namespace {

class SceneReload : public Test {
 protected:
  SceneReload() {
    app.DefineScene("extra", "Item {}");
    Scenes::Loaded.Subscribe(loader, [this](const QString& name) { events << "+" + name; });
    Scenes::Unloaded.Subscribe(loader, [this](const QString& name) { events << "-" + name; });
  }

  bool WaitForEvents(int count) {
    return app.WaitUntil([&] { return events.size() == count; });
  }

  QStringList events;
  Driver app;
  // Comes after app, which has to exist before anything can be instantiated in it.
  SceneLoader* loader = Find::On<SceneLoader>(app.Instantiate(R"(Item { SceneLoader { sceneName: "extra" } })"));
};

TEST_F(SceneReload, ALoadedSceneGoesBeforeItComesAgain) {
  EXPECT_FALSE(LoadSceneAsyncUnique(*loader));
  EXPECT_TRUE(Scenes::Named("extra"));
  ASSERT_TRUE(WaitForEvents(1));

  app.ClearConsole();
  EXPECT_TRUE(LoadSceneAsyncUnique(*loader));
  ASSERT_TRUE(WaitForEvents(3));
  EXPECT_THAT(events, ElementsAre("+extra", "-extra", "+extra"));
  EXPECT_THAT(app.ConsoleLines(),
              ElementsAre("unload extra and schedule reload", "finished unload of extra, triggering loader"));
}

TEST_F(SceneReload, ALoaderThatIsGoneByThenIsNotTriggered) {
  app.Await(Scenes::Load("extra", Scenes::Mode::Additive));
  // Moving the loader's item into the scene that is about to be unloaded makes the unload destroy
  // the loader, so nothing is left to trigger.
  SceneObject::SetParent(loader->Item(), Scenes::Named("extra"));
  EXPECT_TRUE(LoadSceneAsyncUnique(*loader));
  app.Step(5);
  EXPECT_FALSE(Scenes::Named("extra"));
}

TEST_F(SceneReload, ALoaderThatNamesNoSceneUnloadsNothing) {
  // An index of -1 names no scene, so nothing is scheduled and the loader's own error turns up as
  // uncaught.
  loader->GetSceneBy = SceneLoader::Naming::BuildIndex;
  loader->SceneBuildIndex = -1;
  EXPECT_FALSE(LoadSceneAsyncUnique(*loader));
  app.Step(2);
  EXPECT_THAT(app.TakeUncaught(), ElementsAre(HasText("no scene named")));

  // A way with no name, as QML may set, is what this refuses.
  // NOLINTNEXTLINE(clang-analyzer-optin.core.EnumCastOutOfRange)
  loader->GetSceneBy = static_cast<SceneLoader::Naming>(2);
  EXPECT_THROW(LoadSceneAsyncUnique(*loader), ArgumentOutOfRangeError);
}

}  // namespace
