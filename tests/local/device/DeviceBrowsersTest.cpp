/*
 * Drives the simulated device's two browsers and its review prompt the way a player would, by taps
 * on named items. The in-app browser opens over the app, which keeps its focus, while the device's
 * own browser comes to the front and takes the focus away until the player returns. Opened
 * addresses pass through a check that refuses other schemes, and pages and forms outside the local
 * server are reported as a problem instead of being loaded. Pages take time to load, so helpers
 * wait for a page before a test goes on.
 */
#include "data/config/AppSettings.h"
#include "engine/Application.h"
#include "platform/InAppBrowser.h"
#include "platform/StoreReview.h"
#include "platform/UrlOpener.h"
#include "support/Matchers.h"
#include "support/RealTime.h"
#include "support/SimulatedDeviceSupport.h"
#include "support/TestWebServer.h"

using namespace testing;

namespace {

QUrl Page(const QString& path) {
  // A path that starts with a slash replaces the whole path of the network check address, so the
  // page lies on the same host and port.
  return AppSettings::NetworkCheckUrl().resolved(QUrl(path));
}

QString PageText() {
  const QQuickItem* page = Find::Named("Browser Page");
  // Empty while no page item exists, so that a wait can poll it from the first frame.
  return page ? page->property("text").toString() : QString();
}

class DeviceBrowsers : public Test {
 protected:
  DeviceBrowsers() { app.Start(Driver::kEmptyScene); }

  /// Once the in-app browser's page is in, and its sheet has slid into place.
  bool ShowsPage(const QString& title) {
    const DeviceWebBrowser& browser = device.InAppBrowser();
    const bool shows = WaitInRealTime(app, [&] { return browser.PageTitle() == title && !browser.IsLoading(); });
    app.Advance(0.5);
    return shows;
  }

  /// Once the device browser's page is in.
  bool Shows(const QString& part) {
    const bool shows = app.WaitUntil([&] { return PageText().contains(part); });
    app.Advance(0.5);
    return shows;
  }

  // Drawn, since a web page shows in a screenshot only once the window has drawn it.
  Driver app{{.draws = true}};
  // Declared after the Driver, since members are built in order and the device is asked for once
  // the app exists.
  SimulatedDevice& device = TheDevice();
};

TEST_F(DeviceBrowsers, TheInAppBrowserKeepsAHistoryWhenTheAppLetsItShowOne) {
  InAppBrowser::Get().OpenURL(Page("/pages/terms"), {});
  ASSERT_TRUE(ShowsPage("Terms of Service"));
  EXPECT_TRUE(app.Shown("Terms of Service"));
  EXPECT_TRUE(app.Shown("Browser Page"));
  EXPECT_TRUE(app.Shown("Browser Back"));
  EXPECT_TRUE(Application::HasFocus());
  app.Screenshot("in-app-browser-page");

  device.InAppBrowser().Follow("/pages/privacy");
  ASSERT_TRUE(ShowsPage("Privacy Policy"));
  app.Tap("Browser Back");
  EXPECT_TRUE(ShowsPage("Terms of Service"));
  app.Tap("Browser Forward");
  EXPECT_TRUE(ShowsPage("Privacy Policy"));

  // Each opening starts a history of its own.
  InAppBrowser::Get().OpenURL(Page("/pages/help"), {});
  ASSERT_TRUE(ShowsPage("Help Center"));
  EXPECT_FALSE(device.InAppBrowser().CanGoBack());
  app.Tap("Close Browser");
  EXPECT_FALSE(app.Shown("In-App Browser"));
  EXPECT_FALSE(app.Shown("Browser Page"));
}

TEST_F(DeviceBrowsers, SayWhyAPageCannotBeShownAndTryAgain) {
  InAppBrowser::Get().OpenURL(QUrl("https://zorvo.example/privacy"), {.pageTitle = "Elsewhere"});
  app.Step();
  EXPECT_THAT(device.InAppBrowser().Problem().toStdString(), HasSubstr("only the pages of the local server"));
  EXPECT_FALSE(app.Shown("Try again"));

  // A page outside the local server offers no second try, as above, but being offline can pass, so
  // here the button appears and loads the same page.
  device.SetOnline(false);
  InAppBrowser::Get().OpenURL(Page("/pages/help"), {.pageTitle = "Help Center"});
  app.Advance(0.5);
  EXPECT_TRUE(app.Shown("The simulated device is offline."));
  app.Screenshot("in-app-browser-offline");
  device.SetOnline(true);
  app.Tap("Try again");
  EXPECT_TRUE(ShowsPage("Help Center"));
}

TEST_F(DeviceBrowsers, OnlyWebAndStoreAddressesAreOpened) {
  for (const char* address : {"javascript:alert(1)", "file:///etc/passwd", "intent://scan/#Intent;scheme=zxing;end",
                              "tel:+15550100", "market://search?q=keltrum"}) {
    InAppBrowser::Get().OpenURL(QUrl(address), {});
    UrlOpener::Get().OpenUrl(QUrl(address));
  }
  app.Step(2);
  // Five addresses, each tried in the in-app browser and with the opener, give ten refusals.
  EXPECT_THAT(app.Journal("url_refused"), SizeIs(10));
  EXPECT_THAT(app.Journal("url_opened"), IsEmpty());
  EXPECT_THAT(app.Journal("in_app_browser"), IsEmpty());
  EXPECT_THAT(app.ConsoleLines(Console::Level::Error),
              Contains("The simulated device opens only web and store addresses, "
                       "not file:///etc/passwd"));
  EXPECT_FALSE(app.Shown("In-App Browser"));
  EXPECT_TRUE(Application::HasFocus());
}

TEST_F(DeviceBrowsers, AnOpenedAddressBringsTheDevicesBrowserToTheFrontUntilThePlayerComesBack) {
  UrlOpener::Get().OpenUrl(Page("/store/com.tembrix.keltrummahjong"));
  // Opening takes effect in the next step, so the app still has the focus here.
  EXPECT_TRUE(Application::HasFocus());
  app.Step();
  EXPECT_FALSE(Application::HasFocus());
  ASSERT_TRUE(Shows("Match the tiles"));
  EXPECT_TRUE(app.Shown("Device Browser Address"));
  app.Screenshot("device-browser");

  app.Tap("Back To App");
  EXPECT_TRUE(Application::HasFocus());
  EXPECT_FALSE(app.Shown("Home Screen"));
}

TEST_F(DeviceBrowsers, TheReviewPromptIsShownAndItsAnswerGoesOnlyToTheJournal) {
  const auto info = app.Await(StoreReview::Get().RequestReviewFlow());
  app.Await(StoreReview::Get().LaunchReviewFlow(info));
  // The launch has already ended by now, before the player touches a star, so its result cannot
  // tell the app about the answer.
  app.Advance(0.5);
  ASSERT_TRUE(app.Shown("Review Prompt"));
  app.Tap("Review Star 4");
  app.Screenshot("review-prompt");
  app.Tap("Submit Review");
  EXPECT_FALSE(app.Shown("Review Prompt"));
  EXPECT_EQ(Json(app.Journal("store_review_answer")), Json::parse(R"([{"kind": "store_review_answer", "stars": 4}])"));
}

}  // namespace

namespace {

TEST(DeviceBrowserForms, AFormThatPostsOffTheLocalServerIsNotSent) {
  Driver app;
  app.Start(Driver::kEmptyScene);
  TestWebServer local;
  TestWebServer foreign;
  local.Serve("/form", {.body = R"(<html><title>Form</title><form method="post" action=")" +
                                foreign.At("/steal").toString().toUtf8() +
                                R"("><input name="password" type="password"><button>Send</button></form></html>)"});
  SimulatedBrowser& browser = TheDevice().Browser();
  // Makes the first server the local one for this browser, so that the form's target on the second
  // lies outside it.
  browser.SetServer(local.Origin());
  browser.Open(local.At("/form"), {}, true);
  ASSERT_TRUE(WaitInRealTime(app, [&] { return browser.HasForm(); }));

  browser.Submit({{"password", "secret"}});
  app.Step();
  EXPECT_THAT(browser.Problem().toStdString(), HasSubstr("only the pages of the local server"));
  EXPECT_FALSE(browser.IsLoading());
  // The refusal comes before sending: the other server has not seen a single request, so the
  // password did not leave.
  EXPECT_TRUE(foreign.requests.empty());
}

}  // namespace
