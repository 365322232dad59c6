#include <gmock/gmock.h>

#include "ads/config/AdUnitConfig.h"
#include "support/Driver.h"
#include "support/Matchers.h"

using namespace testing;

namespace {

TEST(AdUnitConfig, EachFormatIsATextOrAbsent) {
  Driver app;
  const auto config = AdUnitConfig::From(Json::parse(R"({"rewarded": "r-1", "interstitial": null, "banner": "NA"})"));
  EXPECT_EQ(config.Rewarded(), "r-1");
  EXPECT_EQ(config.Interstitial(), std::nullopt);
  EXPECT_EQ(config.Banner(), "NA");
  EXPECT_EQ(config.ToString(), "Rewarded: r-1, Interstitial: , Banner: NA");
  EXPECT_EQ(AdUnitConfig::From(Json::object()), AdUnitConfig());
  EXPECT_THAT([] { AdUnitConfig::From(nullptr); }, Fails<ArgumentNullError>("data"));
  EXPECT_THAT([] { AdUnitConfig::From(Json::parse(R"({"banner": 3})")); }, Fails<InvalidCastError>("'banner'"));
}

TEST(AdUnitConfig, AStagingBuildLogsMissingFormats) {
  Driver app({.build = {.isStaging = true}});
  AdUnitConfig::From(Json::parse(R"({"rewarded": "r-1"})"));
  EXPECT_THAT(app.ConsoleLines(Console::Level::Error),
              ElementsAre(HasText("AdUnitConfig::From; missing keys are interstitial,banner")));
}

}  // namespace
