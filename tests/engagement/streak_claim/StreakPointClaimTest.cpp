/*
 * Taps the button that claims streak points, on a dashboard where the test queues, holds and
 * releases the server's answers. A tap on a claimable button makes one redeem call and brings up
 * the gift window, which then counts the gained points or goes together with an alert that tells
 * of a refusal. The gain shown is the server's updated balance minus the balance the fixture read
 * at the start. Other tests cover a locked button, a claim that asks no server, and the button or
 * the window being destroyed during the call.
 */
#include "engagement/streak_claim/StreakPointClaimButton.h"
#include "framework/helpers/Formatting.h"
#include "messaging/notification_center/RedeemZorvoPointGiftWindow.h"
#include "shell/dashboard/DashboardApp.h"

using namespace testing;
using Claim = StreakPointClaimButton;

namespace {

constexpr auto kRedeem = Claim::kCLAIM_STREAK_POINTS_FUNC_NAME;

/// The piggy bank's collect button on the dashboard, with the server's answers in the test's hand.
class StreakPointClaim : public Test {
 protected:
  StreakPointClaim() {
    dashboard.Open();
    view = app.Instantiate(R"(StreakClaimButtonView { x: 150; y: 600 })");
    claim = Find::On<StreakPointClaimButton>(view);
    QObject::connect(claim, &StreakPointClaimButton::onStreakPointsClaimed, [this] { ++claimed; });
    balance = UserDataManager::Instance()->GetUserRewardConfigCachedValue()->ZorvoPoints();
  }

  /// Every call of these tests gets an answer that the test gave.
  int RedeemCalls() const { return static_cast<int>(dashboard.functions.Answered().size()); }

  static RedeemZorvoPointGiftWindow* Window() { return Find::OfType<RedeemZorvoPointGiftWindow>(); }

  /// Waits for the window to have its result.
  void ExpectCount(int newBalance, double seconds) {
    // The text gets its leading plus with the result, so a window that is merely open does not end
    // the wait.
    ASSERT_TRUE(app.WaitUntil([&] { return Window() && Window()->RedeemedPointText().startsWith('+'); }));
    EXPECT_EQ(Window()->RedeemedPointText(), "+" + Formatting::FormatZorvoPoints(newBalance - balance));
    // The gain and the duration come from different numbers: 150000 redeemed streak points give 6
    // seconds, while the text shows the balance's rise of 1500.
    EXPECT_EQ(Window()->StreamDuration(), seconds);
  }

  static Json Redeemed(int streakPoints, int newBalance) {
    return {{"status", "REDEEMED"}, {"redeemedStreakPoints", streakPoints}, {"updatedZorvoPoints", newBalance}};
  }

  DashboardApp dashboard;
  // Bound to a member of the dashboard, so the dashboard has to be declared first.
  Driver& app = dashboard.app;
  // Both pointers turn null when their object is destroyed, and the last test relies on that to
  // know when a new button is needed.
  QPointer<QQuickItem> view;
  QPointer<StreakPointClaimButton> claim;
  int claimed = 0;
  int balance = 0;
};

TEST_F(StreakPointClaim, ALockedButtonJigglesItsPadlockAndAsksNothing) {
  claim->SetClaimable(false);
  int jiggles = 0;
  QObject::connect(claim->lockDisplay, &LockDisplay::onJiggle, [&] { ++jiggles; });
  app.Tap("Collect Streak Points");
  // Five seconds give a wrongly started claim time to show its window or reach the server before
  // the checks say that neither happened.
  app.Step(5);
  EXPECT_EQ(jiggles, 1);
  EXPECT_THAT(app.Speaker().heard, Contains("uiError"));
  EXPECT_EQ(Window(), nullptr);
  EXPECT_EQ(RedeemCalls(), 0);
  EXPECT_EQ(claim->ownButton->CurrentState(), ClaimButton::State::NotClaimable);
  app.Screenshot("streak-collect-locked");

  claim->SetClaimable(true);
  EXPECT_FALSE(claim->lockDisplay->IsLocked());
  // Emptied so that the exact match below sees the jiggle's warning and nothing logged earlier.
  app.ClearConsole();
  claim->lockDisplay->Jiggle();
  EXPECT_EQ(jiggles, 1) << "an open lock does not jiggle";
  EXPECT_THAT(app.ConsoleLines(Console::Level::Warning), ElementsAre(HasText("Tried to jiggle an unlocked lock!")));
  // The lock counts as open at once, but its picture takes time to fade, hence the wait.
  EXPECT_TRUE(app.WaitUntil([&] { return claim->lockDisplay->Item()->opacity() == 0; }, 3))
      << "the padlock springs open";
  app.Screenshot("streak-collect-open");
}

TEST_F(StreakPointClaim, RedeemedPointsCountIntoTheBalanceOverATimeThatGrowsWithThem) {
  claim->SetClaimable(true);
  dashboard.functions.AnswerNext(kRedeem, Redeemed(150000, balance + 1500));
  // The answer must be queued and held before the tap. Holding it keeps the call running long
  // enough to see the button disabled.
  dashboard.functions.HoldNext(kRedeem);
  app.Tap("Collect Streak Points");
  EXPECT_FALSE(claim->ownButton->button->IsInteractable()) << "no second claim while one runs";
  dashboard.functions.Release();
  ExpectCount(balance + 1500, 6);
  EXPECT_THAT(app.Speaker().heard, Contains("uiButton1"));
  ASSERT_TRUE(app.WaitUntil([&] { return claim->ownButton->button->IsInteractable(); }));
  EXPECT_EQ(claimed, 1);
  EXPECT_EQ(RedeemCalls(), 1);
  ASSERT_TRUE(app.WaitUntil([&] { return Window() == nullptr; }, 20)) << "the window goes once it has counted";

  // The amounts sit on both sides of each step: 99,999 is the last to get 3 seconds, 100,000 the
  // first to get 6, and 1,000,000 the first to get 10.
  const std::pair<int, float> durations[] = {{99'999, 3}, {100'000, 6}, {999'999, 6}, {1'000'000, 10}};
  for (const auto& [points, seconds] : durations) EXPECT_EQ(Claim::GetDuration(points), seconds) << points;
}

TEST_F(StreakPointClaim, ARefusalOrAnUnknownAnswerIsToldAndTheWindowGoesWithTheAlert) {
  claim->SetClaimable(true);
  const std::pair<const char*, QString> cases[] = {{"TOO_SOON", Claim::kTOO_SOON_ERROR},
                                                   {"BELOW_MINIMUM_POINTS", Claim::kBELOW_MINIMUM_POINTS_ERROR},
                                                   {"SOMETHING_NEW", Alert::kDEFAULT_MESSAGE}};
  for (const auto& [status, message] : cases) {
    dashboard.functions.AnswerNext(kRedeem, {{"status", status}});
    app.Tap("Collect Streak Points");
    ASSERT_TRUE(app.WaitUntil([&] { return app.Shown(message) != nullptr; })) << status;
    EXPECT_TRUE(Window());
    app.Tap("Okay");
    // The next round needs the button enabled again, or its tap would start no claim.
    ASSERT_TRUE(app.WaitUntil([&] { return Window() == nullptr && claim->ownButton->button->IsInteractable(); }));
  }
  // A refusal does not raise the claimed signal, though each of the three taps did reach the
  // server.
  EXPECT_EQ(claimed, 0);
  EXPECT_EQ(RedeemCalls(), 3);
}

TEST_F(StreakPointClaim, ATestClaimAsksNoServerAndCountsItsMadeUpPoints) {
  // The test claim runs even while the button is not claimable, and it raises the claimed signal
  // like a real one.
  claim->SetClaimable(false);
  claim->TestClaimAnimation();
  ASSERT_TRUE(app.WaitUntil([&] { return Window() && Window()->RedeemedPointText().startsWith('+'); }));
  EXPECT_EQ(Window()->RedeemedPointText(),
            "+" + Formatting::FormatZorvoPoints(Claim::kFAKE_STREAK_POINTS_WHEN_TESTING));
  EXPECT_EQ(claimed, 1);
  EXPECT_EQ(RedeemCalls(), 0);
}

/// Whatever goes while the server is asked, the points it redeemed are counted once and nothing runs into a ruin.
TEST_F(StreakPointClaim, TheButtonOrTheWindowGoingAtAnyFrameOfTheCallIsClean) {
  // The first pass destroys the button during the call, the second the window.
  for (const bool buttonGoes : {true, false}) {
    if (!view) {
      // The first pass took the button along, so the second builds a new one. It is not connected
      // to the claimed counter, which this test does not read.
      view = app.Instantiate(R"(StreakClaimButtonView { x: 150; y: 600 })");
      claim = Find::On<StreakPointClaimButton>(view);
    }
    claim->SetClaimable(true);
    dashboard.functions.AnswerNext(kRedeem, Redeemed(40, balance + 40));
    dashboard.functions.HoldNext(kRedeem);
    app.Tap("Collect Streak Points");
    // One waiting call means the request is out and its answer held, so what is destroyed next
    // goes in the middle of the claim.
    ASSERT_TRUE(app.WaitUntil([&] { return dashboard.functions.Waiting() == 1; }));
    QPointer<RedeemZorvoPointGiftWindow> window = Window();
    SceneObject::Destroy(buttonGoes ? view.data() : window->Item());
    app.Step(2);
    dashboard.functions.Release();
    app.Step(3);
    if (buttonGoes) {
      // The window outlives the button that opened it: it still receives the result, counts
      // (balance + 40) - balance = 40, and closes by itself.
      ASSERT_TRUE(window);
      EXPECT_EQ(window->RedeemedPointText(), "+40") << "what the server redeemed is still shown";
      ASSERT_TRUE(app.WaitUntil([&] { return !window; }, 20));
    } else {
      // With its window gone, the button must still finish the claim and become usable again.
      ASSERT_TRUE(app.WaitUntil([&] { return claim->ownButton->button->IsInteractable(); }));
    }
    EXPECT_THAT(app.TakeUncaught(), IsEmpty());
  }
  EXPECT_EQ(RedeemCalls(), 2);
}

}  // namespace
