/*
 * Checks helpers for server answers and user tokens: key checks that depend on the build,
 * conversion and logging of JSON values, and the reading of a user id from a token. The user is a
 * fake whose token task stays open until a test ends it with a result, an error or a cancellation.
 * Complaints are read back from the driver's console.
 */
#include "engine/tasks/TaskSource.h"
#include "framework/server/BackendUserExtensions.h"
#include "framework/server/DictionaryExtensions.h"
#include "support/Driver.h"
#include "support/Matchers.h"

using namespace testing;
using namespace BackendUserExtensions;
using namespace DictionaryExtensions;
using Console::Level;

namespace {

TEST(DictionaryExtensions, AStagingBuildNamesTheMissingKeys) {
  Driver app({.build = {.isStaging = true}});
  // A key with a null value counts as present. Absent keys are named in the order asked, so c, b,
  // a gives c,a, and calls that succeed add no complaint.
  const Json map{{"b", nullptr}};
  QStringList complaints;
  const auto note = [&](const QString& missing) { complaints << missing; };
  EXPECT_TRUE(CheckHasKeys(map, note, {"b"}));
  EXPECT_TRUE(CheckHasKeys(nullptr, note, {}));
  EXPECT_FALSE(CheckHasKeys(map, note, {"c", "b", "a"}));
  EXPECT_FALSE(CheckHasKeys(nullptr, note, {"a"}));
  EXPECT_THAT(complaints, ElementsAre("c,a", "<null dict>"));
  LogIfMissingKeys(map, "bad answer", {"a"});
  EXPECT_THAT(app.ConsoleLines(Level::Error), ElementsAre(HasText("bad answer; missing keys are a")));
}

TEST(DictionaryExtensions, AProductionBuildChecksOnlyExactKeys) {
  Driver app;
  // In this build the check says yes without looking, even for a null map, so the callback must
  // not run.
  EXPECT_TRUE(CheckHasKeys(nullptr, [](const QString&) { ADD_FAILURE(); }, {"a"}));
  const Json map{{"a", 1}, {"b", 2}};
  EXPECT_TRUE(HasExactKeys(map, {"b", "a"}));
  EXPECT_FALSE(HasExactKeys(map, {"a"}));
  EXPECT_FALSE(HasExactKeys(map, {"a", "c"}));
  EXPECT_THAT([] { HasExactKeys(nullptr, {}); }, Fails<ArgumentNullError>("thisDict"));
}

TEST(DictionaryExtensions, ValuesBecomeTexts) {
  EXPECT_THAT(ToStringDict({{"z", "text"}, {"on", true}, {"rate", 0.5}, {"n", 7}}),
              ElementsAre(Pair("z", "text"), Pair("on", "True"), Pair("rate", "0.5"), Pair("n", "7")));
  EXPECT_THROW(ToStringDict({{"a", nullptr}}), ArgumentError);
  EXPECT_THROW(ToStringDict(nullptr), ArgumentNullError);
}

TEST(DictionaryExtensions, NestedValuesAreLoggedIndented) {
  Driver app;
  app.ClearConsole();
  // A list or map directly below the top is entered without its key, so items and user do not
  // appear. Further down bank and tags do, and the contents of bank stand two spaces further in.
  LogValues(Json::parse(R"({"ok": true, "items": [1, {"k": 2}], "user": {"bank": {"sum": 3}, "tags": ["x"]}})"),
            DebugLogPrefixer::Get("L"));
  EXPECT_THAT(app.ConsoleLines().replaceInStrings("L: ", ""),
              ElementsAre("ok: True", "- List with 2 items: [", "  - 1", "    k: 2", "]", "  bank: {", "    sum: 3",
                          "  }", "  tags: ", "  - List with 1 items: [", "    - x", "  ]"));
}

struct FakeUser : IBackendUser {
  QString UserId() const override { return "reported"; }
  Task<QString> TokenAsync(bool forceRefresh) override {
    wasRefreshed = forceRefresh;
    return token.GetTask();
  }

  TaskSource<QString> token;
  bool wasRefreshed = false;
};

QString TokenWith(const QByteArray& payload) {
  return "h." + payload.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals) + ".s";
}

TEST(BackendUserExtensions, AnIdIsAsciiWordCharactersButNotDigitsAlone) {
  for (const char* id : {"abc_123", "A", "_", "1a"}) EXPECT_TRUE(IsValidUserId(id)) << id;
  // The entries with a line break matter because in many regex dialects a dollar sign also matches
  // before a final one.
  for (const char* id : {"", "12345", "abc-def", "abc\n", "123\n", "a b", "é"}) EXPECT_FALSE(IsValidUserId(id)) << id;
  const FakeUser user;
  EXPECT_TRUE(HasValidUid(&user));
  EXPECT_FALSE(HasValidUid(nullptr));
}

TEST(BackendUserExtensions, MalformedTokensThrowAndInvalidClaimsAreNamed) {
  Driver app;
  EXPECT_THAT([] { DecodeUserIdFromJwt(""); }, Fails<ArgumentNullError>("idToken"));
  // The three bytes of the payload make four Base64 digits. One more gives five, and a lone digit
  // left over from a group of four cannot encode a byte.
  const QString oneDigitTooMany = TokenWith("{ }").replace(".s", "A.s");
  for (const QString& token : {QString("h.e3*9.s"), QString("h..s"), TokenWith("[]"), oneDigitTooMany}) {
    EXPECT_THROW(DecodeUserIdFromJwt(token), FormatError) << token.toStdString();
  }
  // A null user_id and an absent sub are each warned about, and the result is empty rather than an
  // error.
  EXPECT_FALSE(DecodeUserIdFromJwt(TokenWith(R"({"user_id":null})")));
  EXPECT_THAT(app.ConsoleLines(Level::Warning),
              ElementsAre(HasText("invalid uid '<null>'"), HasText("invalid subject ''")));
}

TEST(BackendUserExtensions, TheReportedIdStandsInWhenTheTokenGivesNone) {
  Driver app;
  using Source = const TaskSource<QString>&;
  const auto idAfter = [&](const std::function<void(Source)>& answer) {
    app.ClearConsole();
    auto user = std::make_shared<FakeUser>();
    const auto id = UserIdFromJwtAsync(user, /*forceRefresh=*/true);
    EXPECT_TRUE(user->wasRefreshed);
    const TaskSource<QString> token = user->token;
    // The test gives up its user before the token arrives, so the fallback to the reported id must
    // not depend on the caller keeping the user alive.
    user.reset();
    answer(token);
    return app.Await(id).value();
  };
  const auto errors = [&] { return app.ConsoleLines(Level::Error); };

  // With both claims present, user_id wins over sub.
  EXPECT_EQ(idAfter([](Source token) { token.SetResult(TokenWith(R"({"sub":"b","user_id":"a"})")); }), "a");
  EXPECT_THAT(errors(), IsEmpty());
  EXPECT_EQ(idAfter([](Source token) { token.SetResult(TokenWith("{}")); }), "reported");
  EXPECT_THAT(errors(), ElementsAre(HasText("failed to decode uid")));
  EXPECT_EQ(idAfter([](Source token) { token.SetError(TimeoutError("slow")); }), "reported");
  EXPECT_THAT(errors(), ElementsAre(HasText("slow"), HasText("failed to decode uid")));
  EXPECT_EQ(idAfter([](Source token) { token.SetCancelled(); }), "reported");
  EXPECT_THAT(errors(), ElementsAre(HasText("task was canceled")));
  // A token without three parts is the one answer here that is not covered by the reported id: the
  // error reaches the caller.
  EXPECT_THROW(idAfter([](Source token) { token.SetResult("two.parts"); }), ArgumentError);
  EXPECT_FALSE(UserIdFromJwtAsync(nullptr).Result());
}

}  // namespace
