#include "data/models/UserRewardConfig.h"
#include "data/user_data/UserDataManager.h"
#include "messaging/MessagingFakes.h"
#include "messaging/chains/NotificationCenterEventProcessorConfig.h"
#include "messaging/notification_center/NotificationCenterManager.h"
#include "support/Driver.h"
#include "support/Matchers.h"

using namespace testing;

namespace {

/// The multiplier and the gift of a new player's messages, asked for by the page of the game scene's centre.
class GiftActions : public Test {
 protected:
  GiftActions() {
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

  /// A new player's first messages offer the gift and the multiplier.
  Driver app{{.serverSettings = {{"messages", {{"firstMessages", true}}}}}};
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
  EXPECT_TRUE(app.Await(walk));
  EXPECT_EQ(app.Shown("Multiplier Window"), nullptr);
  EXPECT_TRUE(UserDataManager::Instance()->HasMultiplier());

  ExpectRefused(R"({"action":"activateMultiplier","multiplierId":"welcome-boost"})",
                "This multiplier has already been activated!");
  ExpectRefused(R"({"action":"activateMultiplier","multiplierId":"welcome-gift"})", "This multiplier has expired!");
  EXPECT_EQ(CallsOf("applyUniqueMultiplier"), 3);
  EXPECT_THAT(app.TakeUncaught(), IsEmpty());
}

}  // namespace
