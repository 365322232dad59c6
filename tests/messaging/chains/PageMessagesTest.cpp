/*
 * Follows a text posted by a web page on its way to a handler: it is read as lenient JSON, its
 * action picks the handler, and the handler gets the message as an object. The fixture replaces
 * the notification center's asset with two probes, so the tests can see which one was asked and
 * with what. Messages that fit no handler are told apart by the errors they leave on the console.
 */
#include "messaging/ChainProbes.h"
#include "messaging/chains/LenientJson.h"
#include "messaging/chains/NotificationCenterEventProcessorConfig.h"
#include "messaging/chains/ReferralEventProcessorConfig.h"
#include "support/Driver.h"
#include "support/Matchers.h"

using namespace testing;

namespace {

TEST(LenientJson, ReadsABareWordAsAText) {
  EXPECT_EQ(LenientJson::Parse("close"), Json("close"));
  EXPECT_EQ(LenientJson::Parse(" \"close\" "), Json("close"));
  // A whole number written as 5.0 stays a floating-point value and is not turned into 5.
  EXPECT_EQ(LenientJson::Parse("{\"action\": \"x\", \"n\": 5.0}").dump(), R"({"action":"x","n":5.0})");
  for (const QString broken : {"", "two words", "{\"action\":", "[1,"}) {
    EXPECT_THAT([&] { LenientJson::Parse(broken); }, Fails<FormatError>()) << broken.toStdString();
  }
}

class PageMessages : public Test {
 protected:
  PageMessages() {
    ProbePageHandler::Register();
    ChainProbes::asked.clear();
    app.DefineResource(NotificationCenterEventProcessorConfig::kResourceLocation,
                       "import Probes\nNotificationCenterEventProcessorConfig { handlers: ["
                       "ProbePageHandler { objectName: 'sound'; action: 'playSound' },"
                       "ProbePageHandler { objectName: 'reload'; action: 'reload' }] }");
  }

  bool Post(const QString& message) {
    NotificationCenterEventProcessorConfig* chain = NotificationCenterEventProcessorConfig::Retrieve();
    return app.Await(chain->HandleJsMessage(message, std::make_shared<NotificationCenterArgs>(nullptr)));
  }

  Driver app;
};

TEST_F(PageMessages, ABareWordAndAnObjectWithThatActionAreOneMessage) {
  // A bare word, a JSON string and an object all end as an object with an action. The action is
  // matched without regard to case, so "RELOAD" finds the handler for "reload".
  for (const QString message : {"reload", R"("reload")", R"({"action": "RELOAD"})"}) {
    ChainProbes::asked.clear();
    EXPECT_TRUE(Post(message));
    EXPECT_THAT(ChainProbes::asked, ElementsAre(HasText(R"(reload {"action":)"))) << message.toStdString();
  }
  // Only the last round is left in the list, as it is cleared each time. The handler sees the
  // action spelled as the page sent it, not in the handler's own case.
  EXPECT_THAT(ChainProbes::asked, ElementsAre(R"(reload {"action":"RELOAD"})"));
  EXPECT_THAT(app.ConsoleLines(Console::Level::Error), IsEmpty());
}

TEST_F(PageMessages, JsonOfAnotherShapeReachesNoHandler) {
  // These are valid JSON but hold no action as text: it is missing, a number, or the whole is an
  // array. They end with one parse error and no "did not handle" line.
  for (const QString message : {R"({"sound": "chime"})", R"({"action": 5})", R"(["reload"])"}) {
    app.ClearConsole();
    EXPECT_FALSE(Post(message));
    EXPECT_THAT(app.ConsoleLines(Console::Level::Error),
                ElementsAre(HasText("NotificationCenterEventProcessorConfig: could not parse '" + message + "'")));
  }
  EXPECT_THAT(ChainProbes::asked, IsEmpty());
}

TEST_F(PageMessages, WhatIsNoUsableJsonIsOfferedAsTextAndReportedUnhandled) {
  // "5" and "true" are JSON as well, yet take the same way as broken text and an empty message.
  // ElementsAre fixes both the number and the order of the four error lines.
  for (const QString message : {"5", "true", "{broken", ""}) {
    app.ClearConsole();
    EXPECT_FALSE(Post(message));
    const QString quoted = "'" + message + "'";
    EXPECT_THAT(
        app.ConsoleLines(Console::Level::Error),
        ElementsAre(HasText("NotificationCenterEventProcessorConfig: couldn't parse " + quoted + " to JSON due to: "),
                    HasText("ERROR: " + quoted + " is not formatted correctly"),
                    HasText("ERROR: " + quoted + " is not formatted correctly"),
                    HasText("NotificationCenterEventProcessorConfig: did not handle " + quoted)))
        << message.toStdString();
  }
  EXPECT_THAT(ChainProbes::asked, IsEmpty());
}

TEST(ReferralEventProcessorConfig, ReportsAMessageThatNobodyTakesWithItsOwnName) {
  Driver app;
  ReferralEventProcessorConfig* chain = ReferralEventProcessorConfig::Retrieve();
  // The app's own referral asset is used here. The report must carry this chain's name and not
  // that of the notification center's, although both take messages through HandleJsMessage.
  EXPECT_FALSE(app.Await(chain->HandleJsMessage("openLedgerTwice", std::make_shared<ReferralArgs>(nullptr))));
  EXPECT_THAT(app.ConsoleLines(Console::Level::Error),
              Contains(HasText("ReferralEventProcessorConfig: did not handle 'openLedgerTwice'")));
}

}  // namespace
