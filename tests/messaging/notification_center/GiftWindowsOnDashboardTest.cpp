/*
 * Plays gift and multiplier windows over an open dashboard and checks when the badge and the
 * balance they cover come back. Post starts a message's walk through the event chain without
 * awaiting it, so that two windows can be open together. The tests then end the windows one by one
 * and look at the covered item after each, before they await the walks.
 */
#include "messaging/chains/NotificationCenterEventProcessorConfig.h"
#include "messaging/notification_center/ActivateMultiplierHandler.h"
#include "messaging/notification_center/ActivateMultiplierWindow.h"
#include "messaging/notification_center/NotificationCenterManager.h"
#include "messaging/notification_center/RedeemZorvoPointGiftWindow.h"
#include "shell/dashboard/DashboardApp.h"
#include "shell/dashboard/DashboardReferences.h"

using namespace testing;

namespace {

/// The windows of the gift and the multiplier over the dashboard, whose badge and balance they hide while they play.
class GiftWindowsOnDashboard : public Test {
 protected:
  GiftWindowsOnDashboard() { dashboard.Open(); }

  static Task<bool> Post(const QString& message) {
    return NotificationCenterEventProcessorConfig::Retrieve()->HandleJsMessage(
        message, std::make_shared<const NotificationCenterArgs>(NotificationCenterManager::Instance()));
  }

  static QQuickItem& Badge() { return *DashboardReferences::Instance()->MultiplierBadge; }
  static QQuickItem& Balance() { return *DashboardReferences::Instance()->ZorvoPointsDisplay->Item(); }

  /// Ends once the multiplier's window has its multiplier and, on the dashboard, its flight ready.
  void ActivateOneMore() {
    // Counted before posting, so that a window already open is not taken for the new one: with one
    // open, the wait needs two, and last() is then the newest.
    const auto windows = Find::AllOfType<ActivateMultiplierWindow>().size();
    walks.push_back(Post(R"({"action":"activateMultiplier","multiplierId":"welcome-boost"})"));
    ASSERT_TRUE(app.WaitUntil([&] {
      const auto shown = Find::AllOfType<ActivateMultiplierWindow>();
      return shown.size() > windows && shown.last()->ActivatedSuccessfully();
    }));
    app.Step(2);
  }

  DashboardApp dashboard{{.driver = {.serverSettings = {{"messages", {{"firstMessages", true}}}}}}};
  Driver& app = dashboard.app;
  // Declared after the dashboard, so the tasks are destroyed before the app they run in.
  std::vector<Task<bool>> walks;
};

TEST_F(GiftWindowsOnDashboard, TwoMultiplierWindowsGiveTheBadgeBackOnlyWhenTheLastHasFlown) {
  ActivateOneMore();
  // Turns null when the window is destroyed, which is what the wait after its dismissal looks for.
  const QPointer<ActivateMultiplierWindow> first = Find::OfType<ActivateMultiplierWindow>();
  // The player's one multiplier is on now; the second window's answer says so again.
  dashboard.functions.AnswerNext(ActivateMultiplierHandler::kACTIVATE_MULTIPLIER_FUNC,
                                 {{"action", "Activated"}, {"multiplierValue", 2}});
  ActivateOneMore();
  ASSERT_EQ(Find::AllOfType<ActivateMultiplierWindow>().size(), 2);
  EXPECT_EQ(Badge().opacity(), 0.0) << "each flight hides the badge it flies into";

  // The first window is dismissed first, as its clip would, although the second lies over it.
  first->OnDismissAnimationEvent();
  ASSERT_TRUE(app.WaitUntil([&] { return !first; }, 2));
  EXPECT_EQ(Badge().opacity(), 0.0) << "the second window's flight still hides it";
  app.Tap("Awesome!");
  ASSERT_TRUE(app.WaitUntil([&] { return Find::AllOfType<ActivateMultiplierWindow>().isEmpty(); }, 2));
  EXPECT_TRUE(SceneObject::IsActiveInHierarchy(&Badge()));
  EXPECT_EQ(Badge().opacity(), 1.0);
  // The walks are awaited only now, after both windows have gone, and each must still report its
  // message as handled.
  for (const Task<bool>& walk : walks) EXPECT_TRUE(app.Await(walk));
  EXPECT_THAT(app.TakeUncaught(), IsEmpty());
}

TEST_F(GiftWindowsOnDashboard, AMultiplierThatLeavesThePlayerWithoutOneGoesAtOnceWithoutFlying) {
  // The answer says it is on, but the refreshed configuration has none.
  dashboard.functions.AnswerNext(ActivateMultiplierHandler::kACTIVATE_MULTIPLIER_FUNC,
                                 {{"action", "Activated"}, {"multiplierValue", 2}});
  ActivateOneMore();
  EXPECT_TRUE(app.Shown("2x"));
  app.Tap("Awesome!");
  // The limit of 0.3 is the point of this check: the windows that fly are given 2, so one that
  // took its time to fly would overrun it.
  EXPECT_TRUE(app.WaitUntil([] { return Find::AllOfType<ActivateMultiplierWindow>().isEmpty(); }, 0.3));
  EXPECT_TRUE(app.Await(walks.front()));
  EXPECT_FALSE(dashboard.IsShown("Multiplier Badge")) << "the dashboard still shows no multiplier";
  EXPECT_EQ(Badge().opacity(), 1.0);
}

TEST_F(GiftWindowsOnDashboard, TwoGiftWindowsShowTheBalanceAgainOnlyWhenTheLastHasGone) {
  const Task<bool> first = Post(R"({"action":"redeemZorvoPointsGift","giftId":"test"})");
  // The hidden balance is the sign that the first window has put its own copy in place.
  ASSERT_TRUE(app.WaitUntil([] { return !SceneObject::IsActiveSelf(&Balance()); }));
  // This head start keeps the two windows apart in time, so that the first can finish while the
  // second still covers the balance.
  app.Advance(1);
  const Task<bool> second = Post(R"({"action":"redeemZorvoPointsGift","giftId":"test"})");
  ASSERT_TRUE(app.WaitUntil([] { return Find::AllOfType<RedeemZorvoPointGiftWindow>().size() == 2; }));

  // Waits for the first walk alone; awaiting the second here would skip the moment when just one
  // window is left.
  ASSERT_TRUE(app.WaitUntil([&] { return first.IsFinished(); }));
  EXPECT_FALSE(SceneObject::IsActiveSelf(&Balance())) << "the second window's copy still stands for it";
  EXPECT_TRUE(app.Await(second));
  app.Step(2);
  EXPECT_TRUE(SceneObject::IsActiveSelf(&Balance()));
  EXPECT_TRUE(dashboard.IsShown("Balance"));
  EXPECT_THAT(app.TakeUncaught(), IsEmpty());
}

}  // namespace
