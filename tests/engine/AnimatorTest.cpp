/*
 * Plays animator states and view slides by stepping a test app, then reads positions, state names
 * and noted events. The tests run a frame after setting parameters so that transitions are taken,
 * whereas Play and a view message show their effect at once. A time scale of 0 holds the animator
 * but not the view.
 */
#include "engine/Probe.h"
#include "engine/motion/Animator.h"
#include "engine/views/UIMessages.h"
#include "engine/views/UIView.h"
#include "support/Driver.h"

namespace {

struct Animators : testing::Test {
  Animators() {
    Probe::Register();
    item = app.Instantiate(R"(import Probes
      Item {
        id: box
        Probe { id: probe; enabled: false }
        Animator {
          AnimatorState { name: "Rest"; PropertyAction { target: box; property: "x"; value: 0 } }
          AnimatorState {
            name: "Slide"
            onExited: probe.Note("left")
            SequentialAnimation {
              NumberAnimation { target: box; property: "x"; to: 100; duration: 500 }
              ScriptAction { script: probe.Note("half") }
              PauseAnimation { duration: 500 }
              ScriptAction { script: probe.Note("end") }
            }
          }
          AnimatorState { name: "Shown" }
          AnimatorState { name: "Still"; layer: 1 }
          AnimatorState {
            name: "Spin"; layer: 1; loop: true
            NumberAnimation { target: box; property: "rotation"; from: 0; to: 360; duration: 1000 }
          }
          AnimatorTransition { to: "Slide"; trigger: "Go" }
          AnimatorTransition { from: "Slide"; to: "Shown"; afterClip: true; when: ({Open: true, Step: 2}) }
          AnimatorTransition { to: "Spin"; when: ({Busy: true}) }
        }
      })");
    animator = Find::On<Animator>(item);
    // Drops what creating the scene noted, so that later Take calls return only the test's own
    // events.
    Probe::Take();
  }

  Driver app;
  QQuickItem* item;
  Animator* animator;
};

TEST_F(Animators, ParametersSelectStatesWhoseClipsRaiseEvents) {
  animator->SetTrigger("Go");
  app.Step();
  // The clip lasts 500 + 500 = 1000 ms, so 0.25 s is a quarter of it but half of the first move,
  // which puts x at 50.
  app.Advance(0.25);
  EXPECT_NEAR(item->x(), 50, 1e-6);
  EXPECT_NEAR(animator->NormalizedTime(), 0.25, 1e-6);

  animator->SetBool("Open", true);
  // Now 1.25 s in, the clip is over, yet the state stays: its transition also needs Step to be 2,
  // and normalized time runs on past 1.
  app.Advance(1);
  EXPECT_EQ(Probe::Take(), "half end");
  EXPECT_EQ(animator->StateName(), "Slide");
  EXPECT_GT(animator->NormalizedTime(), 1);

  animator->SetInteger("Step", 2);
  app.Step();
  EXPECT_EQ(animator->StateName(), "Shown");
  EXPECT_EQ(Probe::Take(), "left");
}

TEST_F(Animators, LayersLoopOnGameTimeAndDeactivatingStartsOver) {
  animator->SetBool("Busy", true);
  app.Step();
  app.Advance(2.25);
  // 2.25 turns of 360 degrees end 90 degrees into the third.
  EXPECT_NEAR(item->rotation(), 90, 0.5);
  Time::SetScale(0);
  app.Advance(0.3);
  EXPECT_NEAR(item->rotation(), 90, 0.5);

  // Starts a quarter into the 1000 ms clip, at 250 ms of the 500 ms move; x is 50 at once, with no
  // frame run and time stopped.
  animator->Play("Slide", 0.25);
  EXPECT_NEAR(item->x(), 50, 1e-6);
  SceneObject::SetActive(item, false);
  SceneObject::SetActive(item, true);
  app.Step();
  EXPECT_EQ(item->x(), 0);
  EXPECT_EQ(animator->CurrentState(1)->Name, "Still");
}

TEST(Animator, AHandlerMayMoveItOn) {
  Driver app;
  const QQuickItem* item = app.Instantiate(R"(Item { id: box
    Animator { id: animator
      AnimatorState { name: "Skipped"; onEntered: animator.Play("Armed"); PropertyAction { target: box; property: "x"; value: 9 } }
      AnimatorState { name: "Armed"; onEntered: animator.SetTrigger("Next") }
      AnimatorState { name: "Again"; onEntered: animator.SetTrigger("Next") }
      AnimatorState { name: "Last" }
      AnimatorTransition { from: "Armed"; to: "Again"; trigger: "Next" }
      AnimatorTransition { from: "Again"; to: "Last"; trigger: "Next" }
    } })");
  // Armed and Again set the trigger that leads on from them while they are being entered, and it
  // must not be lost. Skipped hands over before its own clip runs, so x stays 0.
  app.Step(2);
  EXPECT_EQ(Find::InChildren<Animator>(item)->StateName(), "Last");
  EXPECT_EQ(item->x(), 0);
}

TEST(UIView, SlidesOnMessagesAndTakesInputOnlyWhenFullyShown) {
  Driver app;
  ViewPreset::Register("Test", "Right", {.offset = {1, 0}, .seconds = 1, .ease = QEasingCurve::Linear});
  QQuickItem* item = app.Instantiate(R"(Item { objectName: "account"; width: 200; height: 100
    UIView { startsHidden: true; showPreset: "Test/Right"; hidePreset: "Test/Right"; showOn: ["in"]; hideOn: ["out"] }
  })");
  const UIView* view = UIView::Named("account");
  Time::SetScale(0);
  EXPECT_FALSE(item->isVisible());

  UIMessages::Send("in");
  app.Advance(0.75);
  EXPECT_EQ(view->GetVisibility(), UIView::Visibility::Showing);
  // The preset's offset of 1 is a whole width, 200, and with a quarter of the linear slide left
  // the item is 50 from its place.
  EXPECT_NEAR(item->mapToScene({}).x(), 50, 0.01);
  EXPECT_FALSE(item->isEnabled());
  app.Advance(0.25);
  EXPECT_EQ(view->GetVisibility(), UIView::Visibility::Visible);
  EXPECT_TRUE(item->isEnabled());

  UIMessages::Send("out");
  EXPECT_EQ(view->GetVisibility(), UIView::Visibility::Hiding);
  app.Advance(1);
  EXPECT_EQ(view->GetVisibility(), UIView::Visibility::NotVisible);
  EXPECT_FALSE(item->isVisible());
}

}  // namespace
