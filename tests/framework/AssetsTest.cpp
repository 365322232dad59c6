/*
 * Checks an asset that is loaded on first use and then kept, and the download of the boot assets
 * at start-up. The bootstrapper works across frames and reports to the console, so its tests start
 * it, step the driver and compare lines. The catalogue is a local one that can be told at which
 * step to fail. Some runs get a process of their own; two runs that belong together share a
 * profile directory.
 */
#include <thread>

#include "framework/assets/AssetBootstrapper.h"
#include "framework/assets/LazyAssetSingleton.h"
#include "local/services/LocalAssetCatalogue.h"
#include "support/Driver.h"
#include "support/Matchers.h"

using namespace testing;
using Step = LocalAssetCatalogue::Step;

namespace {

// The base finds the asset through kResourceLocation, and both the type's name and the location
// turn up in its error.
struct Rules : LazyAssetSingleton<Rules> {
  static constexpr auto kResourceLocation = "Config/House Rules";
};

TEST(LazyAssetSingleton, TriesUntilTheAssetIsThereAndThenKeepsIt) {
  Driver app;
  // A miss is not remembered: each of the two calls tries again and logs a line. The calls that
  // succeed later add none, which is why two are expected in the end.
  EXPECT_EQ(Rules::Retrieve(), nullptr);
  EXPECT_EQ(Rules::Retrieve(), nullptr);

  qmlRegisterType<Rules>("Fixtures", 1, 0, "Rules");
  app.DefineResource(Rules::kResourceLocation, "import Fixtures\nRules { objectName: 'strict' }");
  const Rules* rules = Rules::Retrieve();
  ASSERT_NE(rules, nullptr);
  EXPECT_EQ(rules->objectName(), "strict");
  EXPECT_EQ(Rules::Retrieve(), rules);
  EXPECT_THAT(app.ConsoleLines(),
              AllOf(SizeIs(2), Each(HasText("failed to load Rules from Resources at location 'Config/House Rules'"))));
  // Refused on another thread even though the asset is loaded by now.
  std::jthread([] { EXPECT_THAT(Rules::Retrieve, Fails<InvalidOperationError>("main thread")); }).join();
}

// Needs an empty console, as it also checks that nothing is written before the first frame.
QStringList Bootstrap(Driver& app) {
  AssetBootstrapper::InitializeFireAndForget();
  EXPECT_THAT(app.ConsoleLines(), IsEmpty());
  app.Step(10);
  return app.ConsoleLines();
}

TEST(AssetBootstrapper, DownloadsInTheFirstRunOnly) {
  // Outlives both runs, so that the second finds what the first downloaded.
  const QTemporaryDir profile;
  EXPECT_TRUE(InOtherProcess([&] {
    Driver app({.profile = profile.path(), .build = {.isStaging = true, .isDebug = true}});
    EXPECT_THAT(Bootstrap(app), IsSupersetOf({"download size for boot: 30 bytes", "must download 30 bytes for boot",
                                              "downloaded boot assets"}));
    EXPECT_THAT(app.ConsoleLines(), Contains(HasText("[PERF] AssetBootstrapper.Initialize")));
  }));

  Driver app({.profile = profile.path()});
  EXPECT_THAT(Bootstrap(app),
              ElementsAre("Initializing assets", "assets initialized", "boot assets cached, skipping download"));
  app.ClearConsole();
  AssetBootstrapper::InitializeFireAndForget();
  app.Step(10);
  EXPECT_THAT(app.ConsoleLines(), ElementsAre("already initialized or initializing assets"));
}

TEST(AssetBootstrapper, ReportsAFailedStepAndGoesOnOnlyAfterTheSizeQuery) {
  // The last value tells whether the boot assets are on disk afterwards. The "<" makes sure that
  // no further text follows "assets" directly, unlike in the last test.
  const std::tuple<Step, QString, bool> cases[] = {
      {Step::Initialize, "failed to initialize assets<", false},
      {Step::GetDownloadSize, "failed to get download size for boot", true},
      {Step::Download, "failed to download boot assets", false},
  };
  for (const auto& [step, message, isDownloaded] : cases) {
    EXPECT_TRUE(InOtherProcess([&] {
      Driver app;
      static_cast<LocalAssetCatalogue&>(AssetCatalogue::Get()).FailAt(step);
      Bootstrap(app);
      EXPECT_THAT(app.ConsoleLines(Console::Level::Error),
                  ElementsAre(HasText(message), HasText("details: The simulated catalogue")));
      EXPECT_EQ(QFile::exists(app.Profile() + "/device/assets/boot"), isDownloaded);
    })) << qPrintable(message);
  }
}

TEST(AssetBootstrapper, AnErrorOutsideItsOperationsEndsItWithOneLine) {
  Driver app;
  // With no catalogue there is no operation that could fail, so the error comes from the lookup
  // itself and stands in the same line.
  AssetCatalogue::Install(nullptr);
  EXPECT_THAT(Bootstrap(app),
              ElementsAre("Initializing assets", HasText("failed to initialize assets: No AssetCatalogue")));
}

}  // namespace
