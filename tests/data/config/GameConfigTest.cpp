#include "backend/crash_keys/CrashReportKeys.h"
#include "data/config/Constants.h"
#include "data/config/GameConfig.h"
#include "data/config/GameInfoDictionary.h"
#include "data/config/SerializedGameConfig.h"
#include "engine/scene/Resources.h"
#include "engine/storage/Preferences.h"
#include "framework/environment/AppVersionInfo.h"
#include "support/Driver.h"
#include "support/Matchers.h"

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

namespace {

/// The address of a page that the app's own server serves, without the server.
QString OnServer(const QString& url) {
  const QUrl page(url);
  EXPECT_EQ(page.host(), "127.0.0.1") << url.toStdString();
  return page.toString(QUrl::RemoveScheme | QUrl::RemoveAuthority);
}

QStringList NotReadyLines(const Driver& app) {
  return app.ConsoleLines().filter("config is not ready yet");
}

struct Column {
  bool isIos;
  QString bundleId;
  QString gameIdString;
  QString platform;
  QString rateUrl;
  QString dashboardTermsUrl;
  QString supportUrl;
  QString iosUrlSuffix;
  QString adQualityKey;
};

class GameConfigColumns : public testing::TestWithParam<Column> {};

TEST_P(GameConfigColumns, AreChosenByTheRunningBundleIdentifierOnce) {
  const Column& column = GetParam();
  Driver app({.build = {.isIos = column.isIos}});
  EXPECT_EQ(Application::Identifier(), column.bundleId);
  EXPECT_EQ(GameConfig::NumLevels(), 100);
  EXPECT_EQ(GameConfig::GameName(), "Keltrum Solitaire");
  EXPECT_THAT(NotReadyLines(app), ElementsAre("GameConfig: NumLevels: config is not ready yet"));
  EXPECT_THAT(app.ConsoleLines(), Contains("GameConfig: InitData() => Keltrum Solitaire [" + column.platform + "]"));

  EXPECT_EQ(GameConfig::GameIDString(), column.gameIdString);
  EXPECT_EQ(GameConfig::GamePlatform(), column.platform);
  EXPECT_EQ(OnServer(GameConfig::RateURL()), column.rateUrl);
  EXPECT_EQ(OnServer(GameConfig::DashboardTermsURL()), column.dashboardTermsUrl);
  EXPECT_EQ(OnServer(GameConfig::SupportURL()), column.supportUrl);
  EXPECT_EQ(GameConfig::IosUrlSuffix(), column.iosUrlSuffix);
  EXPECT_EQ(OnServer(GameConfig::TermsURL()), "/pages/terms");
  EXPECT_EQ(GameConfig::Publisher(), "Tembrix");
  EXPECT_FALSE(GameConfig::HasLevels());
  EXPECT_EQ(GameConfig::LevelOffset(), 30);
  EXPECT_EQ(GameConfig::MinRatingLevel(), 12);
  EXPECT_EQ(GameConfig::MinRatingWins(), 5);
  // The attribution token comes from the app's settings, not from its code.
  EXPECT_EQ(GameConfig::AttributionAppToken(), "k7mzq2wxr9tp");
  EXPECT_EQ(SerializedGameConfig::Retrieve()->AdQualityApiKey(), column.adQualityKey);
  EXPECT_THAT(NotReadyLines(app), SizeIs(1));
  EXPECT_THAT(app.ConsoleLines(Console::Level::Error), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(, GameConfigColumns,
                         testing::Values(Column{false, "com.tembrix.keltrumsolitaire", "_SOLITAIRE", "Android",
                                                "/store/com.tembrix.keltrumsolitaire",
                                                "/pages/privacy?utm_source=Games_Android&utm_medium=Solitaire",
                                                "/pages/help?utm_source=Games_Android&utm_medium=Solitaire", "",
                                                "aq-android-7d41c2e98b3f5a06"},
                                         Column{true, "com.tembrix.keltrum.solitaire", "_SOLITAIRE_iOS", "iOS",
                                                "/store/com.tembrix.keltrum.solitaire", "/pages/privacy", "/pages/help",
                                                "solitaire", "aq-ios-2b9e60f4c17d83a5"}),
                         [](const auto& info) { return info.param.platform.toStdString(); });

TEST(GameConfig, ReadsTheSdkVersionAfreshEachTime) {
  Driver app;
  EXPECT_EQ(GameConfig::SDKversion(), "1.0.0");
  EXPECT_EQ(GameConfig::BuildNumber(), 1);

  QTemporaryDir folder;
  QFile broken(folder.filePath("version.json"));
  ASSERT_TRUE(broken.open(QIODevice::WriteOnly) && broken.write("{\"SDKversion\": ") > 0);
  broken.close();
  Resources::Register(AppVersionInfo::kZORVO_SDK_VERSION, QUrl::fromLocalFile(broken.fileName()));
  EXPECT_ANY_THROW(GameConfig::SDKversion());
  Resources::Register(AppVersionInfo::kZORVO_SDK_VERSION, QUrl::fromLocalFile(folder.filePath("missing.json")));
  EXPECT_THAT([] { GameConfig::BuildNumber(); }, Fails<InvalidOperationError>("missing"));
}

TEST(GameInfoDictionary, GivesFiveKeysThenTheExtrasAndRefusesARepeatedKey) {
  Driver app;
  EXPECT_EQ(GameInfoDictionary::GetGameInfo(), Json::parse(R"({"appId": "com.tembrix.keltrumsolitaire",
      "appVersion": ")" + Application::Version().toStdString() +
                                                           R"(", "sdkVersion": "1.0.0", "gameId": "_SOLITAIRE",
      "platform": "Android"})"));
  const Json withPage = GameInfoDictionary::GetGameInfo({{{"page", "streaks"}}});
  EXPECT_EQ(withPage.back(), "streaks");
  EXPECT_EQ(withPage.size(), 6);
  EXPECT_THAT([] { GameInfoDictionary::GetGameInfo({{{"gameId", "other"}}}); }, Fails<ArgumentError>("gameId"));
}

TEST(Constants, KnowTheAppsProvidersAndEventNames) {
  Driver app;
  using namespace Constants::GameUnique;
  EXPECT_THAT(
      APP_BUNDLE_ID::ALL_BUNDLE_IDS(),
      ElementsAre("com.tembrix.keltrumsolitaire", "com.tembrix.keltrum.solitaire", "com.tembrix.keltrummahjong"));
  const std::pair<QString, bool> selves[] = {{"com.tembrix.keltrumsolitaire", true},
                                             {"COM.Tembrix.KeltrumSolitaire", false},
                                             {"com.tembrix.keltrumsolitaire ", false},
                                             {"com.tembrix.keltrummahjong", false},
                                             {"", false}};
  for (const auto& [bundleId, isSelf] : selves)
    EXPECT_EQ(APP_BUNDLE_ID::IsSelf(bundleId), isSelf) << bundleId.toStdString();
  EXPECT_THAT(GAME_NAME::ValidNames(), Contains("Keltrum Solitaire"));
  EXPECT_EQ(DEEP_LINK_DOMAINS::PerApp().at(APP_BUNDLE_ID::KELTRUM_SOLITAIRE_ANDROID),
            DEEP_LINK_DOMAINS::PerApp().at(APP_BUNDLE_ID::KELTRUM_SOLITAIRE_IOS));

  const std::pair<QString, QString> providers[] = {
      {"apple.com", "Apple"}, {"google.com", "Google"}, {"facebook.com", "Facebook"}, {"password", "password"}};
  for (const auto& [id, name] : providers) EXPECT_EQ(Constants::Providers::IdToName(id), name);
}

TEST(FirstRun, IsOnlyTheFirstStartOfAnInstallationWithoutWins) {
  const QTemporaryDir profiles;
  for (const auto& [profile, wins, isFirstRun] :
       {std::tuple{"fresh", 0, true}, {"fresh", 0, false}, {"winner", 3, false}}) {
    EXPECT_TRUE(InOtherProcess([&] {
      Driver app({.profile = profiles.filePath(profile)});
      if (wins > 0) Preferences::SetInt("NumWins", wins);
      app.Start(Driver::kEmptyScene);
      EXPECT_EQ(Constants::Prefs::IsFirstRun(), isFirstRun);
      EXPECT_THAT(CrashReportKeys::GetCurrentlySetKeys(), HasText(Format("FirstRun = {0}\n", isFirstRun)));
    })) << profile;
  }
}

}  // namespace
