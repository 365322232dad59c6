/*
 * Tests the controller that switches the dashboard's views. Opening a view means sending a UI
 * message, so SentMessages shows whether a call asked for one, while the view's visibility shows
 * how far the transition has come. The waits are tasks that advance with the driver's steps and
 * end in success, cancellation or an error. The last test covers views that an animator's states
 * hide.
 */
#include "engine/motion/Animator.h"
#include "shell/navigation/DashboardViews.h"
#include "support/Matchers.h"

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using View = UIController::View;
using Visibility = UIView::Visibility;

namespace {

class Navigation : public testing::Test {
 protected:
  Navigation() {
    app.DefineScene("dashboard", DashboardViewsQml());
    app.Start("dashboard");
  }

  Driver app;
  SentMessages sent;
};

TEST_F(Navigation, AViewThatIsShownAlreadyIsAwaitedWithoutAMessageForTwoFrames) {
  const Task<UIView*> wait = Controller().WaitForViewStateAsync(View::Dashboard, true, {});
  // One step is not enough even for a view that is up; the wait ends in the second.
  app.Step();
  EXPECT_FALSE(wait.IsFinished());
  app.Step();
  ASSERT_TRUE(wait.Succeeded());
  EXPECT_EQ(wait.Result(), &ViewOf(View::Dashboard));
  EXPECT_THAT(sent(), IsEmpty());
}

TEST_F(Navigation, FromTheBareDashboardTheSignInViewIsOpenedOnceAndAwaitedUntilItIsFullyShown) {
  EXPECT_TRUE(Controller().IsViewingDashboard());
  const Task<UIView*> wait = Controller().WaitForViewStateAsync(View::Auth, true, {});
  // The message goes out within the call and the current view changes with it, before the first
  // step and well before the view is visible.
  EXPECT_THAT(sent(), ElementsAre("auth"));
  EXPECT_EQ(Controller().GetCurrentView(), View::Auth);

  app.Step(2);
  ASSERT_EQ(ViewOf(View::Auth).GetVisibility(), Visibility::Showing);
  const Task<UIView*> again = Controller().WaitForViewStateAsync(View::Auth, true, {});
  EXPECT_THAT(sent(), ElementsAre("auth")) << "a view on its way in is not sent for again";
  EXPECT_FALSE(wait.IsFinished());

  EXPECT_TRUE(app.WaitUntil([&] { return wait.IsFinished(); }, 1));
  EXPECT_EQ(ViewOf(View::Auth).GetVisibility(), Visibility::Visible);
  EXPECT_EQ(wait.Result(), &ViewOf(View::Auth));
  EXPECT_TRUE(again.Succeeded());
}

TEST_F(Navigation, TheVerificationViewIsOnlyAwaitedAndAnUnknownViewIsRefused) {
  const Task<UIView*> toOpen = Controller().WaitForViewStateAsync(View::Verification, true, {});
  // The call returns a task even when it refuses; the error is kept in it and comes out of
  // Result().
  EXPECT_THAT([&] { toOpen.Result(); }, Fails<NotImplementedError>("verification view needs a handler"));

  // Waiting for the hidden state needs no handler. The view starts hidden and already matches one
  // of the two accepted states, so two steps are enough.
  const Task<UIView*> toHide =
      Controller().WaitForViewStateAsync(View::Verification, false, {}, {Visibility::NotVisible, Visibility::Hiding});
  app.Step(2);
  EXPECT_EQ(toHide.Result(), &ViewOf(View::Verification));

  // NOLINTNEXTLINE(clang-analyzer-optin.core.EnumCastOutOfRange): a view with no name is what this refuses.
  constexpr auto kUnknownView = static_cast<View>(9);
  const Task<UIView*> unknown = Controller().WaitForViewStateAsync(kUnknownView, true, {});
  EXPECT_THAT([&] { unknown.Result(); }, Fails<ArgumentOutOfRangeError>("which"));
  EXPECT_EQ(Controller().GetUIView(kUnknownView), nullptr);
  EXPECT_THAT(app.ConsoleLines(Console::Level::Error),
              ElementsAre(HasText("UIController: The following view is not valid: 9")));
  EXPECT_THAT(sent(), IsEmpty());
}

TEST_F(Navigation, TheBareDashboardIsSeenOnlyWhileNoOtherViewIsEvenOnItsWay) {
  QList<bool> viewing;
  const auto note = [&](int frames) {
    for (int frame = 0; frame < frames; ++frame) {
      app.Step();
      // Notes a value when it differs from the last, so the list holds changes, not frames: 125
      // frames come down to true, false, true, and a flicker during a transition would add
      // entries.
      if (viewing.isEmpty() || viewing.last() != Controller().IsViewingDashboard()) {
        viewing << Controller().IsViewingDashboard();
      }
    }
  };
  note(1);
  Controller().ToSettings();
  note(2);
  EXPECT_EQ(ViewOf(View::Account).GetVisibility(), Visibility::Showing);
  note(60);
  Controller().ToDashboard();
  note(2);
  EXPECT_EQ(ViewOf(View::Account).GetVisibility(), Visibility::Hiding);
  EXPECT_EQ(ViewOf(View::Dashboard).GetVisibility(), Visibility::Showing);
  note(60);
  EXPECT_THAT(viewing, ElementsAre(true, false, true));

  Controller().CashOut = nullptr;
  EXPECT_TRUE(Controller().IsViewingDashboard()) << "the cash-out view may be absent";
}

TEST_F(Navigation, TheDashboardsShowPresetGoesToTheBackgroundToo) {
  Controller().ChangeShowAnimation(View::Dashboard, UIController::ShowAnimation::FromTop);
  Controller().ChangeShowAnimation(View::Account, UIController::ShowAnimation::FromRight);
  Controller().ChangeHideAnimation(View::Dashboard, UIController::HideAnimation::ToRight);
  // The y axis points down, so -1 lies above the screen; 1 in x lies to its right.
  EXPECT_EQ(ViewOf(View::Dashboard).ShowPreset.offset, QPointF(0, -1));
  EXPECT_EQ(Controller().Background->ShowPreset.offset, QPointF(0, -1));
  EXPECT_EQ(ViewOf(View::Account).ShowPreset.offset, QPointF(1, 0));
  EXPECT_EQ(ViewOf(View::Dashboard).HidePreset.offset, QPointF(1, 0));
  EXPECT_EQ(Controller().Background->HidePreset.offset, QPointF()) << "only the show preset is shared";
  EXPECT_THAT(app.ConsoleLines(), Contains(HasText("UIController: Change Dashboard to show FromTop")));
  EXPECT_THAT(app.ConsoleLines(), Contains(HasText("UIController: Change Dashboard to hide ToRight")));
}

TEST_F(Navigation, AWaitEndsCancelledWithItsTokenOrItsControllerAndEndsWhenItsViewIsGone) {
  CancellationSource caller;
  const Task<> byToken = Controller().WaitForAsync(&ViewOf(View::Auth), caller.Token(), {Visibility::Visible});
  const Task<> byView = Controller().WaitForAsync(&ViewOf(View::Account), {}, {Visibility::Visible});
  const Task<UIView*> byController = Controller().WaitForViewStateAsync(View::CashOut, false, {});
  app.Step(3);
  caller.Cancel();
  // A destroyed view ends its wait as a success, unlike the token and the controller, so success
  // alone does not prove that the view became visible.
  SceneObject::Destroy(ViewOf(View::Account).Item());
  app.Step(2);
  EXPECT_TRUE(byToken.IsCancelled());
  EXPECT_TRUE(byView.Succeeded());
  EXPECT_FALSE(byController.IsFinished());

  SceneObject::Destroy(&Controller());
  app.Step(2);
  EXPECT_TRUE(byController.IsCancelled());
}

}  // namespace

namespace {

// The transitions name no source state, so the triggers do not depend on which state is current.
// Slide replaces the view's hide preset and leaves the item active; Cut hides without animation
// and keeps the default, which deactivates the item.
constexpr auto kAnimatedHides = R"(Item {
    Animator {
      id: closer
      AnimatorState { name: "Idle" }
      AnimatorState {
        name: "Slide"
        HideViewBehaviour.viewToHide: UIController.Account
        HideViewBehaviour.hideAnimation: UIController.ToRight
        HideViewBehaviour.disableSceneObjectWhenHidden: false
      }
      AnimatorState {
        name: "Cut"
        HideViewBehaviour.viewToHide: UIController.CashOut
        HideViewBehaviour.hideInstantly: true
      }
      AnimatorTransition { to: "Slide"; trigger: "Slide" }
      AnimatorTransition { to: "Cut"; trigger: "Cut" }
      AnimatorTransition { to: "Idle"; trigger: "Idle" }
    }
  })";

TEST(HideViewBehaviour, HidesItsViewWithItsPresetWhenTheAnimatorLeavesItsState) {
  Driver app;
  app.DefineScene("dashboard", DashboardViewsQml(kAnimatedHides));
  app.Start("dashboard");
  auto& animator = *Find::OfType<Animator>();
  // Both views start hidden, so they are first shown at once to have something to hide.
  ViewOf(View::Account).Show(true);
  ViewOf(View::CashOut).Show(true);

  animator.SetTrigger("Slide");
  app.Step();
  EXPECT_EQ(ViewOf(View::Account).GetVisibility(), Visibility::Visible) << "entering the state does nothing";
  // Slide is left as Cut is entered, and it is the leaving that hides the account view, with
  // ToRight in place of the scene's ToBottom.
  animator.SetTrigger("Cut");
  app.Step();
  EXPECT_EQ(ViewOf(View::Account).GetVisibility(), Visibility::Hiding);
  EXPECT_EQ(ViewOf(View::Account).HidePreset.offset, QPointF(1, 0));
  app.Advance(1);
  EXPECT_EQ(ViewOf(View::Account).GetVisibility(), Visibility::NotVisible);
  // Still active although hidden, because Slide sets disableSceneObjectWhenHidden to false.
  EXPECT_TRUE(SceneObject::IsActiveSelf(ViewOf(View::Account).Item()));

  animator.SetTrigger("Idle");
  app.Step();
  EXPECT_EQ(ViewOf(View::CashOut).GetVisibility(), Visibility::NotVisible);
  EXPECT_FALSE(SceneObject::IsActiveSelf(ViewOf(View::CashOut).Item()));
}

}  // namespace
