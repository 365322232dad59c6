/*
 * Opens the help page in the in-app browser from the dashboard, closes it, then plays a game and
 * checks that no web view is left. The web engine must not be loaded before the link is tapped, so
 * that is checked first.
 */
#include "engine/scene/Scenes.h"
#include "engine/web/WebEngine.h"
#include "engine/web/WebView.h"
#include "framework/scenes/SceneChecker.h"
#include "game/GameDriver.h"
#include "roads/ReturningPlayer.h"
#include "support/Matchers.h"
#include "support/RealTime.h"
#include "support/SimulatedDeviceSupport.h"

using namespace testing;

namespace {

// Inactive views count too, so a page that was only hidden would still show up here.
int WebViews() {
  return static_cast<int>(Find::AllOfType<WebView>(Find::Inactive::Include).size());
}

TEST(WebPagesRoad, TheDashboardsHelpLinkShowsTheRealPageInTheInAppBrowserAndAGameAfterItRunsWithoutOne) {
  const ReturningPlayer player;
  GameDriver game({.profile = player.profile.path(), .draws = true});
  game.Start();
  ASSERT_TRUE(Scenes::IsLoaded(SceneChecker::kDashboard));
  EXPECT_FALSE(WebEngine::IsLoaded()) << "nothing has needed a page yet";

  game.Tap("Help Button");
  const DeviceWebBrowser& browser = TheDevice().InAppBrowser();
  // A title can be set while its page is still loading, so both conditions are awaited.
  ASSERT_TRUE(WaitInRealTime(game, [&] { return browser.PageTitle() == "Help Center" && !browser.IsLoading(); }));
  game.Advance(0.5);
  EXPECT_TRUE(game.Shown("Browser Page"));
  EXPECT_TRUE(game.Shown("Help Center")) << "the bar's title";
  EXPECT_THAT(browser.Address().toStdString(), HasSubstr("/pages/help?utm_source=Games_Android"));
  game.Screenshot("road-help-page");

  game.Tap("Close Browser");
  EXPECT_FALSE(game.Shown("In-App Browser"));
  game.Step();
  EXPECT_EQ(WebViews(), 0) << "a closed browser keeps no page";

  game.PlayFromDashboard();
  EXPECT_TRUE(game.Shown("Hint"));
  EXPECT_EQ(WebViews(), 0);
}

}  // namespace
