/*
 * Chooses one row of settings by the running app's bundle id and serves the getters from it. Each
 * row getter goes through Ready, which runs InitData on the first read, so no separate start-up
 * call is needed here. The row is kept for the rest of the process. The SDK version and build
 * number take another path: they come from a version resource that is loaded at each call.
 */
#include "data/config/GameConfig.h"

#include "data/config/AppSettings.h"
#include "data/config/Constants.h"
#include "engine/Application.h"
#include "engine/core/Console.h"
#include "engine/core/Text.h"
#include "framework/environment/AppVersionInfo.h"
#include "framework/environment/EnvironmentHelper.h"
#include "framework/logging/ULog.h"

namespace GameConfig {
namespace {

// The defaults serve two purposes: a game's row keeps them for each field it does not name, and an
// app with an unknown bundle id is left with nothing else.
struct Row {
  QString gameName;
  bool hasLevels = false;
  int numLevels = 100;
  int levelOffset = 30;
  int minRatingLevel = 12;
  int minRatingWins = 5;
  bool sameGameScene = false;
  QString publisher;
  QString rateURL;
  QString termsURL;
  QString dashboardTermsURL;
  QString supportURL;
  QString attributionAppToken;
  QString gameIDString;
  QString gamePlatform;
  QString iosUrlSuffix;
};

struct Chosen {
  Row row;
  // Tells a row that was chosen from one that merely holds defaults.
  bool isReady = false;
};

Chosen& C() {
  static Chosen chosen;
  return chosen;
}

QString Page(const QString& name) {
  return AppSettings::WebPageUrl(name).toString();
}

// Reads several app settings, any of which throws if absent. The addresses are stored as finished
// strings, so the server address has to be set before the first getter runs; a later change would
// not reach them.
Row KeltrumSolitaire(bool isIos) {
  // The level fields and rating thresholds are not named and keep their defaults: no levels, 100,
  // 30, 12 and 5. Designated initializers have to follow the order of the fields in Row.
  return {.gameName = Constants::GameUnique::GAME_NAME::KELTRUM_SOLITAIRE,
          .sameGameScene = true,
          .publisher = "Tembrix",
          .rateURL = AppSettings::StoreListingUrl(isIos).toString(),
          .termsURL = Page("terms"),
          .dashboardTermsURL = isIos ? Constants::URLs::ZORVO_TERMS().toString() : Page("gamePrivacy"),
          .supportURL = Page(isIos ? "helpCenter" : "gameHelpCenter"),
          .attributionAppToken = Constants::Attribution::AppToken::KeltrumSolitaire(),
          .gameIDString = isIos ? "_SOLITAIRE_iOS" : "_SOLITAIRE",
          .gamePlatform = isIos ? "iOS" : "Android",
          .iosUrlSuffix = isIos ? "solitaire" : ""};
}

void ErrorCheck() {
  // Skipped only for a production build that is not a debug build; a debug build on production is
  // still checked.
  if (EnvironmentHelper::IsProduction() && !Application::Build().isDebug) return;
  const Row& row = C().row;
  // The error message names only the position, so the order matters to whoever reads the log: [0]
  // is the publisher, [2] the rating address, [5] the platform.
  const QString stringConfigs[] = {row.publisher, row.supportURL, row.rateURL,
                                   row.termsURL,  row.gameName,   row.gamePlatform};
  for (int position = 0; position < std::ssize(stringConfigs); ++position) {
    if (stringConfigs[position].isEmpty()) {
      ULog::LogError(Format("GameConfig: ErrorCheck() => Missing parameter at stringConfigs[{0}]", position));
    }
  }
  if (row.gameIDString.isEmpty()) ULog::LogError("GameConfig: ErrorCheck() => Missing Game ID String!");

  // Listed by hand, so a field added to Row is not logged until it is added here.
  const std::pair<const char*, QString> values[] = {
      {"GameName", row.gameName},
      {"HasLevels", Format("{0}", row.hasLevels)},
      {"NumLevels", QString::number(row.numLevels)},
      {"SameGameScene", Format("{0}", row.sameGameScene)},
      {"MinRatingLevel", QString::number(row.minRatingLevel)},
      {"MinRatingWins", QString::number(row.minRatingWins)},
      {"Publisher", row.publisher},
      {"SupportURL", row.supportURL},
      {"TermsURL", row.termsURL},
      {"RateURL", row.rateURL},
      {"GameIDString", row.gameIDString},
      {"GamePlatform", row.gamePlatform},
      {"IosUrlSuffix", row.iosUrlSuffix},
  };
  for (const auto& [name, value] : values) Console::Log(Format("GameConfig: {0}: {1}", name, value));
}

void InitData() {
  Console::Log("GameConfig: InitData()");
  using namespace Constants::GameUnique::APP_BUNDLE_ID;
  const QString bundleId = Application::Identifier();
  if (bundleId == KELTRUM_SOLITAIRE_ANDROID) {
    Console::Log("GameConfig: InitData() => Keltrum Solitaire [Android]");
    C().row = KeltrumSolitaire(false);
  } else if (bundleId == KELTRUM_SOLITAIRE_IOS) {
    Console::Log("GameConfig: InitData() => Keltrum Solitaire [iOS]");
    C().row = KeltrumSolitaire(true);
  } else {
    // The row stays at its defaults, with empty texts, and is still marked ready below. The error
    // is therefore logged once and not at every read.
    ULog::LogError("GameConfig: Missing bundle ID!");
  }
  // Set after the row, so that a setting that throws leaves it false and the next getter tries
  // again. Set before ErrorCheck, so that a getter reached from there would not start InitData a
  // second time.
  C().isReady = true;
  ErrorCheck();
}

// The property name serves only the log line. The reference points into the static row, from which
// the getters return copies.
const Row& Ready(const char* property) {
  if (!C().isReady) {
    Console::Log(Format("GameConfig: {0}: config is not ready yet", property));
    InitData();
  }
  return C().row;
}

// Does not depend on the chosen row, so it works for an unknown bundle id too. Throws when the
// resource is absent.
Version LoadVersion() {
  const auto version = Version::Load(AppVersionInfo::kZORVO_SDK_VERSION);
  if (!version) throw InvalidOperationError("the SDK version resource is missing");
  return *version;
}

}  // namespace

QString GameName() {
  return Ready("GameName").gameName;
}

int NumLevels() {
  return Ready("NumLevels").numLevels;
}

int LevelOffset() {
  return Ready("LevelOffset").levelOffset;
}

int MinRatingLevel() {
  return Ready("MinRatingLevel").minRatingLevel;
}

int MinRatingWins() {
  return Ready("MinRatingWins").minRatingWins;
}

QString Publisher() {
  return Ready("Publisher").publisher;
}

QString RateURL() {
  return Ready("RateURL").rateURL;
}

QString TermsURL() {
  return Ready("TermsURL").termsURL;
}

QString DashboardTermsURL() {
  return Ready("DashboardTermsURL").dashboardTermsURL;
}

QString SupportURL() {
  return Ready("SupportURL").supportURL;
}

QString AttributionAppToken() {
  return Ready("AttributionAppToken").attributionAppToken;
}

QString GameIDString() {
  return Ready("GameIDString").gameIDString;
}

QString GamePlatform() {
  return Ready("GamePlatform").gamePlatform;
}

QString IosUrlSuffix() {
  return Ready("IosUrlSuffix").iosUrlSuffix;
}

FrameworkHooks::Levels Levels() {
  // One call covers all three fields; the log names just the first. For Keltrum Solitaire the
  // result is false, 100 and 30.
  const Row& row = Ready("HasLevels");
  return {.hasLevels = row.hasLevels, .numLevels = row.numLevels, .levelOffset = row.levelOffset};
}

QString SDKversion() {
  return LoadVersion().SDKversion;
}

int BuildNumber() {
  return LoadVersion().buildNumber;
}

}  // namespace GameConfig
