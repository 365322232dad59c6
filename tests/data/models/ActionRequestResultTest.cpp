/*
 * Feeds small JSON answers through ActionRequestResult::From and checks the deletion outcome, the
 * optional texts, the printed form and the errors for data that is no map. Each test holds a
 * Driver while it parses, and the staging test uses it to read back what the parses wrote to the
 * console.
 */
#include <gmock/gmock.h>

#include "data/models/ActionRequestResult.h"
#include "data/models/Answers.h"
#include "support/Driver.h"
#include "support/Matchers.h"

using namespace testing;

namespace {

ActionRequestResult Parse(const char* data) {
  return ActionRequestResult::From(CallableResult{Json::parse(data)});
}

TEST(ActionRequestResult, TheActionNamesTheDeletionsOutcomeExactly) {
  Driver app;
  // The comparison is case-sensitive: "accountDeleted" gives Success and "AccountDeleted" gives
  // Failure. A number, null or absent action also ends in Failure, without an error.
  const std::vector<std::pair<const char*, DeleteAccountResult>> cases{
      {R"({"action": "zorvoEmailVerification", "verifyEmail": "a@mail.example"})",
       DeleteAccountResult::NeedsVerification},
      {R"({"action": "codeWrongRetry"})", DeleteAccountResult::WrongCodeRetry},
      {R"({"action": "accountDeleted"})", DeleteAccountResult::Success},
      {R"({"action": "retriesExhausted"})", DeleteAccountResult::RetriesExhausted},
      {R"({"action": "AccountDeleted"})", DeleteAccountResult::Failure},
      {R"({"action": 0})", DeleteAccountResult::Failure},
      {R"({"action": null})", DeleteAccountResult::Failure},
      {R"({})", DeleteAccountResult::Failure},
  };
  for (const auto& [data, expected] : cases) EXPECT_EQ(Parse(data).ToAccountDeleteResult(), expected) << data;
  EXPECT_EQ(Parse(R"({"action": 0})").Action(), std::nullopt);
}

TEST(ActionRequestResult, FieldsAreTextsOrAbsent) {
  Driver app;
  // The 7 under verifyEmail is no text, so Email() is absent and ToString prints nothing between
  // "verifyEmail: " and the semicolon.
  const auto result = Parse(R"({"action": "lightningWallet", "verifyEmail": 7, "lnurl": "lnurl1dp68"})");
  EXPECT_EQ(result.Action(), "lightningWallet");
  EXPECT_EQ(result.Email(), std::nullopt);
  EXPECT_EQ(result.Lnurl(), "lnurl1dp68");
  EXPECT_EQ(result.ToString(), "ActionRequestResult: verifyEmail: ; action: lightningWallet");
  EXPECT_EQ(Parse(R"({"action": "", "verifyEmail": "a@mail.example"})").ToString(),
            "ActionRequestResult: verifyEmail: a@mail.example; action: ");
  // A list fails with the same kind of error as null data.
  EXPECT_THAT([] { Parse("[1]"); }, Fails<NullValueError>());
  EXPECT_THAT([] { ActionRequestResult::From(Json()); }, Fails<NullValueError>());
}

TEST(ActionRequestResult, AStagingBuildLogsMissingKeys) {
  Driver app({.build = {.isStaging = true}});
  EXPECT_EQ(Parse(R"({"action": "accountDeleted"})").ToAccountDeleteResult(), DeleteAccountResult::Success);
  EXPECT_THROW(ActionRequestResult::From(Json()), NullValueError);
  // ElementsAre fixes the number and order of lines: the first parse succeeds and still logs, and
  // the second logs before it throws.
  EXPECT_THAT(app.ConsoleLines(Console::Level::Error),
              ElementsAre(HasText("ActionRequestResult missing keys: verifyEmail"),
                          HasText("ActionRequestResult missing keys: <null dict>")));
}

}  // namespace
