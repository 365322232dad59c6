/*
 * Checks how the splash scene hands over to the loading scene. With its animation, the end of the
 * clip starts the change; with a bare SplashHandler, nothing happens until ContinueToGame is
 * called, and a loading scene that is already there is not loaded again.
 */
#include "engine/scene/Scenes.h"
#include "shell/boot/SplashHandler.h"
#include "support/Driver.h"
#include "support/Matchers.h"

using testing::Contains;
using testing::ElementsAre;

namespace {

TEST(Splash, PlaysInUnderASecondAndItsEndLeadsToTheLoadingScreenAlone) {
  Driver app({.draws = true});
  app.Boot();
  ASSERT_TRUE(app.WaitUntil([] { return Scenes::Active()->Name() == "splash"; }, 5));
  const double start = Time::Now();
  app.Advance(0.5);
  app.Screenshot("splash");

  ASSERT_TRUE(app.WaitUntil([] { return Scenes::IsLoaded("loading"); }, 1));
  // The wait above could end as late as 1.5 seconds after the start, so the limit of one second is
  // checked separately.
  EXPECT_LT(Time::Now() - start, 1);
  EXPECT_THAT(app.ConsoleLines(), Contains("LoadingAnimation: Splash animation is done."));
  EXPECT_EQ(Scenes::All().value(0), Scenes::Named("loading")) << "the splash is gone, and nothing lies beneath";
  EXPECT_EQ(Time::TargetFrameRate(), 60);
}

TEST(Splash, WithoutAnAnimatorWaitsForBeingToldAndNeverLoadsWhatIsLoadedAlready) {
  Driver app;
  app.DefineScene("splash", "Item { SplashHandler { objectName: \"Splash\" } }");
  app.DefineScene("loading", "Item {}");
  app.Start("splash");
  app.Advance(3);
  EXPECT_TRUE(Scenes::IsLoaded("splash"));

  auto* splash = Find::OfType<SplashHandler>();
  // Additive keeps the splash loaded, so its handler is still there to be called with the loading
  // scene beside it.
  app.Await(Scenes::Load("loading", Scenes::Mode::Additive));
  splash->ContinueToGame();
  app.Step(3);
  EXPECT_THAT(app.ConsoleLines(Console::Level::Error),
              ElementsAre("SplashHandler: ContinueToGame() => Scene already loaded: loading"));
  EXPECT_TRUE(Scenes::IsLoaded("splash"));
}

}  // namespace
