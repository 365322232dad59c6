/*
 * Follows the kept-day pop-up from its template to its own destruction, over a window that carries
 * a token badge. Spawn() creates it and calls Setup(), which puts it inside the window and starts
 * its life there. One test lets the clip run through hold, dissolve and end, and the other
 * destroys the window at several moments in between. Weak pointers show which objects have gone.
 */
#include <QSignalSpy>

#include "engagement/receptacles/KeptStreakPopupWindow.h"
#include "engagement/receptacles/StreakTokenRewardReceptacle.h"
#include "engagement/streak_loaders/RewardLoader.h"
#include "engagement/streak_panel/StreakTemplates.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SortingCanvas.h"
#include "support/Driver.h"
#include "support/Matchers.h"
#include "ui/materials/FloatTweenForImage.h"
#include "ui/widgets/SortingModifier.h"

using namespace testing;
using RewardType = IndividualQuestConfig::RewardType;

namespace {

/// The kept-day pop-up as its spawner brings it: made from its template by key, then set up over a stand-in of the
/// streak window with the window's token badge.
class KeptStreakPopup : public Test {
 protected:
  KeptStreakPopup() {
    app.Start(Driver::kEmptyScene);
    // The sorting order of 15 is the mark the pop-up has to exceed to be drawn above the window.
    window = app.Instantiate(R"(
      SortingCanvas {
        objectName: "Stand-in Streak Window"; width: 540; height: 960
        sortingLayer: SortingCanvas.Overlay; sortingOrder: 15
        Rectangle { anchors.fill: parent; color: Theme.feltDark }
        Item {
          id: badge; x: 220; y: 200; width: 100; height: 100
          Text { id: total; objectName: "Token Total Text" }
          Animator { id: maxed }
          RewardLoader { id: loader; questRewardContainer: badge }
          StreakTokenRewardReceptacle {
            tokenRewardDestination: badge; tokenTotalText: total; maxTokenAnimator: maxed; rewardLoader: loader
          }
        }
      })");
    tokens = Find::InChildren<StreakTokenRewardReceptacle>(window);
    // The badge is filled before a pop-up is spawned, because the pop-up may ask it to show the
    // maximum.
    app.Await(tokens->SetupAsync(2));
  }

  /// Spawns the pop-up for a kept day, leaving its first frame to come.
  QPointer<KeptStreakPopupWindow> Spawn(bool maxed) {
    QQmlComponent* source = Resources::LoadTemplate(StreakTemplates::kKeptStreakPopup);
    EXPECT_NE(source, nullptr);
    // The item is made without a parent. Setup() below places it in the window, which also ties
    // its lifetime to the window's.
    QQuickItem* item = Resources::Instantiate(source);
    QPointer<KeptStreakPopupWindow> popup = Find::On<KeptStreakPopupWindow>(item);
    popup->Setup(window, tokens,
                 {.RewardAmount = 1, .TotalTokens = 8, .Reward = RewardType::KeepStreak, .Maxed = maxed});
    return popup;
  }

  // The canvas is reached through the sorting modifier inside the pop-up, since that is the one
  // whose order is raised.
  static SortingCanvas* CanvasOf(const KeptStreakPopupWindow* popup) {
    return Find::InChildren<SortingModifier>(popup->Item())->targetCanvas;
  }

  Driver app;
  QPointer<QQuickItem> window;
  QPointer<StreakTokenRewardReceptacle> tokens;
};

TEST_F(KeptStreakPopup, CelebratesOverTheWindowThenDissolvesAndGoesByItself) {
  const QPointer<KeptStreakPopupWindow> popup = Spawn(true);
  // The spy is connected before a frame runs, so the signal cannot be missed.
  QSignalSpy disappeared(popup, &KeptStreakPopupWindow::onWindowDisappeared);
  // Taken while the pop-up exists, as its Item() can no longer be asked once it has destroyed
  // itself.
  const QPointer<QQuickItem> item = popup->Item();
  EXPECT_EQ(SceneObject::ParentOf(item), window);
  EXPECT_EQ(item->size(), window->size());
  EXPECT_EQ(CanvasOf(popup)->SortingLayer(), SortingCanvas::Layer::Overlay);
  EXPECT_GT(CanvasOf(popup)->SortingOrder(), 15) << "drawn above the window's canvas";

  app.StepBy(0.5);
  app.Advance(0.5);
  app.Screenshot("streak-kept-day");
  EXPECT_FALSE(popup->dissolveEffect->IsEnabled()) << "it holds before it dissolves";

  ASSERT_TRUE(app.WaitUntil([&] { return popup->dissolveEffect->IsEnabled(); }, 5));
  app.Advance(0.45);
  app.Screenshot("streak-kept-day-dissolving");
  // The signal belongs to the end of the clip, so it must not come while the dissolve is still
  // running.
  EXPECT_EQ(disappeared.count(), 0);

  ASSERT_TRUE(app.WaitUntil([&] { return !item; }, 5)) << "it destroys itself at the end of its clip";
  EXPECT_EQ(disappeared.count(), 1);
  EXPECT_EQ(app.ConsoleLines().filter("User has max tokens!").size(), 1) << "a maxed kept day shows the full badge";
  EXPECT_TRUE(window);
}

TEST_F(KeptStreakPopup, ClosingTheWindowAtAnyMomentOfTheClipTakesThePopupWithIt) {
  // 0.0 closes the window before the pop-up has had a frame, and 0.6 falls in the hold before the
  // dissolve. The later moments catch it further along.
  for (const double after : {0.0, 0.6, 2.1, 2.6}) {
    SCOPED_TRACE(after);
    const QPointer<KeptStreakPopupWindow> popup = Spawn(true);
    const QPointer<QQuickItem> item = popup->Item();
    app.Advance(after);
    SceneObject::Destroy(window);
    app.Step(2);
    EXPECT_FALSE(item);
    // Runs well beyond the moment of closing, so that a callback left over from the clip would
    // have time to log an error.
    app.Advance(3);
    EXPECT_THAT(app.ConsoleLines(Console::Level::Error), IsEmpty());
    // The next round needs a new window to spawn over. This one has no badge, and the weak
    // `tokens` pointer was cleared along with the first window, so later rounds set the pop-up up
    // without a receptacle.
    window = app.Instantiate(R"(SortingCanvas { width: 540; height: 960; sortingLayer: SortingCanvas.Overlay })");
  }
}

}  // namespace
