/*
 * Drives AppRedirect on a simulated device and judges it by what it leaves behind: launches in the
 * device journal, opened addresses, analytics events and console lines. A redirect launches the
 * app if it is installed and otherwise turns to the address it was given. The fixture sets the
 * framework hooks, starts the app on the device and creates the root object; the tests then
 * install apps and call the redirect.
 */
#include "data/config/AppSettings.h"
#include "engine/Application.h"
#include "framework/FrameworkHooks.h"
#include "framework/lifetime/RootSingleton.h"
#include "shell/navigation/AppRedirect.h"
#include "support/Matchers.h"
#include "support/SimulatedDeviceSupport.h"

using namespace testing;

namespace {

QString StorePage(const QString& bundleId) {
  // The leading slash makes the path replace the base's own, so the scheme and host come from the
  // settings and the rest from here.
  return AppSettings::NetworkCheckUrl().resolved(QUrl("/store/" + bundleId)).toString();
}

std::vector<Json> Launches(const Driver& app) {
  std::vector<Json> launches;
  for (const Json& change : app.Journal("device")) {
    if (change.contains("launched")) launches.push_back(change["launched"]);
  }
  return launches;
}

Json Events(const Driver& app) {
  // An explicit array, because a default Json is null and would not equal Json::array() when there
  // are no events.
  Json events = Json::array();
  for (const Json& event : app.Journal("analytics")) {
    if (event["name"] == "app_cross_promote") events.push_back(event["parameters"]);
  }
  return events;
}

class AppRedirectTest : public Test {
 protected:
  AppRedirectTest() {
    FrameworkHooks::Get().isBackendCreated = FrameworkHooks::Get().isAnalyticsEnabled = [] { return true; };
    StartOnDevice(app);
    // The root object, which the boot makes first, brings the redirect with it.
    RootSingleton::Instance();
  }

  Driver app;
};

TEST_F(AppRedirectTest, AnInstalledAppIsLaunchedAndTakesTheFocus) {
  Install(Apps::kMahjong);
  AppRedirect::OpenAppOrStoreLink(Apps::kMahjong, StorePage(Apps::kMahjong), true);
  // A reported redirect gives two events: the app that was asked for, then what was done about it,
  // open_app or download_app.
  EXPECT_EQ(Events(app), Json::parse(R"([{"app_bundle_id": "com.tembrix.keltrummahjong"},
                                         {"open_app": "com.tembrix.keltrummahjong"}])"));
  app.Step();
  EXPECT_FALSE(Application::HasFocus());
  EXPECT_EQ(TheDevice().FrontApp(), "Keltrum Mahjong");
  EXPECT_TRUE(app.Shown("Running on the simulated device"));
  EXPECT_THAT(app.Journal("url_opened"), IsEmpty());
  EXPECT_THAT(Launches(app), ElementsAre("com.tembrix.keltrummahjong"));
  app.Screenshot("device-sister-app");
  app.Tap("Back To App");
  EXPECT_TRUE(Application::HasFocus());
}

TEST_F(AppRedirectTest, AnAbsentAppOpensItsStorePageAndAnEmptyAddressThisGamesOwn) {
  AppRedirect::OpenAppOrStoreLink(Apps::kMahjong, StorePage(Apps::kMahjong), true);
  EXPECT_EQ(Events(app), Json::parse(R"([{"app_bundle_id": "com.tembrix.keltrummahjong"},
                                         {"download_app": "com.tembrix.keltrummahjong"}])"));
  // With false as the last argument nothing is reported, so the two events of the first call
  // remain the whole list.
  AppRedirect::OpenAppOrStoreLink(Apps::kPuzzle, "", false);
  EXPECT_THAT(Events(app), SizeIs(2));
  EXPECT_EQ(Json(app.Journal("url_opened")), Json({{{"kind", "url_opened"}, {"url", StorePage(Apps::kMahjong)}},
                                                   {{"kind", "url_opened"}, {"url", StorePage(Apps::kSelf)}}}));
  EXPECT_THAT(Launches(app), IsEmpty());
  const QStringList told = app.ConsoleLines().filter("AppRedirect: ");
  // The first redirect logs under the same prefix, so the last three lines are taken to get this
  // call's own.
  EXPECT_THAT(told.mid(told.size() - 3),
              ElementsAre(HasText("AppRedirect: OpenAppOrStoreLink() for bundle[com.tembrix.keltrumpuzzle] and url[]"),
                          HasText("AppRedirect: opening URL"), HasText("AppRedirect: URL: " + StorePage(Apps::kSelf))));
}

TEST_F(AppRedirectTest, TheStoresOwnAddressOpensTheAppsStorePage) {
  AppRedirect::OpenAppOrStoreLink(Apps::kMahjong, "market://details?id=com.tembrix.keltrummahjong", false);
  ASSERT_THAT(app.Journal("url_opened"), SizeIs(1));
  ASSERT_TRUE(app.WaitUntil([] { return TheDevice().FrontApp() == "Browser"; }));
  // The market address has become the web page for the same id by the time it reaches the browser.
  EXPECT_EQ(TheDevice().Browser().Address(), StorePage(Apps::kMahjong));
  ASSERT_TRUE(app.WaitUntil([] { return TheDevice().Browser().Html().contains("Keltrum Mahjong"); }));
}

TEST_F(AppRedirectTest, WhenTheSystemWillNotSayWhatIsInstalledTheStorePageOpens) {
  Install(Apps::kMahjong);
  // The app is installed, yet the failed lookup yields no launch intent and the redirect goes on
  // as if it were absent: download_app and one opened address.
  TheDevice().knobs.packageManagerFails = true;
  AppRedirect::OpenAppOrStoreLink(Apps::kMahjong, StorePage(Apps::kMahjong), true);
  app.Step();
  EXPECT_THAT(app.ConsoleLines(Console::Level::Error),
              Contains("launch intent for 'com.tembrix.keltrummahjong' was null"));
  EXPECT_EQ(Events(app).back(), Json({{"download_app", Apps::kMahjong}}));
  EXPECT_THAT(Launches(app), IsEmpty());
  EXPECT_THAT(app.Journal("url_opened"), SizeIs(1));
}

TEST_F(AppRedirectTest, ThisAppIsNeverLaunched) {
  Install(Apps::kMahjong);
  AppRedirect::OpenAppOrStoreLink(Apps::kSelf, StorePage(Apps::kMahjong), true);
  app.Step();
  EXPECT_THAT(app.ConsoleLines(Console::Level::Error),
              Contains(HasText("AppRedirect: trying to launch ourselves, this is not allowed")));
  // The refusal comes before the reporting, so not even app_bundle_id is sent although reporting
  // was asked for.
  EXPECT_EQ(Events(app), Json::array());
  EXPECT_THAT(app.Journal("url_opened"), IsEmpty());
  EXPECT_TRUE(Application::HasFocus());
}

constexpr auto kWordsNotInstalled = "cannot launch 'com.tembrix.keltrumwords' because it is not installed";

struct Untrusted {
  // Becomes part of the test's name, so it must be unique and free of blanks and punctuation.
  const char* name;
  const char* bundleId;
  const char* landingUrl;
  /// In the console's line on why no launch command was made.
  const char* noLaunchBecause;
  // True when the address itself is acceptable: the launch is still refused, and the address is
  // opened unchanged.
  bool opensTheAddress;
};

class UntrustedRedirects : public AppRedirectTest, public WithParamInterface<Untrusted> {};

TEST_P(UntrustedRedirects, NeitherLaunchNorOpenWhatTheyShouldNot) {
  const Untrusted& redirect = GetParam();
  // The first two rows add characters to this app's identifier, so a check that overlooked them
  // would find an installed app to launch.
  Install(Apps::kMahjong);
  AppRedirect::OpenAppOrStoreLink(redirect.bundleId, redirect.landingUrl, true);
  app.Step();
  EXPECT_THAT(Launches(app), IsEmpty());
  EXPECT_THAT(app.ConsoleLines(Console::Level::Log),
              Contains(HasText(QString("error creating launch command for ") + redirect.bundleId + ": " +
                               redirect.noLaunchBecause)));
  if (redirect.opensTheAddress) {
    EXPECT_EQ(Json(app.Journal("url_opened")), Json({{{"kind", "url_opened"}, {"url", redirect.landingUrl}}}));
  } else {
    EXPECT_THAT(app.Journal("url_opened"), IsEmpty());
    EXPECT_THAT(app.ConsoleLines(Console::Level::Error),
                Contains(HasText("AppRedirect: refusing to open " + QString(redirect.landingUrl) +
                                 ": only web and store addresses are opened")));
  }
}

INSTANTIATE_TEST_SUITE_P(
    , UntrustedRedirects,
    Values(Untrusted{"ACommandForAnId", "com.tembrix.keltrummahjong; rm -rf ~", "https://store.example/x",
                     "not a package identifier", true},
           Untrusted{"AnIdWithANewLine", "com.tembrix.keltrummahjong\n",
                     "market://details?id=com.tembrix.keltrummahjong", "not a package identifier", true},
           Untrusted{"PlainHttpElsewhere", Apps::kWords, "http://store.example/x", kWordsNotInstalled, false},
           Untrusted{"AStoreAddressWithACommand", Apps::kWords, "market://details?id=com.x;reboot", kWordsNotInstalled,
                     false},
           Untrusted{"AnotherStorePage", Apps::kWords, "market://search?q=com.tembrix", kWordsNotInstalled, false},
           Untrusted{"AnIntentAddress", Apps::kWords, "intent://details#Intent;package=com.example;end",
                     kWordsNotInstalled, false},
           Untrusted{"AScript", Apps::kWords, "javascript:alert(document.cookie)", kWordsNotInstalled, false},
           Untrusted{"AFile", "", "file:///etc/passwd", "not a package identifier", false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AppRedirectTest, WhatIsInstalledIsProbedAgainWhenThePlayerComesBack) {
  EXPECT_TRUE(AppRedirect::IsCreated());
  EXPECT_FALSE(AppRedirect::IsAppInstalled(Apps::kMahjong));
  Install(Apps::kMahjong);
  EXPECT_FALSE(AppRedirect::IsAppInstalled(Apps::kMahjong));

  // The earlier answer is kept, so the new install goes unseen until the app has been away, come
  // back and taken a step.
  TheDevice().GoHome();
  TheDevice().ComeBack();
  app.Step();
  EXPECT_TRUE(AppRedirect::IsAppInstalled(Apps::kMahjong));
  EXPECT_FALSE(AppRedirect::IsAppInstalled(Apps::kWords));
  // The maker's apps come from the server's data, so an identifier that this build does not know is looked up too.
  Install(Apps::kStranger);
  EXPECT_TRUE(AppRedirect::IsAppInstalled(Apps::kStranger));
  // Dots are dropped, while case and underscores stay.
  EXPECT_EQ(AppRedirect::GetUrlSchemeFromBundleId("com.Tembrix.keltrum_mahjong"), "comTembrixkeltrum_mahjong");
}

}  // namespace
