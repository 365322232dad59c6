/*
 * Builds gift and multiplier answers from JSON text and checks the numbers that Result() reads
 * from them. Each test walks a table, passes the row's text through Answered, then compares the
 * typed fields or expects Result() to throw. The two kinds differ on text that is no number: it
 * breaks a gift's answer, but merely leaves a multiplier empty.
 */
#include <gmock/gmock.h>

#include "messaging/notification_center/ActivateMultiplierHandler.h"
#include "messaging/notification_center/RedeemZorvoPointGiftHandler.h"

namespace {

template <class Response>
std::shared_ptr<Response> Answered(const char* answer) {
  auto response = std::make_shared<Response>();
  // Must not throw even for a broken answer, because this call lies outside the tests'
  // EXPECT_ANY_THROW; the failure has to wait for Result().
  response->Initialize({Json::parse(answer)});
  return response;
}

TEST(GiftAnswers, TheGiftsPointsAndDurationAreReadByTheRuleOfEveryAnswersNumbers) {
  const struct {
    // Numbers may come as text, and fractions of points are cut off, so 12.5 gives 12. Missing or
    // null points count as 0, while 1e10 does not fit an int and breaks the answer.
    const char* answer;
    /// None where the answer is broken.
    std::optional<int> points;
    // Empty when the answer names no duration, which differs from a given 0.
    std::optional<float> duration;
  } cases[] = {
      {R"({"action": "Redeemed", "zorvoPoints": 500})", 500, std::nullopt},
      {R"({"action": "Redeemed", "zorvoPoints": "500", "duration": "2.5"})", 500, 2.5F},
      {R"({"action": "Redeemed", "zorvoPoints": 12.5, "duration": 1.25})", 12, 1.25F},
      {R"({"action": "Redeemed", "duration": 3})", 0, 3.0F},
      {R"({"action": "Redeemed", "zorvoPoints": null, "duration": 0})", 0, 0.0F},
      {R"({"action": "Redeemed", "zorvoPoints": "lots"})", std::nullopt, std::nullopt},
      {R"({"action": "Redeemed", "zorvoPoints": 1e10})", std::nullopt, std::nullopt},
      {R"({"action": "Redeemed", "zorvoPoints": 500, "duration": [2]})", std::nullopt, std::nullopt},
  };
  for (const auto& [answer, points, duration] : cases) {
    const auto response = Answered<RedeemZorvoPointGiftHandler::RedeemGiftResponse>(answer);
    if (!points) {
      EXPECT_ANY_THROW(response->Result()) << answer;
      continue;
    }
    EXPECT_EQ(response->Result().PointsRedeemed, *points) << answer;
    EXPECT_EQ(response->Result().Duration, duration) << answer;
  }
}

TEST(GiftAnswers, AMultiplierValueThatIsNoNumberLeavesTheMultiplierToTheConfiguration) {
  const struct {
    const char* answer;
    std::optional<float> multiplier;
    // Needed besides the multiplier, since an empty one is also the valid result for "double".
    bool isBroken = false;
  } cases[] = {
      {R"({"action": "Activated", "multiplierValue": 2})", 2.0F},
      {R"({"action": "Activated", "multiplierValue": 1.5})", 1.5F},
      {R"({"action": "activated", "multiplierValue": " 1.5 "})", 1.5F},
      {R"({"action": "Activated", "multiplierValue": "double"})", std::nullopt},
      {R"({"action": "Activated", "multiplierValue": null})", std::nullopt},
      {R"({"action": "Activated"})", std::nullopt},
      {R"({"action": "Activated", "multiplierValue": {"value": 2}})", std::nullopt, true},
  };
  for (const auto& [answer, multiplier, isBroken] : cases) {
    const auto response = Answered<ActivateMultiplierHandler::ActivateMultiplierResponse>(answer);
    if (isBroken) {
      EXPECT_ANY_THROW(response->Result()) << answer;
    } else {
      EXPECT_EQ(response->Result().Multiplier, multiplier) << answer;
    }
  }
}

}  // namespace
