/*
 * Exercises the ServerResponse base class through a small claim response. Initialize reads the
 * status and settles the response code at once, from the code names or the extra texts registered
 * beforehand. Result parses the reward on first use, requires a success, and remembers the
 * outcome. The tests follow that order: codes, malformed answers, results, and the registration of
 * extra texts.
 */
#include <gmock/gmock.h>

#include "data/models/AnswerMap.h"
#include "data/models/Answers.h"
#include "data/models/ServerResponse.h"
#include "data/models/TestCodes.h"
#include "support/Matchers.h"

using namespace testing;
using Answers::Outcome;
using TestCodes::QuestCode;

namespace {

/// A claim answer: its reward is the result, and only `Claim` succeeds.
class ClaimResponse : public ServerResponse<int, QuestCode> {
 public:
  ClaimResponse() { AddResponseMapping("TOO_SOON", QuestCode::TooSoon); }

  bool Success() const override { return ResponseCode() == QuestCode::Claim; }
  void Map(const QString& text, QuestCode code) { AddResponseMapping(text, code); }

  // Mutable because ParseResultFrom is const; it counts how often the base class really parses.
  mutable int parses = 0;

 protected:
  int ParseResultFrom(const Json& data) const override {
    ++parses;
    return AnswerMap(data).Lenient<int>("reward");
  }
  QString ResultCodeKeyName() const override { return "status"; }
};

std::shared_ptr<ClaimResponse> Initialized(const Json& data) {
  auto response = std::make_shared<ClaimResponse>();
  response->Initialize({data});
  return response;
}

std::string CodeOf(const char* status) {
  return Outcome(
      [&] { return EnumName(Initialized(Json::parse(std::string(R"({"status": )") + status + "}"))->ResponseCode()); });
}

TEST(ServerResponse, CodeNamesMatchLooselyAndExtraTextsExactly) {
  // Names match with any case and outer blanks, whereas the registered TOO_SOON must match
  // exactly. Digits work as a text, even for a value without a name such as "7", but the JSON
  // number 0 is refused. In the errors null appears as an empty text and a map as compact JSON.
  const std::vector<std::pair<const char*, const char*>> cases{
      {R"("Claim")", "Claim"},
      {R"(" cLaIm ")", "Claim"},
      {R"("TooSoon")", "TooSoon"},
      {R"("TOO_SOON")", "TooSoon"},
      {R"("too_soon")", "InvalidOperationError: 'too_soon' could not be parsed into a response code"},
      {R"("1")", "Redeem"},
      {R"("7")", "7"},
      {R"("Claim, Redeem")", "Redeem"},
      {"0", "InvalidOperationError: '0' could not be parsed into a response code"},
      {"true", "InvalidOperationError: 'True' could not be parsed"},
      {"null", "InvalidOperationError: '' could not be parsed"},
      {R"("")", "InvalidOperationError: '' could not be parsed"},
      {R"({"a": "Claim"})", R"(InvalidOperationError: '{"a":"Claim"}' could not be parsed)"},
  };
  for (const auto& [status, expected] : cases) EXPECT_THAT(CodeOf(status), StartsWith(expected)) << status;
}

TEST(ServerResponse, AnEmptyExtraTextStandsForEveryValueThatIsNoText) {
  ClaimResponse response;
  // The number 0 is refused in the table above; with an empty text registered it takes that text's
  // code instead.
  response.Map("", QuestCode::TooSoon);
  response.Initialize({Json::parse(R"({"status": 0})")});
  EXPECT_EQ(response.ResponseCode(), QuestCode::TooSoon);
}

TEST(ServerResponse, AMalformedAnswerFailsBeforeAnyResult) {
  // The status is checked during Initialize, so these errors come without a call to Result, even
  // when a reward is present.
  EXPECT_THAT([] { Initialized(Json::parse(R"({"reward": 5})")); },
              Fails<KeyNotFoundError>("expected to find key 'status'"));
  EXPECT_THAT([] { Initialized(Json::array()); }, Fails<InvalidCastError>());
  EXPECT_THAT([] { Initialized(nullptr); }, Fails<NullValueError>("no data"));
}

TEST(ServerResponse, OnlyASuccessHasAResultWhichIsParsedOnce) {
  const auto unsuccessful = Initialized(Json::parse(R"({"status": "TOO_SOON", "reward": 5})"));
  EXPECT_FALSE(unsuccessful->Success());
  EXPECT_THAT([&] { unsuccessful->Result(); },
              Fails<InvalidOperationError>("response must be successful - it is TooSoon"));
  // A code without a name is stored like any other but is not a success, and the message shows its
  // number.
  const auto unnamed = Initialized(Json::parse(R"({"status": "7"})"));
  EXPECT_THAT([&] { unnamed->Result(); }, Fails<InvalidOperationError>("it is 7"));
  // Success is checked before parsing, so neither refused call reached ParseResultFrom.
  EXPECT_EQ(unsuccessful->parses + unnamed->parses, 0);

  const auto success = Initialized(Json::parse(R"({"status": "Claim", "reward": "40"})"));
  EXPECT_EQ(success->Result(), 40);
  EXPECT_EQ(success->Result(), 40);
  EXPECT_EQ(success->parses, 1);

  const auto malformed = Initialized(Json::parse(R"({"status": "Claim", "reward": [40]})"));
  // The unusable reward goes unnoticed until Result is first called.
  EXPECT_EQ(malformed->parses, 0);
  EXPECT_THAT([&] { malformed->Result(); }, Fails<InvalidCastError>("'reward'"));
  // A failure is remembered like a value: the second call throws the same kind of error without
  // parsing again.
  EXPECT_THAT([&] { malformed->Result(); }, Fails<InvalidCastError>("'reward'"));
  EXPECT_EQ(malformed->parses, 1);
}

TEST(ServerResponse, AnExtraTextCanBeRegisteredOnce) {
  ClaimResponse response;
  // Registering a text twice always fails, but the kind of error differs: a second code is an
  // InvalidOperationError, the same code again an ArgumentError.
  EXPECT_THAT([&] { response.Map("TOO_SOON", QuestCode::Claim); },
              Fails<InvalidOperationError>("cannot map TOO_SOON to two different response codes TooSoon and Claim"));
  EXPECT_THAT([&] { response.Map("TOO_SOON", QuestCode::TooSoon); }, Fails<ArgumentError>("TOO_SOON"));
  // The refused registrations must leave the first mapping in place.
  response.Initialize({Json::parse(R"({"status": "TOO_SOON"})")});
  EXPECT_EQ(response.ResponseCode(), QuestCode::TooSoon);
}

}  // namespace
