/*
 * Covers three small pieces around the streak window: the spawner of the popup for a kept day, the
 * component that relays visibility, and the shared call that opens a window. None of them needs a
 * dashboard, so each runs in an empty scene with just the items it works on. The spawner is first
 * told the result of a claim and then asked to spawn for a receptacle, from which it finds its way
 * up to the window. Visibility travels through a static event of the window class, so listeners
 * must leave it when they go.
 */
#include <QSignalSpy>

#include "engagement/receptacles/KeptStreakPopupWindow.h"
#include "engagement/receptacles/StreakTokenRewardReceptacle.h"
#include "engagement/streak_window/Common.h"
#include "engagement/streak_window/KeptStreakWindowSpawner.h"
#include "engagement/streak_window/StreakWindow.h"
#include "engagement/streak_window/StreakWindowVisibilityEventSource.h"
#include "engine/scene/Find.h"
#include "support/Driver.h"
#include "support/Matchers.h"

using namespace testing;
using RewardType = IndividualQuestConfig::RewardType;

namespace {

constexpr auto kPopupKey = "test/kept-streak-popup";

// Designated initialisers have to follow the order in which the struct declares its members, so a
// reordering there breaks this line.
QuestCompleteResult Claimed(RewardType type, bool maxed = false) {
  return {.RewardAmount = 1, .TotalTokens = 4, .Reward = type, .Maxed = maxed};
}

/// A window whose token receptacle lies inside its canvas, as in the streak window, with the spawner beside it.
class KeptStreakSpawner : public Test {
 protected:
  KeptStreakSpawner() {
    // A second template without the popup component stands ready for the case in which the spawner
    // is given the wrong one.
    app.DefineResource(kPopupKey, "Item { objectName: \"Kept Streak Popup\"; KeptStreakPopupWindow {} }");
    app.DefineResource("test/not-a-popup", "Item { objectName: \"Not A Popup\" }");
    app.Start(Driver::kEmptyScene);
    // The receptacle lies a level below the canvas's direct child, so the spawner has to climb
    // through plain items to reach the window.
    window = app.Instantiate(R"(
      Item {
        width: 540; height: 960
        StreakWindow { ownCanvas: canvas }
        SortingCanvas {
          id: canvas; objectName: "Window Canvas"; anchors.fill: parent
          Item { Item { id: badge; width: 80; height: 80 } StreakTokenRewardReceptacle { tokenRewardDestination: badge } }
        }
      })");
    receptacle = Find::InChildren<StreakTokenRewardReceptacle>(window);
    // The template is set in the callback that receives the new component, so the spawner has its
    // key before the first step runs.
    spawner = SceneObject::AddComponent<KeptStreakWindowSpawner>(
        window, [](KeptStreakWindowSpawner& added) { added.keptStreakWindowTemplate = kPopupKey; });
    app.Step();
  }

  static QList<KeptStreakPopupWindow*> Popups() { return Find::AllOfType<KeptStreakPopupWindow>(); }

  QStringList Errors() const { return app.ConsoleLines(Console::Level::Error); }

  Driver app;
  QPointer<QQuickItem> window;
  QPointer<StreakTokenRewardReceptacle> receptacle;
  QPointer<KeptStreakWindowSpawner> spawner;
};

TEST_F(KeptStreakSpawner, AKeptDayBringsThePopupOverTheWindowsCanvasEachTimeItsReceptacleFinishes) {
  spawner->SetRewardContext(Claimed(RewardType::KeepStreak));
  spawner->Spawn(receptacle);
  ASSERT_EQ(Popups().size(), 1);
  QQuickItem* popup = Popups().first()->Item();
  EXPECT_TRUE(SceneObject::IsWithin(popup, Find::Named("Window Canvas")))
      << "drawn with the window's canvas, above its content";
  // The popup has to fill the window, although its template gives no size of its own.
  EXPECT_EQ(popup->size(), window->size());

  // The context stays: the next kept day needs no new one.
  spawner->Spawn(receptacle);
  // The first popup is still there: a further spawn adds one and replaces nothing.
  EXPECT_EQ(Popups().size(), 2);
  EXPECT_THAT(Errors(), IsEmpty());
}

TEST_F(KeptStreakSpawner, OnlyAKeptDayBringsThePopup) {
  // No result has been set yet, so this must report an error and not fall back on some default.
  spawner->Spawn(receptacle);
  EXPECT_THAT(Errors(), Contains(HasText("No quest result for keep streak set; will not spawn")));

  // The receptacle also finishes streak tokens, which keep no day.
  for (const RewardType type : {RewardType::StreakTokens, RewardType::PlayerPoints}) {
    spawner->SetRewardContext(Claimed(RewardType::KeepStreak));
    // The later result has to replace the kept day set just before it. If the first one lingered,
    // the spawn would bring a popup.
    spawner->SetRewardContext(Claimed(type, true));
    spawner->Spawn(receptacle);
  }
  EXPECT_THAT(Popups(), IsEmpty());
}

TEST_F(KeptStreakSpawner, AReceptacleOutsideAWindowOrATemplateWithoutThePopupSpawnsNothing) {
  spawner->SetRewardContext(Claimed(RewardType::KeepStreak));
  // This receptacle has no window anywhere above it, so there is no canvas to put the popup on,
  // even with a valid result.
  QQuickItem* loose = app.Instantiate("Item { StreakTokenRewardReceptacle {} }");
  spawner->Spawn(Find::On<StreakTokenRewardReceptacle>(loose));
  EXPECT_THAT(Errors(), Contains(HasText("didn't find streak window in hierarchy!")));

  spawner->keptStreakWindowTemplate = "test/not-a-popup";
  // The template exists and is instantiated before the missing component is noticed. The step
  // after it lets the unwanted instance be destroyed.
  spawner->Spawn(receptacle);
  app.Step();
  EXPECT_THAT(Errors(), Contains(HasText("carries no KeptStreakPopupWindow")));
  EXPECT_EQ(Find::Named("Not A Popup"), nullptr) << "the stray instance goes again";
  EXPECT_THAT(Popups(), IsEmpty());
}

TEST(StreakWindowVisibilityEventSource, RelaysEachChangeOfAnyWindowUntilItGoes) {
  Driver app;
  app.Start(Driver::kEmptyScene);
  QQuickItem* item = app.Instantiate("Item { StreakWindowVisibilityEventSource {} }");
  auto* source = Find::On<StreakWindowVisibilityEventSource>(item);
  // The spies are attached before anything is raised, since a signal emitted earlier would not be
  // recorded.
  QSignalSpy changes(source, &StreakWindowVisibilityEventSource::visibilityChanged);
  QSignalSpy shown(source, &StreakWindowVisibilityEventSource::visible);
  QSignalSpy hidden(source, &StreakWindowVisibilityEventSource::hidden);

  StreakWindow::VisibilityChanged.Raise(true);
  StreakWindow::VisibilityChanged.Raise(false);
  ASSERT_EQ(changes.size(), 2);
  EXPECT_EQ(changes[0][0].toBool(), true);
  EXPECT_EQ(changes[1][0].toBool(), false);
  // Each change comes out twice: once with its value, and once as the signal for its direction.
  // One true and one false therefore give two changes, one shown and one hidden.
  EXPECT_EQ(shown.size(), 1);
  EXPECT_EQ(hidden.size(), 1);

  SceneObject::Destroy(item);
  app.Step();
  StreakWindow::VisibilityChanged.Raise(true);
  // The event is static and outlives the scene, so a listener left on it would be called after its
  // object is gone, in later tests as well.
  EXPECT_EQ(StreakWindow::VisibilityChanged.ListenerCount(), 0);
}

TEST(CommonStreakWindowOpening, WarnsWhileAWindowIsOpenAndFailsWithoutALoader) {
  Driver app;
  app.Start(Driver::kEmptyScene);
  // The call fails asynchronously; waiting for it rethrows the error here, where the matcher can
  // look at its type and message.
  EXPECT_THAT([&] { app.Await(Common::OpenStreakWindowAsync()); },
              ThrowsMessage<InvalidOperationError>(HasSubstr("no streak window loaders found")));
  app.TakeUncaught();

  app.Instantiate("Item { StreakWindow {} }");
  // There is still no loader in the scene, yet this does not throw: an open window is noticed
  // first and ends the call with a warning.
  app.Await(Common::OpenStreakWindowAsync());
  EXPECT_THAT(app.ConsoleLines(Console::Level::Warning), Contains(HasText("streak window is already open")));
}

}  // namespace
