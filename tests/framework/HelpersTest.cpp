#include "framework/helpers/DisplayLevelManager.h"
#include "framework/helpers/Formatting.h"
#include "framework/helpers/Fraction.h"
#include "framework/helpers/Optional.h"
#include "framework/helpers/RandomHandler.h"
#include "framework/helpers/TabletHelper.h"
#include "framework/preferences/ObjectExtensions.h"
#include "framework/server/BackendUserExtensions.h"
#include "support/Driver.h"
#include "support/Matchers.h"

namespace {

TEST(RandomHandler, ASeedFixesTheDraws) {
  RandomHandler::Replace("stream", RandomHandler::Generator(1));
  for (const int draw : {45, 39, 24, 68, 63}) EXPECT_EQ(RandomHandler::GetRandomInt(0, 100, "stream"), draw);
  EXPECT_EQ(RandomHandler::GetRandomInt(7, 7, "stream"), 7);
  EXPECT_THROW(RandomHandler::GetRandomInt(2, 1, "stream"), ArgumentOutOfRangeError);
}

TEST(Helpers, AmountsAndRatesAreWrittenShort) {
  const std::pair<qint64, QString> cases[] = {{-5000, "-5,000"},
                                              {10'000, "10k"},
                                              {12'340, "12.34k"},
                                              {999'999, "1000k"},
                                              {2'500'000, "2.5M"},
                                              {9'999, "9,999"},
                                              {12'345, "12.34k"},
                                              {12'346, "12.35k"},
                                              {12'355, "12.36k"},
                                              {150'250, "150.2k"},
                                              {123'456'789, "123.5M"},
                                              {1'234'567'890, "1.23B"},
                                              {12'345'678'901, "12.3B"},
                                              {1'234'567'890'123, "1.23T"},
                                              {std::numeric_limits<qint64>::max(), "9223372T"}};
  for (const auto& [value, text] : cases) EXPECT_EQ(Formatting::TruncateWithSuffix(value), text);
  EXPECT_EQ(Formatting::FormatZorvoPoints(1'234'567), "1 234 567");
  EXPECT_EQ(Fraction::Parse(2.5), Fraction(5, 2));
  EXPECT_EQ(Fraction::Parse(0.3333333), Fraction(1, 3));
  EXPECT_THROW(Fraction::Parse(qInf()), ArgumentOutOfRangeError);
  EXPECT_EQ(Fraction::Parse(0.25), Fraction(1, 4));
  EXPECT_EQ(Fraction::Parse(qQNaN()), Fraction(1, 1));
}

TEST(Optional, OnlyANullPointerIsAbsentAndNaNEqualsNaN) {
  EXPECT_FALSE(Optional::OfNullable(std::shared_ptr<int>()));
  EXPECT_THAT([] { Optional::Of<int*>(nullptr); }, Fails<ArgumentNullError>("value"));
  EXPECT_EQ(Optional::Value(Optional::Of(QString(""))), "");
  EXPECT_TRUE(Optional::OfNullable(Json(false)).has_value());
  EXPECT_THAT([] { Optional::Value(Optional::Empty<int>()); }, Fails<InvalidOperationError>("it is not set"));
  EXPECT_TRUE(Optional::Equals(Optional::Of(qQNaN()), Optional::Of(qQNaN())));
  EXPECT_FALSE(Optional::Equals(Optional::Of(0.0), Optional::Empty<double>()));
}

TEST(TabletHelper, AsksTheAdService) {
  EXPECT_FALSE(TabletHelper::IsTablet());
  FrameworkHooks::Get().isTablet = [] { return true; };
  EXPECT_TRUE(TabletHelper::IsTablet());
}

TEST(RandomHandler, EveryNewStreamOfATestLoopStartsFromSeedZero) {
  FrameworkHooks::Get().isTestScenario = [] { return true; };
  RandomHandler::Generator expected(0);
  for (int i = 0; i < 3; ++i) {
    const int draw = expected.Next(0, 1000);
    EXPECT_EQ(RandomHandler::GetRandomInt(0, 1000, "cardShuffle"), draw);
    EXPECT_EQ(RandomHandler::GetRandomInt(0, 1000), draw);
  }
}

TEST(DisplayLevelManager, LevelsLoopAndReachTheCrashReporter) {
  Driver app;
  const std::pair<int, int> cases[] = {{0, 1}, {100, 100}, {101, 30}, {171, 100}, {172, 30}};
  for (const auto& [shown, real] : cases) EXPECT_EQ(DisplayLevelManager::ConvertDisplayToRealLevel(shown), real);

  QStringList keys;
  auto& hooks = FrameworkHooks::Get();
  hooks.setCrashReportKey = [&](const QString& key, const QString& value) { keys << key + "=" + value; };
  DisplayLevelManager::SetCurrentLevel(0);
  EXPECT_EQ(DisplayLevelManager::CurrentLevel(), 1);
  hooks.levels = [] { return FrameworkHooks::Levels{.hasLevels = true}; };
  DisplayLevelManager::SetCurrentLevel(101);
  EXPECT_THAT(keys, testing::ElementsAre("DisplayedLevel=101", "RealLevel=30"));

  Preferences::SetInt("GameReplayCount", std::numeric_limits<int>::max());
  EXPECT_EQ(DisplayLevelManager::CurrentLevel(), std::numeric_limits<int>::max());
}

TEST(DisplayLevelManager, OldLoopsAreFoldedInOnce) {
  Driver app;
  Preferences::SetInt("OpenLevel", 5);
  Preferences::SetInt("GameReplayCount", 2);
  EXPECT_EQ(DisplayLevelManager::CurrentLevel(), 147);
  EXPECT_EQ(DisplayLevelManager::RealLevel(), 76);
}

struct Record {
  bool triggered = false;
  int count = 0;
  static auto StoredFields() {
    return std::tuple{StoredField{"triggered", &Record::triggered}, StoredField{"count", &Record::count}};
  }
};

TEST(ObjectExtensions, AMissingMemberIsKeptInPlaceButResetInAReplacedRecord) {
  Driver app;
  Record record{true, 3};
  ObjectExtensions::SaveToPrefs(record, "record");
  EXPECT_EQ(Preferences::GetString("record"), R"({"triggered":true,"count":3})");
  Preferences::SetString("record", R"({"triggered":false,"extra":1})");
  EXPECT_TRUE(ObjectExtensions::LoadFromPrefs(record, "record"));
  EXPECT_EQ(record.count, 3);
  EXPECT_TRUE(ObjectExtensions::LoadStructFromPrefs(record, "record"));
  EXPECT_EQ(record.count, 0);
}

TEST(BackendUserExtensions, TheSubjectStandsInForAnInvalidUid) {
  Driver app;
  const auto payload = QByteArray(R"({"user_id":"123","sub":"ab_1","x":"???>>>"})")
                           .toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals);
  EXPECT_EQ(BackendUserExtensions::DecodeUserIdFromJwt("h." + payload + ".s"), QString("ab_1"));
  EXPECT_THROW(BackendUserExtensions::DecodeUserIdFromJwt("h." + payload), ArgumentError);
}

}  // namespace
