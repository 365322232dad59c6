/*
 * Parses cross promotion files from JSON and checks that a file is usable as a whole or empty as a
 * whole, and that a staging build logs the keys it lacks.
 */
#include <gmock/gmock.h>

#include "data/models/CrossPromotionFile.h"
#include "support/Driver.h"
#include "support/Matchers.h"

using namespace testing;

namespace {

CrossPromotionFile Parse(const char* data) {
  return CrossPromotionFile::From(Json::parse(data));
}

TEST(CrossPromotionFile, AFileNeedsAllThreeTexts) {
  Driver app;
  const auto file = Parse(R"({"url": "https://cdn.example/banner.webm", "bundleid": "com.tembrix.keltrumspider",
                              "landingurl": "https://store.example/spider"})");
  EXPECT_FALSE(file.IsEmpty());
  EXPECT_EQ(file.BundleId(), "com.tembrix.keltrumspider");
  EXPECT_EQ(file.ToString(),
            "Url: https://cdn.example/banner.webm, BundleId: com.tembrix.keltrumspider, "
            "LandingUrl: https://store.example/spider");
  // One unusable text empties the whole file: a missing bundleid, a number in its place, or keys
  // spelled with a capital letter, since key names are case-sensitive.
  for (const char* data : {R"({"url": "https://cdn.example/b.webm", "landingurl": "https://store.example/s"})",
                           R"({"url": "https://cdn.example/b.webm", "bundleid": 7, "landingurl": "https://s.example"})",
                           R"({"url": "https://cdn.example/b.webm", "bundleId": "com.tembrix.keltrumspider",
                               "landingUrl": "https://store.example/s"})"}) {
    const auto partial = Parse(data);
    EXPECT_TRUE(partial.IsEmpty()) << data;
    EXPECT_EQ(partial.BundleId(), "") << data;
  }
  EXPECT_EQ(CrossPromotionFile::From(nullptr), CrossPromotionFile::Empty());
  // In an empty file the Url is absent, whereas BundleId is an empty text.
  EXPECT_EQ(CrossPromotionFile::Empty().Url(), std::nullopt);
  EXPECT_TRUE(CrossPromotionFile::Empty().IsEmpty());
}

TEST(CrossPromotionFile, AStagingBuildWritesMissingKeysToTheConsole) {
  Driver app({.build = {.isStaging = true}});
  Parse(R"({"url": "https://cdn.example/b.webm", "bundleId": "com.tembrix.keltrumspider"})");
  // "bundleId" does not count as "bundleid", so both it and the absent landingurl are reported,
  // joined in a single line.
  EXPECT_THAT(app.ConsoleLines(Console::Level::Error),
              ElementsAre(HasText("CrossPromotionFile has missing keys: bundleid,landingurl")));
}

}  // namespace
