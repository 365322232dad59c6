/*
 * Checks two progress bars that show a change in steps: one with two fills where one jumps and the
 * other catches up, and one that grows a gained part and then fades an overlay when full. Each
 * fixture builds its bar in QML, records the bar's signals in `heard`, and reads the fill amounts
 * from the images themselves. Tests set a progress, advance time past the hesitation of half a
 * second and the fill of one second, and compare both.
 */
#include "support/Driver.h"
#include "support/Matchers.h"
#include "ui/widgets/DelayedProgressBar.h"
#include "ui/widgets/DeltaProgressBar.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Half a second of hesitation, then a linear fill over a second.
class DelayedBar : public testing::Test {
 protected:
  DelayedBar() {
    app.Start(Driver::kEmptyScene);
    root = app.Instantiate(R"(
      Item {
        FilledImage { objectName: "Delta"; id: delta; width: 200; height: 20 }
        FilledImage { objectName: "Current"; id: current; width: 200; height: 20 }
        DelayedProgressBar { deltaFill: delta; currentFill: current; delayedFillEase: Easing.Linear }
      })");
    bar = Find::InChildren<DelayedProgressBar>(root);
    // Connected once the scene is built, so signals raised while it is being built are not
    // recorded.
    QObject::connect(bar, &DelayedProgressBar::progressFinishedChanged, [this](double progress) { heard << progress; });
  }
  double Delta() const { return Find::AtPath(root, "Delta")->property("fillAmount").toDouble(); }
  double Current() const { return Find::AtPath(root, "Current")->property("fillAmount").toDouble(); }

  Driver app;
  QQuickItem* root;
  DelayedProgressBar* bar;
  QList<double> heard;
};

TEST_F(DelayedBar, OneFillJumpsAndTheOtherFollowsAfterAHesitation) {
  EXPECT_EQ(bar->Progress(), 0);
  bar->SetProgress(0.8);
  EXPECT_EQ(Delta(), 0.8) << "a rise shows at once in the delta fill";
  app.Advance(0.5);
  EXPECT_EQ(Current(), 0);
  app.Advance(0.5);
  // Half a second into a linear fill of one second from 0 to 0.8.
  EXPECT_NEAR(Current(), 0.4, 0.02);
  // 1.6 seconds in all, just past the end at 1.5, so the value must be exact and the event raised
  // once.
  app.Advance(0.6);
  EXPECT_EQ(Current(), 0.8);
  EXPECT_THAT(heard, ElementsAre(0.8));

  bar->SetProgress(0.2);
  EXPECT_EQ(Current(), 0.2) << "a fall shows at once in the current fill";
  // On a fall the roles swap: the delta fill stays behind and catches up after the hesitation.
  EXPECT_EQ(Delta(), 0.8);
  app.Advance(2);
  EXPECT_EQ(Delta(), 0.2);
  EXPECT_THAT(heard, ElementsAre(0.8, 0.2));
}

TEST_F(DelayedBar, TheSameProgressChangesNothingUnlessItIsWrittenWhichRedrawsAtOnce) {
  bar->SetProgress(0.5, /*instant=*/true, /*invokeEvents=*/true);
  EXPECT_THAT(heard, ElementsAre(0.5));
  // A difference of 1e-8 counts as no change, so nothing is heard even though events are asked
  // for.
  bar->SetProgress(0.5 + 1e-8, false, true);
  EXPECT_THAT(heard, ElementsAre(0.5));

  // Spoils the drawn fill behind the bar's back, so that only a real redraw can bring 0.5 back.
  Find::AtPath(root, "Delta")->setProperty("fillAmount", 0.9);
  bar->SetProgress(0.5);
  EXPECT_EQ(Delta(), 0.5);
  EXPECT_THAT(heard, ElementsAre(0.5, 0.5));
  bar->SetProgress(7);
  // Anything above full is kept at 1.
  EXPECT_EQ(bar->Progress(), 1);
}

TEST_F(DelayedBar, AChangeWhileInactiveShowsWhenItComesBackHesitationFirst) {
  SceneObject::SetActive(root, false);
  bar->SetProgress(0.6);
  // Twice the length of the whole animation, which shows that time does not count while the bar is
  // inactive.
  app.Advance(3);
  EXPECT_EQ(Current(), 0);
  EXPECT_TRUE(heard.isEmpty());
  SceneObject::SetActive(root, true);
  // Short of the half second, which is counted from the moment the bar comes back.
  app.Advance(0.45);
  EXPECT_EQ(Current(), 0);
  app.Advance(1.2);
  EXPECT_EQ(Current(), 0.6);
  EXPECT_THAT(heard, ElementsAre(0.6));
}

TEST_F(DelayedBar, APauseInTheHesitationHoldsTheChangeUntilItPlaysOn) {
  EXPECT_FALSE(bar->Pause()) << "nothing to pause";
  bar->SetProgress(1);
  app.Advance(0.25);
  EXPECT_TRUE(bar->Pause());
  app.Advance(3);
  EXPECT_EQ(Current(), 0);
  EXPECT_TRUE(bar->Resume());
  // 0.25 before the pause and 0.2 after make 0.45, still within the hesitation. Had it not been
  // held, the three seconds between would have finished the fill.
  app.Advance(0.2);
  EXPECT_EQ(Current(), 0);
  app.Advance(1.2);
  EXPECT_EQ(Current(), 1);
  EXPECT_THAT(heard, ElementsAre(1));
}

/// A bar 200 pixels wide whose gained part grows over a second after half a second, and whose overlay fades to gold
/// over a second once it is full.
class DeltaBar : public testing::Test {
 protected:
  DeltaBar() { app.Start(Driver::kEmptyScene); }

  // `animations` is pasted into the bar as QML properties, so a test can leave one out; the
  // default gives both.
  void Make(const QString& animations = R"(
      deltaFillAnimation: LegacyDeltaAnimation { fillEase: Easing.Linear }
      completedAnimation: OverlaySolidColorAnimation { overlayFill: overlay; overlayColor: "gold"; fadeStartsAfterDeltaFill: true })") {
    root = app.Instantiate(QString(R"(
      Item {
        FilledImage { objectName: "Previous"; id: previous; width: 200; height: 20 }
        FilledImage { objectName: "Gained"; id: gained; width: 200; height: 20 }
        FilledImage { objectName: "Overlay"; id: overlay; width: 200; height: 20 }
        Rectangle { objectName: "Divider"; id: divider; width: 4; height: 30 }
        DeltaProgressBar { previousProgressFill: previous; updatedProgressFill: gained; divider: divider; %1 }
      })")
                               .arg(animations));
    bar = Find::InChildren<DeltaProgressBar>(root);
    QObject::connect(bar, &DeltaProgressBar::finishedChanging, [this](double progress) { heard << progress; });
    // A progress is never negative, so -1 can't be mistaken for one, and a single list keeps the
    // order of the two signals.
    QObject::connect(bar, &DeltaProgressBar::filled, [this] { heard << -1; });
    heard.clear();
  }
  QQuickItem* Part(const char* name) const { return Find::AtPath(root, name); }
  double Fill(const char* name) const { return Part(name)->property("fillAmount").toDouble(); }
  bool DividerShown() const { return SceneObject::IsActiveSelf(Part("Divider")); }

  Driver app;
  QQuickItem* root = nullptr;
  DeltaProgressBar* bar = nullptr;
  /// The progress of each `finishedChanging`, and -1 for each `filled`.
  QList<double> heard;
};

TEST_F(DeltaBar, APartBelowFullGrowsAfterItsHesitationWithTheDividerAtTheBoundary) {
  Make();
  bar->SetProgress(0.25, 0.75, /*instant=*/false, true);
  EXPECT_EQ(Fill("Previous"), 0.25);
  EXPECT_EQ(Fill("Gained"), 0.25);
  // The divider is 4 wide, so its middle is at x + 2, and a quarter of 200 pixels is 50.
  EXPECT_EQ(Part("Divider")->x() + 2, 50) << "centred on the boundary";
  app.Advance(0.5);
  EXPECT_EQ(Fill("Gained"), 0.25);
  app.Advance(0.5);
  // Halfway through growing from 0.25 to 0.75.
  EXPECT_NEAR(Fill("Gained"), 0.5, 0.02);
  app.Advance(0.6);
  EXPECT_EQ(Fill("Gained"), 0.75);
  EXPECT_THAT(heard, ElementsAre(0.75));
  EXPECT_TRUE(DividerShown());
  EXPECT_FALSE(SceneObject::IsActiveSelf(Part("Overlay"))) << "no completion below full";

  // The previous progress is given first and is lowered to the new one: 0.8 becomes 0.5.
  bar->SetProgress(0.8, 0.5, true, false);
  EXPECT_EQ(Fill("Previous"), 0.5) << "the previous progress is never above the new one";
  EXPECT_EQ(Fill("Gained"), 0.5);
}

TEST_F(DeltaBar, AChangeToFullGrowsThenFadesTheOverlayAndSaysItIsFull) {
  Make();
  bar->SetProgress(0.5, 1, false, true);
  // Growth ends at 1.5 seconds, so this stops just after it, when the overlay is already active
  // but still transparent.
  app.Advance(1.55);
  EXPECT_EQ(Fill("Gained"), 1);
  EXPECT_THAT(heard, ElementsAre(1));
  EXPECT_TRUE(SceneObject::IsActiveSelf(Part("Overlay")));
  EXPECT_EQ(Part("Overlay")->property("color").value<QColor>(), QColor(Qt::transparent)) << "the fade waits";
  app.Advance(1);
  // At 2.55 seconds the fade is not over yet, and the divider stays until the bar reports that it
  // is filled.
  EXPECT_TRUE(DividerShown());
  app.Advance(0.6);
  EXPECT_EQ(Part("Overlay")->property("color").value<QColor>(), QColor("gold"));
  EXPECT_THAT(heard, ElementsAre(1, -1));
  EXPECT_FALSE(DividerShown());
}

TEST_F(DeltaBar, AnInstantChangeToFullRaisesBothEventsBeforeItReturns) {
  Make();
  bar->SetProgress(0.5, 1, /*instant=*/true, false);
  // The end of the change is heard first, then that the bar is full, and both within the call.
  EXPECT_THAT(heard, ElementsAre(1, -1));
  EXPECT_FALSE(DividerShown());
  EXPECT_EQ(Fill("Gained"), 1);
  EXPECT_FALSE(bar->Pause()) << "nothing is left to play";
}

TEST_F(DeltaBar, AListenerMayStartTheNextChangeWhileTheLastCompletesAtOnce) {
  Make();
  int starts = 0;
  QObject::connect(bar, &DeltaProgressBar::filled, [&] {
    // Runs inside the outer SetProgress, which has not returned yet. The counter lets only the
    // first `filled` start another change.
    if (starts++ == 0) bar->SetProgress(0, 0.5, /*instant=*/false, true);
  });
  bar->SetProgress(0.5, 1, /*instant=*/true, false);
  EXPECT_THAT(heard, ElementsAre(1, -1));
  // Pause succeeds only if something is playing, so the outer call must not have stopped or
  // cleared the new change as it finished.
  EXPECT_TRUE(bar->Pause()) << "the change that the listener started is the bar's now";
  EXPECT_TRUE(bar->Resume());
  app.Advance(2);
  EXPECT_EQ(Fill("Gained"), 0.5);
  EXPECT_THAT(heard, ElementsAre(1, -1, 0.5));
  EXPECT_TRUE(DividerShown());
}

TEST_F(DeltaBar, ADisabledBarHoldsItsChangeAndGoesOnWhenEnabled) {
  Make();
  bar->SetProgress(0, 0.5, false, true);
  app.Advance(0.75);
  bar->SetEnabled(false);
  app.Advance(3);
  // 0.75 seconds include only 0.25 of growth, which is 0.125 of the way to 0.5. If the bar had
  // played on while disabled, it would be at 0.5.
  EXPECT_LT(Fill("Gained"), 0.2);
  bar->SetEnabled(true);
  app.Advance(1.5);
  EXPECT_EQ(Fill("Gained"), 0.5);
  EXPECT_THAT(heard, ElementsAre(0.5));
}

TEST_F(DeltaBar, WithoutTheAnimationAChangeNeedsItShowsItsEndAndItsEventsAtOnce) {
  // The animation for growth is given but none for completion, and a change to full needs that one
  // too, so it is shown at once without growing.
  Make("deltaFillAnimation: LegacyDeltaAnimation {}");
  bar->SetProgress(0.2, 1, false, true);
  EXPECT_EQ(Fill("Gained"), 1);
  EXPECT_THAT(heard, ElementsAre(1, -1));
  EXPECT_THAT(app.ConsoleLines(Console::Level::Error), ElementsAre(HasText("has no completed animation")));
  bar->SetProgress(0.2, 0.4, false, true);
  // Reading the lines does not remove them, so a count of one means that the second change added
  // no error.
  EXPECT_THAT(app.ConsoleLines(Console::Level::Error), testing::SizeIs(1)) << "below full it needs none";
}

}  // namespace
