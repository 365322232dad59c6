#include <thread>

#include "engine/core/Text.h"
#include "engine/scene/Resources.h"
#include "framework/environment/AppUtil.h"
#include "framework/environment/AppVersionInfo.h"
#include "framework/environment/EnvironmentHelper.h"
#include "framework/environment/ZorvoUtility.h"
#include "local/device/LocalAndroidUtility.h"
#include "support/Driver.h"
#include "support/Matchers.h"

using namespace testing;
using EnvironmentHelper::EmulationState;

namespace {

void DefineText(const Driver& app, const QString& path, const QByteArray& text) {
  QFile file(app.Profile() + '/' + path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(text);
  Resources::Register(path, QUrl::fromLocalFile(file.fileName()));
}

TEST(Version, ComparesThreeNumbersAndFailsOnlyOnAPartThatItReaches) {
  const Driver app;
  const std::tuple<QString, QString, int> cases[] = {
      {"1.2.3", "1.2.3", 0},     {"1.10.0", "1.9.9", 1}, {"1.2.3", "1.2.4", -1},
      {"2.0.0.7", "2.0.0.1", 0}, {"1.2", "1.3.0", -1},   {"2.x", "1", 1},
  };
  for (const auto& [first, second, order] : cases) {
    EXPECT_EQ(Version::Compare(first, second), order) << qPrintable(first + " against " + second);
  }
  EXPECT_THROW(Version::Compare("1.2", "1.2.0"), ArgumentOutOfRangeError);
  EXPECT_THROW(Version::Compare("1.2.0", "1.2.0b"), FormatError);
}

TEST(AppVersionInfo, ReadsTheShippedResourcesAndFailsOnlyWhereAMissingOneIsNeeded) {
  const Driver app;
  const AppVersionInfo shipped;
  EXPECT_GT(shipped.BuildNumber(), 0);
  EXPECT_EQ(shipped.ZorvoSdkVersion().count('.'), 2);

  DefineText(app, AppVersionInfo::kSHARED_SDK_VERSION, R"({"buildNumber": 57})");
  Resources::Register(AppVersionInfo::kZORVO_SDK_VERSION, {});
  const AppVersionInfo sharedOnly;
  EXPECT_EQ(sharedOnly.FullVersion(), KELTRUM_VERSION " (57)");
  EXPECT_EQ(sharedOnly.SharedSdkVersion(), "");
  EXPECT_THAT([&] { sharedOnly.ZorvoSdkVersion(); }, Fails<InvalidOperationError>("Zorvo SDK is not present"));

  Resources::Register(AppVersionInfo::kSHARED_SDK_VERSION, {});
  EXPECT_THAT([] { AppVersionInfo().FullVersion(); }, Fails<InvalidOperationError>("Shared SDK is not present"));
}

TEST(EnvironmentHelper, ProductionRefusesTheEmulator) {
  const Driver app;
  EXPECT_EQ(EnumName(EnvironmentHelper::Environment()), "PROD");
  EnvironmentHelper::SetEmulatorIPAddress("10.0.0.2");
  EXPECT_THAT(EnvironmentHelper::EmulatorIPAddress, Fails<InvalidOperationError>("do not call this in prod builds"));
  for (const auto state : {EmulationState::Yes, EmulationState::No, EmulationState::Unknown}) {
    EnvironmentHelper::SetDesiredEmulationState(state);
  }
  EXPECT_THAT(app.ConsoleLines(), AllOf(SizeIs(2), Each(HasText("emulation not allowed in production"))));
}

TEST(EnvironmentHelper, StagingIsMarkedAndKeepsItsEmulatorSettings) {
  const Driver app({.build = {.isStaging = true}});
  EXPECT_EQ(EnumName(EnvironmentHelper::Environment()), "STAGE");
  EXPECT_THAT(AppVersionInfo().FullVersion(), HasText(") [STAGING]"));
  EnvironmentHelper::SetEmulatorIPAddress("10.0.0.2");
  EXPECT_EQ(EnvironmentHelper::EmulatorIPAddress(), "10.0.0.2");
  for (const auto state : {EmulationState::Unknown, EmulationState::Yes, EmulationState::Unknown}) {
    EnvironmentHelper::SetDesiredEmulationState(state);
  }
  EXPECT_THAT(app.ConsoleLines(), ElementsAre("cannot set back to unknown state once set"));
}

TEST(WebViewVersionDisplay, ShowsTheFirstAnswerEvenWhenThatWasAFailure) {
  Driver app;
  std::jthread(EnvironmentHelper::WebViewVersionName).join();
  EXPECT_THAT(app.ConsoleLines(), ElementsAre("failed to get webview version name: must be executed on main thread"));
  app.Instantiate(R"(Column {
    Label { id: name }
    Label { id: version }
    WebViewVersionDisplay { webViewPackageNameLabel: name }
    WebViewVersionDisplay { webViewPackageVersionLabel: version }
  })");
  app.Step();
  EXPECT_TRUE(app.Shown("WebView Package: simulated.webview"));
  EXPECT_TRUE(app.Shown("WebView Version: unknown"));
}

TEST(ZorvoUtility, FailuresOfTheAndroidSideAreLoggedNotThrown) {
  const Driver app;
  ZorvoUtility::GenerateJankFrame(250);
  EXPECT_EQ(app.Journal("android_call").at(0)["arguments"], Json::array({250}));

  static_cast<LocalAndroidUtility&>(AndroidUtility::Get()).SetFailing(true);
  ZorvoUtility::GenerateUiThreadAnr();
  EXPECT_EQ(ZorvoUtility::GetWebViewPackageName(), "unknown");
  EXPECT_THAT(app.ConsoleLines(Console::Level::Error), ElementsAre(HasText("failed to call native ANR: The"),
                                                                   HasText("failed to get webview package name: The")));
}

TEST(ZorvoUtility, AnIosBuildNeverCallsTheAndroidSide) {
  const Driver app({.build = {.isIos = true}});
  EXPECT_THAT(ZorvoUtility::GenerateUiThreadAnr, Fails<NotImplementedError>("supported only on Android devices"));
  EXPECT_EQ(ZorvoUtility::GetWebViewVersionName(), "unknown");
  EXPECT_THAT(app.Journal("android_call"), IsEmpty());
}

TEST(AppUtil, TheExitCodeTellsWhetherAnErrorEndedTheApp) {
  EXPECT_TRUE(InOtherProcess([] {
    const Driver app;
    AppUtil::ExitGameDueToError();
    EXPECT_EQ(Application::RequestedExitCode(), EXIT_FAILURE);
  }));
  const Driver app;
  AppUtil::ExitGame();
  EXPECT_EQ(Application::RequestedExitCode(), EXIT_SUCCESS);
}

}  // namespace
