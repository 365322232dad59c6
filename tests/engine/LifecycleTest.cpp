/*
 * Records the hooks that probes receive as text and mostly compares whole sequences, so both order
 * and absence are checked. Take returns the notes gathered so far and starts afresh, which is why
 * it is sometimes called just to clear them. Probe::react lets a case act from inside a hook.
 * Other cases cover routines, locks, QML delegates, errors and the way the app pauses and quits.
 */
#include "engine/Probe.h"
#include "engine/tasks/AsyncLock.h"
#include "engine/tasks/Tasks.h"
#include "engine/tasks/Wait.h"
#include "support/Driver.h"
#include "support/Matchers.h"

namespace {

struct Lifecycles : testing::Test {
  Lifecycles() { Probe::Register(); }
  // The reaction is static and would otherwise act in the next test's hooks.
  ~Lifecycles() override { Probe::react = {}; }

  /// `a` is declared first although it lies deeper.
  QQuickItem* MakePair() {
    return app.Instantiate(R"(import Probes
      Item { objectName: "b"; Item { objectName: "a"; Probe {} } Probe {} })");
  }

  Driver app;
};

/// Notes whether the app still counts as playing when the exit wakes a wait.
Task<> NoteWhatTheExitWakes() {
  // The hour does not pass in the test; the exit token ends the wait, and Settled lets the task go
  // on to its note afterwards.
  co_await Tasks::Delay(3600, Application::ExitToken()).Settled();
  Probe::log << (Application::IsPlaying() ? "woken-playing" : "woken-over");
}

Routine CountFrames(int* count) {
  for (;;) {
    ++*count;
    co_await Wait::NextFrame();
  }
}

TEST_F(Lifecycles, HooksRunInDeclarationOrderAndDestructionWaitsForTheEndOfTheFrame) {
  const QPointer pair = MakePair();
  EXPECT_EQ(Probe::Take(), "a.create b.create a.enable b.enable");
  app.Step();
  EXPECT_EQ(Probe::Take(), "a.start b.start a.update b.update a.late b.late");

  SceneObject::Destroy(pair);
  EXPECT_TRUE(pair);
  app.Step();
  // The pair still gets the update and late of its last frame; then both are disabled before
  // either is destroyed.
  EXPECT_EQ(Probe::Take(), "a.update b.update a.late b.late a.disable b.disable a.destroy b.destroy");
  EXPECT_FALSE(pair);
}

TEST_F(Lifecycles, OwnActiveActiveInHierarchyAndEnabledAreThreeThings) {
  QQuickItem* parent = MakePair();
  QQuickItem* child = Find::AtPath(parent, "a");
  auto* probe = Find::On<Probe>(child);
  int frames = 0;
  const RoutineHandle routine = probe->StartRoutine(CountFrames(&frames));
  Probe::Take();

  probe->SetEnabled(false);
  app.Step();
  EXPECT_EQ(Probe::Take(), "a.disable b.start b.update b.late");
  // Once when the routine started and once in the frame just run.
  EXPECT_EQ(frames, 2) << "disabling must not stop a routine";

  parent->setVisible(false);
  probe->SetEnabled(true);
  // Only b was still enabled when the parent went; a, enabled again under a hidden parent, gets no
  // hook until the parent is back.
  EXPECT_EQ(Probe::Take(), "b.disable");
  EXPECT_TRUE(SceneObject::IsActiveSelf(child));
  EXPECT_FALSE(SceneObject::IsActiveInHierarchy(child));
  EXPECT_FALSE(routine.IsRunning());
  EXPECT_FALSE(probe->StartRoutine(CountFrames(&frames)).IsRunning());

  SceneObject::SetActive(parent, true);
  EXPECT_EQ(Probe::Take(), "a.enable b.enable");
  // The refused routine did not reach even its first count, and the stopped one does not resume
  // with its object.
  EXPECT_EQ(frames, 2);
}

TEST_F(Lifecycles, OneThatDestroysItselfWhileBeingCreatedIsNeverEnabled) {
  Probe::react = [](Probe& probe, const QString& hook) {
    if (hook == "create" && probe.Name() == "a") SceneObject::Destroy(probe.Item());
  };
  MakePair();
  app.Step();
  EXPECT_EQ(Probe::Take(), "a.create b.create b.enable b.start b.update b.late a.destroy");
}

TEST_F(Lifecycles, DestroyingAComponentLeavesItsObject) {
  QQuickItem* item = SceneObject::Create("c");
  const QPointer probe = SceneObject::AddComponent<Probe>(item);
  SceneObject::Destroy(probe);
  app.Step();
  EXPECT_EQ(Probe::Take(), "c.create c.enable c.disable c.destroy");
  EXPECT_FALSE(probe);
  EXPECT_EQ(Find::Named("c"), item);
}

TEST_F(Lifecycles, DelegatesThatQmlMakesAndDropsGoThroughTheirHooks) {
  QQuickItem* list = app.Instantiate(R"(import Probes
    Item { property int count; Repeater { model: parent.count; Item { objectName: "d"; Probe {} } } })");
  list->setProperty("count", 1);
  app.Step();
  EXPECT_EQ(Probe::Take(), "d.create d.enable d.start d.update d.late");
  list->setProperty("count", 0);
  app.Step();
  EXPECT_EQ(Probe::Take(), "d.disable d.destroy");
}

TEST_F(Lifecycles, AComponentThatMovedOutOutlivesTheFileThatDeclaredIt) {
  QQuickItem* pair = MakePair();
  // Takes a out of the pair before the pair goes, so deleting the pair must not take a's probe
  // with it.
  SceneObject::SetParent(Find::AtPath(pair, "a"), nullptr);
  SceneObject::Destroy(pair);
  app.Step();
  Probe::Take();
  app.Step();
  EXPECT_EQ(Probe::Take(), "a.update a.late");
}

TEST_F(Lifecycles, ALockFreedByTeardownDoesNotWakeWhatIsGoingToo) {
  struct Holder : Probe {
    Task<> Hold(AsyncLock* lock) {
      const auto held = co_await lock->Acquire();
      Note("holds");
      co_await Wait::Seconds(100);
    }
  };
  AsyncLock lock;
  QQuickItem* item = SceneObject::Create("c");
  // The first holder gets the lock and the second waits for it. Teardown frees the lock, and a
  // second "holds" would mean that a task of the dying object had been woken.
  for (int i = 0; i < 2; ++i) SceneObject::AddComponent<Holder>(item)->Hold(&lock);
  SceneObject::Destroy(item);
  app.Step();
  EXPECT_EQ(Probe::log.count("holds"), 1);
  EXPECT_FALSE(lock.IsHeld());
}

TEST_F(Lifecycles, ErrorsFromHooksAndFromQmlCallsAreLoggedAndTheFrameGoesOn) {
  Probe::react = [](Probe& probe, const QString& hook) {
    if (hook == "update" && probe.Name() == "a") throw TimeoutError("late");
  };
  MakePair();
  app.Step();
  // The throw ends a's update alone: b's update and a's own late still follow.
  EXPECT_THAT(Probe::Take(), HasText("a.update b.update a.late"));
  EXPECT_THAT(app.TakeUncaught(), testing::ElementsAre(HasText("TimeoutError: late")));

  Probe::react = {};
  app.Instantiate(R"(import Probes
    AbstractButton {
      text: "Go"; width: 50; height: 50
      onClicked: { probe.Fail(); probe.Note(probe.word) }
      Probe { id: probe; property string word: "survived" }
    })");
  app.Tap("Go");
  EXPECT_THAT(Probe::Take(), HasText("survived"));
  EXPECT_THAT(app.TakeUncaught(), testing::ElementsAre(HasText("thrown into QML")));
}

TEST_F(Lifecycles, ListeningWhileEnabledEndsWithEachDisable) {
  static Event<int> event;
  Probe::react = [](Probe& probe, const QString& hook) {
    // Subscribes again at each enable. Were the first subscription to outlast the disable, raise 1
    // would be heard as well and raise 2 twice.
    if (hook == "enable") probe.ListenWhileEnabled(event, &Probe::Hear);
  };
  auto* probe = SceneObject::AddComponent<Probe>(SceneObject::Create("c"));
  probe->SetEnabled(false);
  event.Raise(1);
  probe->SetEnabled(true);
  event.Raise(2);
  EXPECT_EQ(Probe::Take(), "c.create c.enable c.disable c.enable c.hear");
}

TEST_F(Lifecycles, NoFramesRunWhileMinimisedAndPlayingEndsBeforeTeardown) {
  SceneObject::AddComponent<Probe>(SceneObject::Create("c"));
  app.Step();
  Probe::Take();
  app.Window().setWindowState(Qt::WindowMinimized);
  app.Step(5);
  EXPECT_FALSE(Application::HasFocus());
  app.Window().setWindowState(Qt::WindowNoState);
  EXPECT_EQ(Probe::Take(), "c.pause c.resume");

  Probe::react = [](Probe& probe, const QString&) {
    // Notes with each hook how far quitting has come: the quit hook still counts as playing, then
    // the wait on the exit token wakes, then disable and destroy run with playing over.
    probe.Note(Application::IsPlaying() ? "playing" : Application::ExitToken().IsCancelled() ? "over" : "?");
  };
  const Task<> waiter = NoteWhatTheExitWakes();
  app.Quit();
  EXPECT_EQ(Probe::Take(), "c.quit playing woken-over c.disable over c.destroy over");
}

}  // namespace
