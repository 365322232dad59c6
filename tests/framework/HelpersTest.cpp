#include "framework/helpers/DisplayLevelManager.h"
#include "framework/helpers/Formatting.h"
#include "framework/helpers/Fraction.h"
#include "framework/helpers/Optional.h"
#include "framework/helpers/RandomHandler.h"
#include "framework/preferences/ObjectExtensions.h"
#include "framework/server/BackendUserExtensions.h"
#include "support/Driver.h"

namespace {

TEST(RandomHandler, ASeedFixesTheDraws) {
  RandomHandler::Replace("stream", RandomHandler::Generator(1));
  for (const int draw : {45, 39, 24, 68, 63}) EXPECT_EQ(RandomHandler::GetRandomInt(0, 100, "stream"), draw);
  EXPECT_EQ(RandomHandler::GetRandomInt(7, 7, "stream"), 7);
  EXPECT_THROW(RandomHandler::GetRandomInt(2, 1, "stream"), ArgumentOutOfRangeError);
}

TEST(Helpers, AmountsAndRatesAreWrittenShort) {
  const std::pair<qint64, QString> cases[] = {
      {-5000, "-5,000"}, {10'000, "10k"}, {12'340, "12.34k"}, {999'999, "1000k"}, {2'500'000, "2.5M"}};
  for (const auto& [value, text] : cases) EXPECT_EQ(Formatting::TruncateWithSuffix(value), text);
  EXPECT_EQ(Formatting::FormatZorvoPoints(1'234'567), "1 234 567");
  EXPECT_EQ(Fraction::Parse(2.5), Fraction(5, 2));
  EXPECT_EQ(Fraction::Parse(0.3333333), Fraction(1, 3));
  EXPECT_THROW(Fraction::Parse(qInf()), ArgumentOutOfRangeError);
  EXPECT_TRUE(Optional::Equals(Optional::Of(qQNaN()), Optional::Of(qQNaN())));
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
    return std::tuple{std::pair{"triggered", &Record::triggered}, std::pair{"count", &Record::count}};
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
