/*
 * Checks how ad unit ids are read from JSON, classified, printed and kept in the preferences. An
 * id is an optional text, and absent, blank and "NA" are different things: parsing keeps "NA" as
 * ordinary text, and IsEmpty and AreAllNA then tell the cases apart.
 */
#include <gmock/gmock.h>

#include "ads/config/AdUnitConfig.h"
#include "support/Driver.h"
#include "support/Matchers.h"

using namespace testing;

namespace {

TEST(AdUnitConfig, EachFormatIsATextOrAbsent) {
  Driver app;
  // An explicit null counts like an absent key, and both read as nullopt.
  const auto config = AdUnitConfig::From(Json::parse(R"({"rewarded": "r-1", "interstitial": null, "banner": "NA"})"));
  EXPECT_EQ(config.Rewarded(), "r-1");
  EXPECT_EQ(config.Interstitial(), std::nullopt);
  EXPECT_EQ(config.Banner(), "NA");
  EXPECT_EQ(config.ToShortString(), "r-1,,NA");
  EXPECT_EQ(config.ToString(), "AdUnitIds: Rewarded 'r-1', Interstitial '', Banner 'NA, Limited: True");
  EXPECT_EQ(AdUnitConfig::From(Json::object()), AdUnitConfig());
  // A null document is refused, unlike the object without keys above, which gives a default
  // config. A number is not turned into text either, and the error names its key.
  EXPECT_THAT([] { AdUnitConfig::From(nullptr); }, Fails<ArgumentNullError>("data"));
  EXPECT_THAT([] { AdUnitConfig::From(Json::parse(R"({"banner": 3})")); }, Fails<InvalidCastError>("'banner'"));
}

TEST(AdUnitConfig, IsEmptyWhenAnIdIsMissingAndAllNaOnlyWhenEachIsExactlyNa) {
  struct Case {
    AdUnitConfig config;
    bool isEmpty;
    bool areAllNa;
  };
  // Blanks weigh differently by position: a blank interstitial id makes the config empty, while
  // blank rewarded and banner ids beside a real interstitial do not. A banner that is nullopt
  // does.
  const QString blanks = "   ";
  for (const auto& [config, isEmpty, areAllNa] : {
           Case{AdUnitConfig::Empty, true, false},
           Case{AdUnitConfig::AllNa, false, true},
           Case{AdUnitConfig(), true, false},
           Case{{"r", blanks, "b"}, true, false},
           Case{{blanks, "i", blanks}, false, false},
           Case{{"r", "i", std::nullopt}, true, false},
           Case{{"NA", "NA", "na"}, false, false},
           Case{{"NA", "Na", "NA"}, false, false},
       }) {
    EXPECT_EQ(config.IsEmpty(), isEmpty) << config.ToShortString().toStdString();
    EXPECT_EQ(config.AreAllNA(), areAllNa) << config.ToShortString().toStdString();
  }
}

TEST(AdUnitConfig, IsKeptInThePreferencesAcrossRuns) {
  const QTemporaryDir profile;
  // Saving in another process means that the later Load can find the ids only in the profile
  // directory, not in memory left over from the save.
  ASSERT_TRUE(InOtherProcess([&] {
    Driver earlier({.profile = profile.path()});
    EXPECT_EQ(AdUnitConfig::Load(), AdUnitConfig::Empty);
    AdUnitConfig("r-1", "i-1", "NA").Save();
  }));
  Driver app({.profile = profile.path()});
  EXPECT_EQ(AdUnitConfig::Load(), AdUnitConfig("r-1", "i-1", "NA"));
  EXPECT_THAT(app.ConsoleLines(), Contains(HasText("AdUnitInfo: Loaded ad unit info from prefs: AdUnitIds: Rewarded "
                                                   "'r-1', Interstitial 'i-1', Banner 'NA")));
}

TEST(AdUnitConfig, AStagingBuildLogsMissingFormats) {
  Driver app({.build = {.isStaging = true}});
  // The result is not needed, just the log: one error line that joins the absent keys with commas
  // and leaves out the rewarded one.
  AdUnitConfig::From(Json::parse(R"({"rewarded": "r-1"})"));
  EXPECT_THAT(app.ConsoleLines(Console::Level::Error),
              ElementsAre(HasText("AdUnitConfig::From; missing keys are interstitial,banner")));
}

}  // namespace
