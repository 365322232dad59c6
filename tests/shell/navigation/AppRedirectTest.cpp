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
  AppRedirect::OpenAppOrStoreLink(Apps::kPuzzle, "", false);
  EXPECT_THAT(Events(app), SizeIs(2));
  EXPECT_EQ(Json(app.Journal("url_opened")), Json({{{"kind", "url_opened"}, {"url", StorePage(Apps::kMahjong)}},
                                                   {{"kind", "url_opened"}, {"url", StorePage(Apps::kSelf)}}}));
  EXPECT_THAT(Launches(app), IsEmpty());
}

TEST_F(AppRedirectTest, ThisAppIsNeverLaunched) {
  Install(Apps::kMahjong);
  AppRedirect::OpenAppOrStoreLink("COM.tembrix.keltrumsolitaire", StorePage(Apps::kMahjong), true);
  app.Step();
  EXPECT_THAT(app.ConsoleLines(Console::Level::Error),
              Contains(HasText("AppRedirect: trying to launch ourselves, this is not allowed")));
  EXPECT_EQ(Events(app), Json::array());
  EXPECT_THAT(app.Journal("url_opened"), IsEmpty());
  EXPECT_TRUE(Application::HasFocus());
}

struct Untrusted {
  const char* name;
  const char* bundleId;
  const char* landingUrl;
  /// In the console's warning on why no launch command was made; empty when none is expected.
  const char* noLaunchBecause;
};

class UntrustedRedirects : public AppRedirectTest, public WithParamInterface<Untrusted> {};

TEST_P(UntrustedRedirects, NeitherLaunchNorOpenWhatTheyShouldNot) {
  const Untrusted& redirect = GetParam();
  for (const char* installed : {Apps::kMahjong, Apps::kStranger}) Install(installed);
  AppRedirect::OpenAppOrStoreLink(redirect.bundleId, redirect.landingUrl, true);
  app.Step();
  EXPECT_THAT(Launches(app), IsEmpty());
  EXPECT_THAT(app.ConsoleLines(Console::Level::Warning),
              Contains(HasText(QString("error creating launch command for ") + redirect.bundleId + ": " +
                               redirect.noLaunchBecause)));
  if (QUrl(redirect.landingUrl).scheme().startsWith("http")) {
    EXPECT_THAT(app.Journal("url_opened"), SizeIs(1));
  } else {
    EXPECT_THAT(app.Journal("url_opened"), IsEmpty());
    EXPECT_THAT(app.ConsoleLines(Console::Level::Error),
                Contains(HasText("AppRedirect: refusing to open " + QString(redirect.landingUrl) +
                                 ": only web addresses are opened")));
  }
}

INSTANTIATE_TEST_SUITE_P(, UntrustedRedirects,
                         Values(Untrusted{"SomeoneElsesApp", Apps::kStranger, "https://store.example/lookalike",
                                          "not one of the maker's apps"},
                                Untrusted{"ACommandForAnId", "com.tembrix.keltrummahjong; rm -rf ~",
                                          "https://store.example/x", "not a package identifier"},
                                Untrusted{"AnIntentAddress", Apps::kWords,
                                          "intent://details#Intent;package=com.example;end", "not installed"},
                                Untrusted{"AScript", Apps::kWords, "javascript:alert(document.cookie)",
                                          "not installed"},
                                Untrusted{"AFile", "", "file:///etc/passwd", "not a package identifier"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AppRedirectTest, WhatIsInstalledIsProbedAgainWhenThePlayerComesBack) {
  EXPECT_TRUE(AppRedirect::IsCreated());
  EXPECT_FALSE(AppRedirect::IsAppInstalled(Apps::kMahjong));
  Install(Apps::kMahjong);
  EXPECT_FALSE(AppRedirect::IsAppInstalled(Apps::kMahjong));

  TheDevice().GoHome();
  TheDevice().ComeBack();
  app.Step();
  EXPECT_TRUE(AppRedirect::IsAppInstalled(Apps::kMahjong));
  EXPECT_FALSE(AppRedirect::IsAppInstalled(Apps::kStranger));
  EXPECT_EQ(AppRedirect::GetUrlSchemeFromBundleId("com.Tembrix.keltrum_mahjong"), "comTembrixkeltrum_mahjong");
}

}  // namespace
