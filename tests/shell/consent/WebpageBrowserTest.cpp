/*
 * Drives a WebpageBrowser in an otherwise empty scene and reads the results back from the app's
 * journal, speaker, console and simulated device. One parameterized test presses a button twice,
 * without and then with a sound player, and compares the page, title, sound and analytics with the
 * button's table row. Two plain tests cover custom addresses: one that opens, and several that are
 * refused. The journal keeps growing through a test, so expected counts include what earlier steps
 * wrote.
 */
#include "data/config/AppSettings.h"
#include "framework/FrameworkHooks.h"
#include "shell/consent/WebpageBrowser.h"
#include "support/Driver.h"
#include "support/Matchers.h"
#include "support/RealTime.h"
#include "support/SimulatedDeviceSupport.h"

using namespace testing;

namespace {

// One row of the table. The title is what the caller passes and the browser sheet displays, while
// the heading is compared with the loaded page's own title; for Terms these are "Terms & Privacy"
// and "Terms of Service".
struct Button {
  const char* name;
  void (WebpageBrowser::*press)();
  const char* event;
  /// On the local server, with the query.
  const char* page;
  const char* title;
  /// The page's own heading, which shows that it was loaded.
  const char* heading;
};

class WebPageButtons : public TestWithParam<Button> {};

/// Once the page is in, and the sheet has slid into place.
bool ShowsPage(Driver& app, const QString& title) {
  const DeviceWebBrowser& browser = TheDevice().InAppBrowser();
  // Both conditions are read in the same check, so a matching title does not end the wait while
  // the page is still loading.
  const bool shows = WaitInRealTime(app, [&] { return browser.PageTitle() == title && !browser.IsLoading(); });
  app.Advance(0.5);
  return shows;
}

QString OnServer(const Json& url) {
  return QUrl(url.get<QString>()).toString(QUrl::RemoveScheme | QUrl::RemoveAuthority);
}

TEST_P(WebPageButtons, SoundWhenThereIsAPlayerSendTheirEventAndOpenThePageUnderItsTitle) {
  const Button& button = GetParam();
  // Drawn, since a web page shows in a screenshot only once the window has drawn it.
  Driver app({.draws = true});
  // The chained assignment gives both hooks the same answer, and does so before Start, so that the
  // app finds them in place from its first frame.
  FrameworkHooks::Get().isBackendCreated = FrameworkHooks::Get().isAnalyticsEnabled = [] { return true; };
  app.Start(Driver::kEmptyScene);
  auto* pages = Find::On<WebpageBrowser>(app.Instantiate("Item { WebpageBrowser {} }"));

  // The player made in the second pass is the first one in the scene. The first pass adds no
  // sound, so the second expects a single "uiButton1", while the openings add up to 1 and then 2.
  for (const bool hasPlayer : {false, true}) {
    if (hasPlayer) app.Instantiate("SoundEffectsPlayer {}");
    (pages->*button.press)();
    EXPECT_EQ(app.Speaker().heard, hasPlayer ? QStringList{"uiButton1"} : QStringList());
    const auto opened = app.Journal("in_app_browser");
    ASSERT_THAT(opened, SizeIs(hasPlayer ? 2 : 1));
    EXPECT_EQ(OnServer(opened.back()["url"]), button.page);
    EXPECT_EQ(opened.back()["title"], button.title);
    EXPECT_EQ(opened.back()["hidesHistoryButtons"], true);

    ASSERT_TRUE(ShowsPage(app, button.heading));
    EXPECT_TRUE(app.Shown("Browser Page"));
    EXPECT_TRUE(app.Shown(button.title));
    EXPECT_TRUE(app.Shown("Close Browser"));
    EXPECT_FALSE(app.Shown("Browser Back"));
    if (hasPlayer && button.press == &WebpageBrowser::OnTermsButtonClicked) app.Screenshot("in-app-browser");
    app.Tap("Close Browser");
    EXPECT_FALSE(app.Shown("In-App Browser"));
  }
  // The terms buttons send their event before the line on the page that opens, the support button after it.
  std::vector<std::string> told;
  // Reduces the journal to the order of two things, the button's event and the log line with the
  // address, and passes over other events.
  for (const Json& event : app.Journal("analytics")) {
    if (event["name"] == button.event) {
      EXPECT_EQ(event["parameters"], Json({{"generic_string_param", 1}}));
      told.emplace_back("event");
    } else if (event["parameters"].dump().find("Opening URL") != std::string::npos) {
      told.emplace_back("line");
    }
  }
  const bool eventFirst = button.press != &WebpageBrowser::OnSupportButtonClicked;
  const auto once = eventFirst ? std::vector<std::string>{"event", "line"} : std::vector<std::string>{"line", "event"};
  // The pair appears twice because the button was pressed twice: a terms button gives event, line,
  // event, line.
  EXPECT_THAT(told, ElementsAre(once[0], once[1], once[0], once[1]));
  EXPECT_THAT(app.ConsoleLines(), Contains(HasText("WebpageBrowser: Opening URL [MOBILE ONLY]: http://127.0.0.1:")));
}

// The rows with a query show that it reaches the opened address unchanged. The lambda turns the
// name field into the test's suffix.
INSTANTIATE_TEST_SUITE_P(
    , WebPageButtons,
    Values(Button{"Terms", &WebpageBrowser::OnTermsButtonClicked, "clicked_termsprivacy", "/pages/terms",
                  "Terms & Privacy", "Terms of Service"},
           Button{"ZorvoTerms", &WebpageBrowser::OnZorvoTermsButtonClicked, "clicked_termsprivacy", "/pages/privacy",
                  "Terms & Privacy", "Privacy Policy"},
           Button{"DashboardTerms", &WebpageBrowser::OnDashboardTermsButtonClicked, "clicked_termsprivacy",
                  "/pages/privacy?utm_source=Games_Android&utm_medium=Solitaire", "Terms & Privacy", "Privacy Policy"},
           Button{"Support", &WebpageBrowser::OnSupportButtonClicked, "clicked_support",
                  "/pages/help?utm_source=Games_Android&utm_medium=Solitaire", "Help Center", "Help Center"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(WebpageBrowser, ACustomPageOpensUnderItsTitleWithoutSoundOrEventAndTheCacheCanBeCleared) {
  Driver app;
  FrameworkHooks::Get().isBackendCreated = FrameworkHooks::Get().isAnalyticsEnabled = [] { return true; };
  app.Start(Driver::kEmptyScene);
  // With a player in the scene, the silence expected below comes from the call itself and not from
  // a lack of anything to play it.
  app.Instantiate("SoundEffectsPlayer {}");
  auto* pages = Find::On<WebpageBrowser>(app.Instantiate("Item { WebpageBrowser {} }"));
  const DeviceWebBrowser& browser = TheDevice().InAppBrowser();

  // The store's own address of an app's page, which the device shows as that page.
  pages->OpenCustomURL("Another Game", "market://details?id=com.tembrix.keltrummahjong");
  EXPECT_FALSE(browser.IsOpen()) << "the browser answers in a later frame";
  ASSERT_TRUE(ShowsPage(app, "Keltrum Mahjong"));
  EXPECT_TRUE(app.Shown("Another Game"));
  EXPECT_THAT(app.Speaker().heard, IsEmpty());
  QStringList events;
  for (const Json& event : app.Journal("analytics")) events << event["name"].get<QString>();
  EXPECT_THAT(events, Contains("debug_log")) << "the analytics are on";
  // Each also holds for an empty list, so the Contains check before it is what proves that events
  // were recorded at all.
  EXPECT_THAT(events, Each(Eq("debug_log")));

  app.Tap("Close Browser");
  pages->OnClearCacheClicked();
  EXPECT_THAT(app.Journal("in_app_browser_cache_cleared"), SizeIs(1));
}

// Errors pile up in the console over the loop, so each pass looks for the line with its own
// address. The last address has the market scheme that is accepted elsewhere, which shows that the
// scheme alone is not enough.
TEST(WebpageBrowser, OpensOnlyWebAndStoreAddresses) {
  Driver app;
  app.Start(Driver::kEmptyScene);
  auto* pages = Find::On<WebpageBrowser>(app.Instantiate("Item { WebpageBrowser {} }"));
  for (const QString url : {"http://pages.example/terms", "javascript:alert(document.cookie)", "file:///etc/passwd",
                            "intent://terms#Intent;package=com.example;end", "market://details?id=com.x;reboot"}) {
    pages->OpenCustomURL("Terms", url);
    EXPECT_THAT(
        app.ConsoleLines(Console::Level::Error),
        Contains(HasText("WebpageBrowser: refusing to open " + url + ": only web and store addresses are opened")));
  }
  // An accepted address opens the browser in a later frame, so without this step the two checks
  // below would hold even if one had been let through.
  app.Step();
  EXPECT_THAT(app.Journal("in_app_browser"), IsEmpty());
  EXPECT_FALSE(TheDevice().InAppBrowser().IsOpen());
}

}  // namespace
