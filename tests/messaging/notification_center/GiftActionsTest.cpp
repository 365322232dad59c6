#include "backend/functions/CloudFunctions.h"
#include "data/models/UserRewardConfig.h"
#include "data/user_data/UserDataManager.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneObject.h"
#include "messaging/MessagingFakes.h"
#include "messaging/chains/NotificationCenterEventProcessorConfig.h"
#include "messaging/notification_center/ActivateMultiplierHandler.h"
#include "messaging/notification_center/NotificationCenterManager.h"
#include "messaging/notification_center/RedeemZorvoPointGiftHandler.h"
#include "messaging/notification_center/RedeemZorvoPointGiftWindow.h"
#include "platform/FunctionsError.h"
#include "support/Driver.h"
#include "support/InterceptedFunctions.h"
#include "support/Matchers.h"

using namespace testing;

namespace {

/// The multiplier and the gift of a new player's messages, asked for by the page of the game scene's centre.
class GiftActions : public Test {
 protected:
  GiftActions() {
    functions.Intercept();
    app.Start();
    centre = NotificationCenterManager::Instance();
  }

  Task<bool> Post(const QString& message) {
    return NotificationCenterEventProcessorConfig::Retrieve()->HandleJsMessage(
        message, std::make_shared<const NotificationCenterArgs>(centre));
  }

  Task<bool> Follow(const QString& link) {
    return NotificationCenterEventProcessorConfig::Retrieve()->Handle(
        DeepLinkInfo::Create(link), std::make_shared<const NotificationCenterArgs>(centre), true);
  }

  int Balance() { return app.Await(UserDataManager::Instance()->GetUserRewardConfig(true))->ZorvoPoints(); }

  int CallsOf(const std::string& function) const {
    return static_cast<int>(std::ranges::count_if(
        app.Journal("server_call"), [&](const Json& call) { return call.value("function", "") == function; }));
  }

  /// Walks one action through a refusal: its alert's button ends the window, and with it the action.
  void ExpectRefused(const QString& message, const QString& alertText) {
    const Task<bool> walk = Post(message);
    ASSERT_TRUE(app.WaitUntil([&] { return app.Shown(alertText) != nullptr; })) << alertText.toStdString();
    EXPECT_FALSE(walk.IsFinished()) << "the action waits for its window";
    app.Tap("Okay");
    EXPECT_TRUE(app.Await(walk));
  }

  /// Opens the centre as its button does; it counts as open from the start, while its page loads.
  void OpenCentre() {
    centre->OnNotificationCenterButtonPressed();
    ASSERT_TRUE(centre->IsNotificationCenterVisible());
  }

  void CloseCentre() {
    if (!centre) return;
    app.Await(centre->Close());
    ASSERT_FALSE(centre->IsNotificationCenterVisible());
  }

  static std::exception_ptr Unreachable() {
    return std::make_exception_ptr(FunctionsError(FunctionsError::Code::Unavailable, "unreachable"));
  }

  /// Made before the app, and gone after it.
  InterceptedFunctions functions;
  /// A new player's first messages offer the gift and the multiplier. The actions' verbose lines say how they ended.
  Driver app{{.serverSettings = {{"messages", {{"firstMessages", true}}},
                                 {"remoteConfig", {{"enable_verbose_logging", true}}}}}};
  QPointer<NotificationCenterManager> centre;
};

TEST_F(GiftActions, AMalformedRequestIsLoggedAndCountsAsHandledWithoutAWindow) {
  struct Case {
    QString message;
    QString line;
  };
  const std::vector<Case> cases{
      {R"({"action":"activateMultiplier"})", "missing valid multiplierId key"},
      {R"({"action":"activateMultiplier","multiplierId":5})", "missing valid multiplierId key"},
      {R"({"action":"redeemZorvoPointsGift"})", "missing valid giftId key"},
      {R"({"action":"redeemZorvoPointsGift","giftId":null})", "missing valid giftId key"},
  };
  for (const Case& test : cases) {
    EXPECT_TRUE(app.Await(Post(test.message))) << test.message.toStdString();
    EXPECT_THAT(app.ConsoleLines(), Contains(HasText(test.line))) << test.message.toStdString();
  }
  for (const QString link : {"msgcenter://activateMultiplier", "msgcenter://activateMultiplier?multiplierId=",
                             "msgcenter://redeemZorvoPointsGift?giftId="}) {
    EXPECT_TRUE(app.Await(Follow(link))) << link.toStdString();
    EXPECT_THAT(app.ConsoleLines(), Contains(HasText("is not valid for this command"))) << link.toStdString();
    app.ClearConsole();
  }
  EXPECT_EQ(app.Shown("Multiplier Window"), nullptr);
  EXPECT_EQ(app.Shown("Points Gift Window"), nullptr);
  EXPECT_EQ(CallsOf("applyUniqueMultiplier") + CallsOf("redeemZorvoPointsGift"), 0);
  EXPECT_THAT(app.TakeUncaught(), IsEmpty());
}

TEST_F(GiftActions, TheGiftCountsUpOnceAndASecondTryIsRefused) {
  const int before = Balance();
  const Task<bool> walk = Post(R"({"action":"redeemZorvoPointsGift","giftId":"welcome-gift"})");
  ASSERT_TRUE(app.WaitUntil([&] { return app.Shown("+500") != nullptr; }));
  EXPECT_TRUE(app.Await(walk)) << "the window closes itself at the end of its coin stream";
  EXPECT_EQ(app.Shown("Points Gift Window"), nullptr);
  EXPECT_EQ(Balance(), before + 500);

  ExpectRefused(R"({"action":"redeemZorvoPointsGift","giftId":"welcome-gift"})", "You have already redeemed this gift");
  ExpectRefused(R"({"action":"redeemZorvoPointsGift","giftId":""})", "Your gift has expired!");
  EXPECT_EQ(Balance(), before + 500);
  EXPECT_EQ(app.Shown("Points Gift Window"), nullptr);
  EXPECT_THAT(app.TakeUncaught(), IsEmpty());
}

TEST_F(GiftActions, TheTestGiftShowsItsAmountWithoutAskingTheServer) {
  const Task<bool> walk = Post(R"({"action":"redeemZorvoPointsGift","giftId":"test"})");
  ASSERT_TRUE(app.WaitUntil([&] { return app.Shown("+12 345") != nullptr; }));
  EXPECT_TRUE(app.Await(walk));
  EXPECT_EQ(CallsOf("redeemZorvoPointsGift"), 0);
  EXPECT_THAT(app.ConsoleLines(), Contains(HasText("faking redeem for testing")));
}

TEST_F(GiftActions, TheMultiplierIsShownOnceTurnedOnAndASecondTryIsRefused) {
  const Task<bool> walk = Post(R"({"action":"activateMultiplier","multiplierId":"welcome-boost"})");
  ASSERT_TRUE(app.WaitUntil([&] { return app.Shown("2x") != nullptr && app.Shown("Awesome!") != nullptr; }));
  EXPECT_FALSE(walk.IsFinished());
  app.Tap("Awesome!");
  EXPECT_TRUE(app.WaitUntil([&] { return !app.Shown("Multiplier Window"); }, 0.3))
      << "outside the dashboard no badge flies: the window goes as its dismiss clip ends";
  EXPECT_TRUE(app.Await(walk));
  EXPECT_EQ(app.Shown("Multiplier Window"), nullptr);
  EXPECT_TRUE(UserDataManager::Instance()->HasMultiplier());

  ExpectRefused(R"({"action":"activateMultiplier","multiplierId":"welcome-boost"})",
                "This multiplier has already been activated!");
  ExpectRefused(R"({"action":"activateMultiplier","multiplierId":"welcome-gift"})", "This multiplier has expired!");
  EXPECT_EQ(CallsOf("applyUniqueMultiplier"), 3);
  EXPECT_THAT(app.TakeUncaught(), IsEmpty());
}

TEST_F(GiftActions, TheLinkFormsTakeTheirIdsFromTheQuery) {
  const Task<bool> multiplier = Follow("msgcenter://activateMultiplier?multiplierId=welcome-boost");
  ASSERT_TRUE(app.WaitUntil([&] { return app.Shown("2x") != nullptr && app.Shown("Awesome!") != nullptr; }));
  app.Tap("Awesome!");
  EXPECT_TRUE(app.Await(multiplier));
  EXPECT_TRUE(UserDataManager::Instance()->HasMultiplier());

  const Task<bool> gift = Follow("msgcenter://redeemZorvoPointsGift?giftId=welcome-gift");
  ASSERT_TRUE(app.WaitUntil([&] { return app.Shown("+500") != nullptr; }));
  EXPECT_TRUE(app.Await(gift));
  EXPECT_EQ(CallsOf("applyUniqueMultiplier") + CallsOf("redeemZorvoPointsGift"), 2);
  EXPECT_THAT(app.TakeUncaught(), IsEmpty());
}

TEST_F(GiftActions, ASuccessWithoutAValueShowsTheMultiplierOfTheRefreshedConfiguration) {
  // The server turns the multiplier on, and the action's own answer then names no value.
  app.Await(CloudFunctions::CallHttpsFunctionAsync(ActivateMultiplierHandler::kACTIVATE_MULTIPLIER_FUNC,
                                                   std::make_shared<Json>(Json{{"multiplierId", "welcome-boost"}})));
  functions.AnswerNext(ActivateMultiplierHandler::kACTIVATE_MULTIPLIER_FUNC, {{"action", "Activated"}});
  const Task<bool> walk = Post(R"({"action":"activateMultiplier","multiplierId":"welcome-boost"})");
  ASSERT_TRUE(app.WaitUntil([&] { return app.Shown("Awesome!") != nullptr; }));
  EXPECT_TRUE(app.Shown("2x"));
  app.Tap("Awesome!");
  EXPECT_TRUE(app.Await(walk));
}

TEST_F(GiftActions, AFailedActivationEndsInTheStockAlertAndTheCentreStaysClosed) {
  enum class Fault { UnknownAnswer, Unreachable, FailedClose };
  for (const Fault fault : {Fault::UnknownAnswer, Fault::Unreachable, Fault::FailedClose}) {
    SCOPED_TRACE(static_cast<int>(fault));
    OpenCentre();
    if (fault == Fault::UnknownAnswer) {
      functions.AnswerNext(ActivateMultiplierHandler::kACTIVATE_MULTIPLIER_FUNC, {{"action", "Unknown"}});
    }
    if (fault == Fault::Unreachable)
      functions.FailNext(ActivateMultiplierHandler::kACTIVATE_MULTIPLIER_FUNC, Unreachable());
    const Task<bool> walk = Post(R"({"action":"activateMultiplier","multiplierId":"welcome-boost"})");
    // A centre that goes while it closes leaves its close unfinished.
    if (fault == Fault::FailedClose) SceneObject::Destroy(centre->Item());
    ASSERT_TRUE(app.WaitUntil([&] { return app.Shown("Oops!") != nullptr; }));
    EXPECT_TRUE(app.Shown("Multiplier Window"));
    EXPECT_FALSE(walk.IsFinished());
    app.Tap("Okay");
    EXPECT_TRUE(app.Await(walk));
    EXPECT_EQ(app.Shown("Multiplier Window"), nullptr);
    app.Step(5);
    EXPECT_FALSE(centre && centre->IsNotificationCenterVisible()) << "the centre is not opened again";
  }
  const QStringList errors = app.ConsoleLines(Console::Level::Error);
  EXPECT_THAT(errors, Contains(HasText("couldn't activate multiplier: result 'Unknown' not handled")));
  EXPECT_THAT(errors, Contains(HasText("unreachable"))) << "the failure is logged";
  EXPECT_THAT(app.TakeUncaught(), IsEmpty());
}

TEST_F(GiftActions, TheCentreOpensAgainAfterAGiftThatDidNotGoThroughAndOnlyThen) {
  enum class Ending { Refused, Unreachable, Redeemed, CentreGone };
  const struct {
    Ending ending;
    const char* giftId;
    QString alert;
    bool reopens;
    QString line;
  } cases[] = {
      {Ending::Refused, "long-gone", "Your gift has expired!", true, "reopening nc"},
      {Ending::Unreachable, "welcome-gift", "Oops!", true, "reopening nc"},
      {Ending::Redeemed, "test", {}, false, "redemption was successful, don't reopen nc"},
      {Ending::CentreGone, "long-gone", "Your gift has expired!", false, "redemption wasn't through nc"},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.giftId);
    app.ClearConsole();
    OpenCentre();
    if (test.ending == Ending::Unreachable)
      functions.FailNext(RedeemZorvoPointGiftHandler::kREDEEM_GIFT_FUNC, Unreachable());
    const Task<bool> walk = Post(QString(R"({"action":"redeemZorvoPointsGift","giftId":"%1"})").arg(test.giftId));
    ASSERT_TRUE(app.WaitUntil([&] { return !centre->IsNotificationCenterVisible(); }, 5)) << "the gift closes it";
    if (!test.alert.isEmpty()) {
      ASSERT_TRUE(app.WaitUntil([&] { return app.Shown(test.alert) != nullptr; }));
      if (test.ending == Ending::CentreGone) SceneObject::Destroy(centre->Item());
      app.Step();
      app.Tap("Okay");
    }
    EXPECT_TRUE(app.Await(walk));
    EXPECT_EQ(centre && centre->IsNotificationCenterVisible(), test.reopens);
    EXPECT_THAT(app.ConsoleLines(), Contains(HasText(test.line)));
    CloseCentre();
  }
  EXPECT_THAT(app.TakeUncaught(), IsEmpty());
}

/// The shipped window, driven as the gift's action drives it once the server has answered.
TEST_F(GiftActions, TheGiftWindowCountsToTheNewBalanceBeforeItGoesAndTellsHowItEnded) {
  using Code = RedeemZorvoPointGiftHandler::ServerResponseCode;
  const struct {
    const char* answer;
    std::optional<qint32> previous;
    std::optional<qint32> current;
    QString text;
    /// Of the stream, once it is set up; nothing for a window that ends in an alert.
    std::optional<double> streamSeconds;
    /// What the copy of the balance shows last while it is fully there.
    QString lastCount = {};
  } cases[] = {
      {R"({"action": "Redeemed", "zorvoPoints": 500, "duration": 1.5})", 100, 600, "+500", 1.5, "600"},
      {R"({"action": "Redeemed", "zorvoPoints": 500, "duration": -1})", 1000, 1500, "+500", 2.0, "1 500"},
      {R"({"action": "Redeemed", "zorvoPoints": 500})", std::nullopt, 600, "Log in to see!", 2.0, "0"},
      {R"({"action": "Redeemed", "zorvoPoints": 500, "duration": 0})", 100, std::nullopt, "Log in to see!", 2.0, "100"},
      {R"({"action": "Expired"})", 100, std::nullopt, "Your gift has expired!", std::nullopt},
      {R"({"action": "AlreadyRedeemed"})", 100, std::nullopt, "You have already redeemed this gift", std::nullopt},
  };
  RedeemZorvoPointGiftHandler* handler = nullptr;
  for (auto* each : NotificationCenterEventProcessorConfig::Retrieve()->Handlers()) {
    if (auto* gift = qobject_cast<RedeemZorvoPointGiftHandler*>(each)) handler = gift;
  }
  ASSERT_TRUE(handler);
  for (const auto& test : cases) {
    SCOPED_TRACE(test.answer);
    QPointer<QQuickItem> item = Resources::Instantiate(handler->windowTemplate);
    QPointer<RedeemZorvoPointGiftWindow> window = Find::InChildren<RedeemZorvoPointGiftWindow>(item);
    ASSERT_TRUE(window);
    std::optional<bool> closed;
    window->onWindowClosed.Subscribe(Owner::App(), [&closed](bool playedStream) { closed = playedStream; });
    auto response = std::make_shared<RedeemZorvoPointGiftHandler::RedeemGiftResponse>();
    response->Initialize({Json::parse(test.answer)});
    RedeemZorvoPointGiftHandler::HandleResponse(response, window, test.previous, test.current);

    if (!test.streamSeconds) {
      ASSERT_TRUE(app.WaitUntil([&] { return app.Shown(test.text) != nullptr; }));
      app.Tap("Okay");
      app.Step(2);
      EXPECT_FALSE(item);
      EXPECT_EQ(closed, false);
      continue;
    }
    EXPECT_EQ(window->RedeemedPointText(), test.text);
    ASSERT_EQ(response->ResponseCode(), Code::Redeemed);
    std::optional<double> streamSeconds;
    QString lastCount;
    ASSERT_TRUE(app.WaitUntil([&] {
      if (!window) return true;
      if (ZorvoPointsDashboardDisplay* copy = window->DashboardDisplayCopy()) {
        if (!streamSeconds) streamSeconds = window->StreamDuration();
        if (copy->Item()->opacity() > 0.99) {
          for (const QQuickItem* part : Find::Subtree(copy->Item())) {
            if (part->objectName() == "Balance") lastCount = part->property("text").toString();
          }
        }
      }
      return false;
    }));
    EXPECT_EQ(streamSeconds, test.streamSeconds);
    EXPECT_EQ(lastCount, test.lastCount);
    EXPECT_EQ(closed, true) << "the stream played to its end";
  }
  EXPECT_THAT(app.TakeUncaught(), IsEmpty());
}

}  // namespace
