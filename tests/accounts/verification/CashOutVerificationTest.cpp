/*
 * Runs the code entry of a cash-out in the real view, with the server's answers put in by the
 * test. Start opens the entry with a first answer, and Answer queues the next one and types a
 * code, which sends the request. The action named in each answer decides whether another code is
 * asked for, the code counts as invalid, or the flow ends. What the flow reports goes into events
 * and messages, whose content and order the tests compare.
 */
#include "accounts/verification/CashOutVerification.h"
#include "accounts/verification/VerificationApp.h"
#include "cashout/CashOut.h"
#include "engine/views/UIMessages.h"
#include "support/Matchers.h"

using namespace testing;

namespace {

/// The request's own fields, without the gateway's.
Json Own(const Json& request) {
  // A field the request lacks is left out here rather than set to null, so a comparison also shows
  // that it was not sent.
  Json own = Json::object();
  for (const char* key : {"code", "transferVia", "currency"}) {
    if (request.contains(key)) own[key] = request[key];
  }
  return own;
}

Json Action(const char* action, const char* email = "pay@example.com") {
  return {{"action", action}, {"verifyEmail", email}};
}

class CashOutCodes : public Test {
 public:
  CashOutCodes() {
    CashOut::CreateInstance();
    // The platform's name goes out in capitals, as TIPPET, and of the currency the second value,
    // QRV, is sent.
    CashOut::Instance()->CurrentPlatform = CashOut::CashoutPlatform{"Tippet"};
    CashOut::Instance()->CurrentCurrency = CashOut::CashoutCurrency{"Keltrum", "QRV"};
    CashOutVerification::OnVerified.Subscribe(Owner::App(), [this] { events << "verified"; });
    CashOutVerification::OnCancelled.Subscribe(Owner::App(), [this] { events << "cancelled"; });
    UIMessages::Received.Subscribe(Owner::App(), [this](const QString& message) { messages << message; });
  }

  /// The code entry of a cash-out that the server answered with `first`.
  void Start(const Json& first) {
    // The callback notes the lnurl of the created cash-out, or an empty text where the answer has
    // none, so its place among the other events can be checked.
    t.Show(std::make_shared<CashOutVerification>(
        &t.View(), ActionRequestResult::From(first),
        [this](const ActionRequestResult& created) { events << "created " + created.Lnurl().value_or(""); }));
  }

  /// Answers the next code with `answer`, and types one.
  void Answer(const Json& answer, const QString& code = "123456") {
    // The answer has to be queued before typing, because the sixth digit sends the request without
    // a further tap.
    functions.AnswerNext(CashOutVerification::kVERIFY_FUNCTION, answer);
    app.Type(code);
    app.Step(2);
  }

  InterceptedFunctions functions;
  // Built after functions, whose calls it intercepts from the start; the order of these members
  // matters.
  VerificationApp t{&functions};
  Driver& app = t.app;
  QStringList events;
  QStringList messages;
};

TEST_F(CashOutCodes, FollowTheServerFromCodeToCodeToTheCreatedCashOut) {
  // The first answer is about the old address. The code typed for it brings an answer that asks
  // for a second code, sent to another address.
  Start(Action("zorvoEmailChangeConfirmation", "old@example.com"));
  EXPECT_EQ(t.Text("View Title"), "Verify Old Email");
  EXPECT_TRUE(app.Shown("Verify Old Zorvo Email!"));
  EXPECT_TRUE(
      app.Shown("It looks like you recently changed your email. Please check old@example.com for a 6 digit code."));
  app.Tap("Okay!");

  Answer(Action("cashoutEmailVerification"), "111111");
  EXPECT_EQ(Own(functions.Answered().back()),
            Json({{"code", "111111"}, {"transferVia", "TIPPET"}, {"currency", "QRV"}}));
  EXPECT_EQ(t.Text("View Title"), "Verify Cash Out Email");
  EXPECT_THAT(t.Text("Verification Body").toStdString(), HasSubstr("pay@example.com"));
  // A new request for a code empties the boxes, so the second code starts at the first one.
  EXPECT_EQ(t.Boxes(), "");
  EXPECT_TRUE(app.Shown("To complete your cash out, please check pay@example.com for a 6 digit code."));
  app.Tap("Okay!");

  Json created = Action("cashoutCreated");
  created["lnurl"] = "lnurl1created";
  // The lnurl of this answer has to come through unchanged to the callback given in Start.
  Answer(created, "222222");
  EXPECT_EQ(functions.Answered().back()["code"], "222222");
  EXPECT_THAT(events, IsEmpty()) << "nothing happens before the Verified clip has played";
  ASSERT_TRUE(app.WaitUntil([&] { return !events.isEmpty(); }, 5));
  // The order is part of the contract: OnVerified is raised before the callback receives the
  // created cash-out.
  EXPECT_THAT(events, ElementsAre("verified", "created lnurl1created"));
  EXPECT_THAT(messages, Contains("cashout"));
  ASSERT_TRUE(app.WaitUntil([&] { return !t.IsViewShown(); }, 5));
}

TEST_F(CashOutCodes, EndInTheInvalidCodeStateOrLeaveForTheDashboardAsTheAnswerSays) {
  struct Case {
    const char* what;
    std::function<void(CashOutCodes&)> answer;
    /// The alert that follows, and whether the code entry ends.
    const char* alert;
    bool leaves;
  };
  const Case cases[] = {
      {"a wrong code", [](CashOutCodes& f) { f.Answer(Action("codeWrongRetry")); }, "Invalid Code", false},
      {"an answer without an action", [](CashOutCodes& f) { f.Answer({{"verifyEmail", "pay@example.com"}}); },
       "Invalid Code", false},
      {"an unknown action", [](CashOutCodes& f) { f.Answer(Action("somethingNew")); }, "Invalid Code", false},
      {"an answer that is no map", [](CashOutCodes& f) { f.Answer(Json::array({1, 2})); }, "Invalid Code", false},
      {"a failed call",
       [](CashOutCodes& f) {
         // Fails the call itself, where the cases above get an answer. The player sees the same
         // alert for both.
         f.functions.FailNext(CashOutVerification::kVERIFY_FUNCTION, std::make_exception_ptr(Error("unreachable")));
         f.app.Type("123456");
         f.app.Step(2);
       },
       "Invalid Code", false},
      {"a platform without a name",
       [](CashOutCodes& f) {
         // The view is already open when the name is taken away, so the missing name is met when
         // the code is sent.
         CashOut::Instance()->CurrentPlatform = CashOut::CashoutPlatform{""};
         // Counted before typing; an unchanged count afterwards shows that no request was made.
         const auto sent = f.functions.Answered().size();
         f.app.Type("123456");
         f.app.Step(2);
         EXPECT_EQ(f.functions.Answered().size(), sent) << "the request went out";
       },
       "Invalid Code", false},
      {"too many tries", [](CashOutCodes& f) { f.Answer(Action("retriesExhausted")); }, "Hold on!", true},
      {"a failure of the server",
       [](CashOutCodes& f) {
         // The alert is closed here and not by the loop, because this case also checks that
         // nothing is cancelled until the player taps Okay.
         f.Answer(Action("internalError"));
         EXPECT_THAT(f.events, IsEmpty());
         f.app.Tap("Okay");
       },
       nullptr, true},
  };
  for (const Case& attempt : cases) {
    // Set again for every case, since one of them leaves the platform without a name.
    CashOut::Instance()->CurrentPlatform = CashOut::CashoutPlatform{"Tippet"};
    events.clear();
    messages.clear();
    Start(Action("cashoutEmailConfirmation"));
    app.Tap("Okay!");
    attempt.answer(*this);
    if (attempt.alert) {
      EXPECT_TRUE(app.Shown(attempt.alert)) << attempt.what;
      // An invalid code offers another try, while an alert that ends the flow has only to be
      // acknowledged.
      app.Tap(QString(attempt.alert) == "Invalid Code" ? "Try Again" : "Okay");
    }
    // A case that stays must raise no event at all, neither "cancelled" nor "verified".
    EXPECT_EQ(events, attempt.leaves ? QStringList{"cancelled"} : QStringList{}) << attempt.what;
    EXPECT_EQ(messages.contains("dashboard"), attempt.leaves) << attempt.what;
    if (!attempt.leaves) EXPECT_EQ(t.Boxes(), "") << attempt.what;
    app.TakeUncaught();
  }
}

TEST_F(CashOutCodes, SendNoCurrencyWithoutASymbolAndNeedAViewAndTheAnswerThatAskedForTheCode) {
  // With an empty symbol the currency is left out of the request altogether, as the comparison
  // below shows.
  CashOut::Instance()->CurrentCurrency = CashOut::CashoutCurrency{"Keltrum", ""};
  Start(Action("zorvoEmailVerification"));
  EXPECT_TRUE(app.Shown("You'll need to verify your Zorvo email! Please check pay@example.com for a 6 digit code."));
  app.Tap("Okay!");
  Answer(Action("codeWrongRetry"), "654321");
  EXPECT_EQ(Own(functions.Answered().back()), Json({{"code", "654321"}, {"transferVia", "TIPPET"}}));

  // The view is given and the answer is missing, so the error has to name lastResult. The next
  // check turns this round and expects handler.
  EXPECT_THAT([&] { CashOutVerification(&t.View(), std::nullopt, {}); },
              ThrowsMessage<ArgumentNullError>(StrEq("lastResult")));
  EXPECT_THAT([&] { CashOutVerification(nullptr, ActionRequestResult::From(Action("cashoutCreated")), {}); },
              ThrowsMessage<ArgumentNullError>(StrEq("handler")));
}

}  // namespace
