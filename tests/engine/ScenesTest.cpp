/*
 * Tests loading and unloading scenes, making templates over several frames, finding and
 * reparenting objects, and the order in which scenes are drawn and touched. The fixture defines
 * two small scenes with a Probe in each and writes the scene events into the Probe's log as well,
 * so hooks and events can be compared as one ordered string. The timing tests hang work on the
 * Probe's static callbacks and count in which frame each part was made; they have to clear those
 * callbacks before the locals they capture are gone.
 */
#include <QThread>

#include <algorithm>
#include <map>
#include <ranges>
#include <vector>

#include "engine/Probe.h"
#include "engine/core/Text.h"
#include "engine/motion/Tweens.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/SortingCanvas.h"
#include "engine/scene/Stage.h"
#include "engine/tasks/TaskSource.h"
#include "engine/tasks/Wait.h"
#include "engine/time/Time.h"
#include "engine/views/UIMessages.h"
#include "support/Driver.h"
#include "support/Matchers.h"

namespace {

struct SceneTests : testing::Test {
  SceneTests() {
    // The scenes below import Probes, so the type has to be registered before one of them is
    // loaded.
    Probe::Register();
    for (const QString name : {"one", "two"}) {
      // Doubled braces stand for single ones and {0} for the name: for "one" the second line reads
      // Item { objectName: 'one'; Probe {} }.
      app.DefineScene(name, Format("import Probes\nItem {{ objectName: '{0}'; Probe {{}} }}", name));
    }
    Scenes::Loaded.Subscribe(Owner::App(), [](const QString& name) { Probe::log << "loaded:" + name; });
    Scenes::Unloaded.Subscribe(Owner::App(), [](const QString& name) { Probe::log << "unloaded:" + name; });
    Scenes::ActiveChanged.Subscribe(Owner::App(), [](const QString& name) { Probe::log << "active:" + name; });
  }

  // How many update entries there are depends on how many frames a wait took, so they are dropped
  // before comparing. Taking also empties the log, and the next call sees only what came later.
  static QString TakeWithoutUpdates() {
    Probe::log.removeIf([](const QString& entry) { return entry.endsWith(".update") || entry.endsWith(".late"); });
    return Probe::Take();
  }

  Driver app;
};

/// Everything it starts would write to freed memory if it outlived the component.
class Busy : public Component {
 public:
  // Starts one of each kind of work that has to end with the component: a subscription, two
  // tweens, a routine within a routine and a task waiting for an answer from outside.
  Task<> Begin(Event<>& event, Task<> answer, std::shared_ptr<int> guard) {
    event.Subscribe(this, &Busy::Touch);
    Tweens::Progress(this, 100, [this](double) { Touch(); });
    Tweens::Every(this, 0, 0.1, [this] { Touch(); });
    StartRoutine(Outer());
    return Request(std::move(answer), std::move(guard));
  }

  static inline int touches = 0;

 private:
  // `_one` is freed with the component, so a late call reads freed memory. The counter is static
  // and can still be read once the component is gone.
  void Touch() { touches += *_one; }

  // The coroutine's frame holds `guard` for as long as it exists, so the pointer's use count tells
  // whether the frame has been freed.
  Task<> Request(Task<> answer, [[maybe_unused]] std::shared_ptr<int> guard) {
    co_await answer;
    Touch();
  }

  Routine Outer() { co_await Inner(); }

  Routine Inner() {
    // The condition touches the component at each check and then yields false, so the wait does
    // not end by itself and has to be ended from outside.
    co_await Wait::Until([this] { return Touch(), false; });
  }

  std::unique_ptr<int> _one = std::make_unique<int>(1);
};

TEST_F(SceneTests, AnUnloadedSceneTouchesNothingAfterwards) {
  app.Start("one");
  Event<> event;
  // The event and the answer belong to the test, not to the scene, so that both can still be fired
  // after the unload.
  const TaskSource<> answer;
  const auto guard = std::make_shared<int>();
  const Task<> request = SceneObject::AddComponent<Busy>(Find::Named("one"))->Begin(event, answer.GetTask(), guard);
  app.Advance(0.5);
  // Shows that the work did run; without it the zero at the end would prove nothing.
  ASSERT_GT(Busy::touches, 0);

  app.Await(Scenes::Load("two"));
  EXPECT_TRUE(request.IsCancelled());
  // Only the test's own pointer is left, so the waiting coroutine was freed and not merely marked
  // as cancelled.
  EXPECT_EQ(guard.use_count(), 1);

  // Everything that could still reach the component is now set off: the answer, the event, and a
  // second of time for the tweens and the routine.
  Busy::touches = 0;
  answer.SetResult();
  event.Raise();
  app.Advance(1);
  EXPECT_EQ(Busy::touches, 0);
}

// So that no one frame holds all the work of a large scene; the player sees it only once it has started.
TEST_F(SceneTests, ANewSceneIsMadeInOneFrameAndStartsAndShowsInTheNext) {
  app.Start("one");
  QList<std::pair<qint64, double>> seen;
  Probe::react = [&](const Probe& probe, const QString& hook) {
    // Keeps the frame number and the opacity of the scene's root at the moment each hook runs;
    // looking after the load would show only the final state.
    if (hook == "create" || hook == "start") seen.append({Time::FrameCount(), Scenes::Of(probe.Item())->opacity()});
  };
  app.Await(Scenes::Load("two"));
  ASSERT_EQ(seen.size(), 2);
  EXPECT_EQ(seen[1].first, seen[0].first + 1);
  EXPECT_EQ(seen[0].second, 0) << "made, it is not drawn";
  EXPECT_EQ(Scenes::Named("two")->opacity(), 1) << "started, it is";
  // The callback refers to the local `seen` and is static, so it must not outlast this test.
  Probe::react = nullptr;
}

/// A template of many parts, each of which costs a millisecond to make, on the app's clock and on the real one. It
/// counts the parts made in each frame.
struct LargeTemplate {
  explicit LargeTemplate(Driver& app) {
    QString parts;
    for (int part = 0; part < 30; ++part) parts += "Item { Component.onCompleted: probe.Note('part') }\n";
    app.DefineResource("large",
                       "import Probes\nRectangle { objectName: 'large'; color: '#ff00ff'; width: 540; height: 960\n"
                       "Probe { id: probe }\n" +
                           parts + "}");
    // The callback captures `this` and the driver, so the object has to stay where it is and be
    // destroyed before the driver is.
    Probe::noted = [&app, this](const QString&) {
      app.Clock().Advance(0.001);
      QThread::usleep(1000);
      ++partsByFrame[Time::FrameCount()];
    };
  }
  ~LargeTemplate() { Probe::noted = nullptr; }
  // A copy's destructor would clear the callback under the original, and after a move the callback
  // would still point to the old object.
  Q_DISABLE_COPY_MOVE(LargeTemplate)

  static Task<QQuickItem*> Make(QQuickItem* parent) {
    return Resources::InstantiateAsync(Resources::LoadTemplate("large"), parent);
  }

  // Needs at least one frame with a part in it, because the maximum of an empty range is
  // undefined.
  int MostPartsInAFrame() const { return std::ranges::max(partsByFrame | std::views::values); }

  std::map<qint64, int> partsByFrame;
};

TEST_F(SceneTests, ALargeTemplateIsMadeOverSeveralFramesUndrawnAndAwakenedOnlyWhenWhole) {
  app.Start("one");
  const LargeTemplate large(app);
  QQuickItem* parent = SceneObject::Create("holder", Find::Named("one"));
  // Drops what the scene's own start has logged, so that the counts and positions below concern
  // the template alone.
  Probe::Take();
  const int first = app.Frames();
  const Task<QQuickItem*> making = LargeTemplate::Make(parent);
  // The point is the middle of the template's 540 × 960 rectangle.
  const auto isDrawn = [&] { return app.Screenshot().pixelColor(270, 480) == QColor("#ff00ff"); };
  app.Step(2);
  ASSERT_FALSE(making.IsFinished());
  ASSERT_NE(Find::Named("large"), nullptr) << "laid out in its place while it is made";
  EXPECT_FALSE(isDrawn());
  bool wasAwakenedEarly = false;
  ASSERT_TRUE(app.WaitUntil([&] {
    // Looked at during the whole wait and kept by the |=, as an early awakening could no longer be
    // told from a proper one at the end.
    wasAwakenedEarly |= !making.IsFinished() && Probe::log.contains("large.create");
    return making.IsFinished();
  }));
  EXPECT_GT(app.Frames() - first, 3) << "a few milliseconds of it a frame";
  EXPECT_FALSE(wasAwakenedEarly);

  QQuickItem* root = making.Result();
  EXPECT_EQ(SceneObject::ParentOf(root), parent);
  EXPECT_TRUE(isDrawn());
  const QStringList log = Probe::log;
  EXPECT_EQ(log.count("part"), 30);
  EXPECT_GT(log.indexOf("large.create"), log.lastIndexOf("part")) << "awakened once every part is there";
}

// Under a curtain where nothing moves a long frame stalls nothing that is seen, and the player only waits.
TEST_F(SceneTests, UnderAStillCurtainASceneIsMadeInOneFrameInsteadOfASliceOfEach) {
  // Both scenes have the same content, so the curtain is what makes the difference between the
  // results.
  QString parts;
  for (int part = 0; part < 30; ++part) parts += "Item { Component.onCompleted: probe.Note('part') }\n";
  for (const QString name : {"sliced", "whole"})
    app.DefineScene(name, "import Probes\nItem { Probe { id: probe }\n" + parts + "}");
  app.Start("one");
  // Each part costs a millisecond, on the app's clock and on the real one, which times the engine's slices; what is
  // measured is the frames between the first part and the last.
  const auto framesToMake = [&](const QString& scene) {
    std::optional<qint64> firstPart;
    qint64 lastPart = 0;
    Probe::noted = [&](const QString&) {
      app.Clock().Advance(0.001);
      QThread::usleep(1000);
      lastPart = Time::FrameCount();
      if (!firstPart) firstPart = lastPart;
    };
    app.Await(Scenes::Load(scene));
    Probe::noted = nullptr;
    // Parts made in frames 12 to 14 give 2, and parts all made in one frame give 0. If no part was
    // noted, the result is also 0.
    return lastPart - firstPart.value_or(lastPart);
  };

  EXPECT_GE(framesToMake("sliced"), 2) << "ten milliseconds of it a frame";
  {
    // The registration holds for this block; its end returns loading to slices, which the last
    // check relies on.
    const Registration still = Resources::MakeScenesUnderStillCurtain();
    EXPECT_EQ(framesToMake("whole"), 0);
  }
  EXPECT_GE(framesToMake("sliced"), 2) << "back to slices once the curtain lifts";
}

/// Spends two milliseconds of the app's clock in the waits of each frame, as a busy screen does, until `making` ends.
Task<> SpendEachFrame(TestClock* clock, double seconds, Task<QQuickItem*> making) {
  // The condition is checked once a frame and advances the clock as a side effect. This is the
  // app's clock alone, so no real time is spent. `making` is captured by value, which keeps the
  // lambda independent of the caller's variable.
  co_await Wait::Until([clock, seconds, making] {
    clock->Advance(seconds);
    return making.IsFinished();
  });
}

// The frame's own work and the making of instances share its first few milliseconds, so that together they stay
// within them.
TEST_F(SceneTests, AFrameWhoseWaitsAreBusyMakesLessOfATemplate) {
  app.Start("one");
  LargeTemplate large(app);
  QQuickItem* parent = SceneObject::Create("holder", Find::Named("one"));
  const auto mostPartsInAFrame = [&](double busySeconds) {
    large.partsByFrame.clear();
    const qint64 calledIn = Time::FrameCount();
    const Task<QQuickItem*> making = LargeTemplate::Make(parent);
    if (busySeconds > 0) SpendEachFrame(&app.Clock(), busySeconds, making);
    EXPECT_TRUE(app.WaitUntil([&] { return making.IsFinished(); }));
    // What is made inside the call comes before any wait.
    large.partsByFrame.erase(calledIn);
    return large.MostPartsInAFrame();
  };
  // A part costs one millisecond. With idle waits at least two fit into one frame's share, while
  // two busy milliseconds leave room for a single part.
  EXPECT_GE(mostPartsInAFrame(0), 2);
  EXPECT_EQ(mostPartsInAFrame(0.002), 1);
  // Waits that take the whole share slow the making down, and it still ends.
  EXPECT_EQ(mostPartsInAFrame(0.003), 1);
}

/// Spends three milliseconds of the app's clock in the waits of each frame, more than the making's share, and begins
/// three instances in each of the first two frames.
Task<> BeginSeveralInBusyFrames(TestClock* clock, QQuickItem* parent, std::vector<Task<QQuickItem*>>* makings) {
  for (int frame = 0; frame < 2; ++frame) {
    // The time is spent before the instances are begun, so the frame's share is already used up
    // when they ask for making.
    clock->Advance(0.003);
    for (int instance = 0; instance < 3; ++instance) makings->push_back(LargeTemplate::Make(parent));
    co_await Wait::NextFrame();
  }
  co_await Wait::Until([clock, makings] {
    clock->Advance(0.003);
    return std::ranges::all_of(*makings, [](const auto& making) { return making.IsFinished(); });
  });
}

// Each instance begun asks for making at once; a busy frame still makes only the one slice that it owes.
TEST_F(SceneTests, InstancesBegunInABusyFrameShareItsOneSlice) {
  app.Start("one");
  const LargeTemplate large(app);
  QQuickItem* parent = SceneObject::Create("holder", Find::Named("one"));
  // The coroutine fills this list through a pointer, so the list is declared before `busy` and
  // outlives it.
  std::vector<Task<QQuickItem*>> makings;
  const Task<> busy = BeginSeveralInBusyFrames(&app.Clock(), parent, &makings);
  ASSERT_TRUE(app.WaitUntil([&] { return busy.IsFinished(); }));
  // Six instances of 30 parts make 180 parts, and no frame may hold more than one of them, not
  // even the two in which three instances were begun.
  EXPECT_EQ(large.MostPartsInAFrame(), 1);
  for (const auto& making : makings) EXPECT_TRUE(making.Result());
}

// A template that is compiled already is handed over within the call.
TEST_F(SceneTests, PreparedTemplatesAreCompiledOneAFrameWhileNothingIsMade) {
  app.Start("one");
  for (const QString name : {"early", "first", "second"}) app.DefineResource(name, "import QtQuick\nItem {}");
  const LargeTemplate large(app);
  // Keeps the engine making an instance, which has to hold back the compiling asked for on the
  // next line.
  const Task<QQuickItem*> making = LargeTemplate::Make(Find::Named("one"));
  Resources::Prepare({"early"});
  app.Step(2);
  ASSERT_FALSE(making.IsFinished());
  // The task is finished on return only if the template was compiled before, so this doubles as a
  // check of that. The call also asks for "early" itself, which is compiled by the time it is
  // named again below.
  EXPECT_FALSE(Resources::LoadTemplateAsync("early").IsFinished()) << "not while an instance is made";
  ASSERT_TRUE(app.WaitUntil([&] { return making.IsFinished(); }));

  Resources::Prepare({"early", "unregistered", "first", "second"});
  // One step has to reach "first" although two names stand before it: neither a compiled nor an
  // unknown one may use up the frame's turn.
  app.Step();
  EXPECT_TRUE(Resources::LoadTemplateAsync("first").IsFinished()) << "the compiled and the unknown are passed over";
  EXPECT_FALSE(Resources::LoadTemplateAsync("second").IsFinished()) << "one a frame";
}

TEST_F(SceneTests, ATemplateWhoseParentGoesWhileItIsMadeIsCancelledAndNeverAwakened) {
  app.Start("one");
  const LargeTemplate large(app);
  QQuickItem* holder = SceneObject::Create("holder", Find::Named("one"));
  Probe::Take();
  const Task<QQuickItem*> making = LargeTemplate::Make(holder);
  app.Step();
  ASSERT_FALSE(making.IsFinished());
  SceneObject::Destroy(holder);
  ASSERT_TRUE(app.WaitUntil([&] { return making.IsFinished(); }));
  EXPECT_TRUE(making.IsCancelled());
  // A few more frames, in which a late awakening would show.
  app.Step(3);
  EXPECT_FALSE(Probe::log.contains("large.create"));
  EXPECT_EQ(Find::Named("large"), nullptr);
}

TEST_F(SceneTests, ASingleLoadReplacesAllButThePersistentScene) {
  // Both events are raised in the course of Start, so the handlers have to be in place before it.
  Application::BeforeFirstScene.Subscribe(Owner::App(), [] { Probe::log << "before"; });
  Application::AfterFirstScene.Subscribe(Owner::App(), [] { Probe::log << "after"; });
  app.Start("one");
  // The scene becomes active before it is told as loaded, its components start after that, and the
  // application's last event waits for them.
  EXPECT_EQ(TakeWithoutUpdates(), "before one.create one.enable active:one loaded:one one.start after");

  // Neither object is given a parent, and they differ only in the call to MakePersistent. The
  // QPointers turn null when their objects are deleted.
  const QPointer kept = SceneObject::Create("kept");
  const QPointer lost = SceneObject::Create("lost");
  Scenes::MakePersistent(kept);
  const Task<> load = Scenes::Load("two");
  // While a load is under way the scene can be found by its name but does not count as loaded.
  EXPECT_TRUE(Scenes::Named("two"));
  EXPECT_FALSE(Scenes::IsLoaded("two"));
  app.Await(load);
  // The old scene is gone completely before the first component of the new one is created.
  EXPECT_EQ(TakeWithoutUpdates(),
            "one.disable one.destroy unloaded:one two.create two.enable active:two loaded:two two.start");
  EXPECT_TRUE(kept);
  EXPECT_FALSE(lost);
  // The scene's root sets no size of its own and is given that of the stage.
  EXPECT_EQ(Find::Named("two")->size(), Stage::kSize);
}

TEST_F(SceneTests, OperationsKeepTheirOrderAndTheActiveSceneFallsBack) {
  app.Start("one");
  Probe::Take();
  // The load is not awaited. Operations run in the order they were asked for, so waiting for the
  // unload covers both. An additive load leaves the active scene as it was, which is why
  // "active:two" comes only after "one" has gone.
  Scenes::Load("two", Scenes::Mode::Additive);
  app.Await(Scenes::Unload("one"));
  EXPECT_EQ(TakeWithoutUpdates(),
            "two.create two.enable loaded:two two.start one.disable one.destroy unloaded:one active:two");

  app.Await(Scenes::Unload("two"));
  // With both scenes unloaded, Active still returns a scene and not null.
  EXPECT_EQ(Scenes::Active()->Name(), "");
}

TEST_F(SceneTests, ASceneThatCannotLoadLeavesTheOthersAlone) {
  app.Start("one");
  app.DefineScene("broken", "NoSuchType {}");
  // The failure travels in the task and is thrown where it is awaited. A scene whose source does
  // not compile and a name that is not defined give different kinds of error.
  EXPECT_THAT([&] { app.Await(Scenes::Load("broken")); }, Fails<InvalidOperationError>("NoSuchType"));
  EXPECT_THAT([&] { app.Await(Scenes::Load("nowhere")); }, Fails<ArgumentError>("nowhere"));
  EXPECT_THAT(Scenes::All(), testing::ElementsAre(Scenes::Named("one")));
}

TEST_F(SceneTests, LoadersAndUnloadersSwapScenesOnMessages) {
  app.DefineScene("home", R"(Item {
    AbstractButton { text: "Go"; width: 50; height: 50; onClicked: loader.LoadSceneAsync() }
    SceneLoader { id: loader; sceneName: "two" }
    SceneUnloader { request: "leave"; reply: "left" }
  })");
  app.Start("home");
  app.Tap("Go");
  ASSERT_TRUE(app.WaitUntil([] { return Scenes::Active()->Name() == "two"; }));

  UIMessages::Received.Subscribe(Owner::App(), [](const QString& message) { Probe::log << message; });
  Probe::Take();
  // The loader has made "two" active without unloading "home", so the unloader there can still
  // hear this. Its reply comes after its own scene has gone.
  UIMessages::Send("leave");
  app.Step(2);
  EXPECT_EQ(TakeWithoutUpdates(), "leave unloaded:home left");
}

TEST_F(SceneTests, SearchesSkipInactiveObjectsUnlessTheyFollowAPath) {
  QQuickItem* root = app.Instantiate(R"(import Probes
    Item {
      Item { objectName: "off"; visible: false; Item { objectName: "deep"; SceneObject.tag: "T"; Probe {} } }
      SortingCanvas { objectName: "canvas"; Item { objectName: "on"; SceneObject.tag: "T" } }
    })");
  // "deep" carries the same tag and stands first in the tree, but its parent is invisible, so the
  // search goes on to "on".
  EXPECT_EQ(Find::Tagged("T"), Find::AtPath(root, "canvas/on"));
  EXPECT_FALSE(Find::Named("deep"));
  EXPECT_FALSE(Find::OfType<Probe>());
  EXPECT_EQ(Find::OfType<Probe>(Find::Inactive::Include)->Item(), Find::AtPath(root, "off/deep"));
  // Each step of a path has to match: "deep" does exist directly below "off", but not below a
  // child called "nothing".
  EXPECT_FALSE(Find::AtPath(root, "off/nothing/deep"));
}

TEST_F(SceneTests, ReparentingKeepsAnObjectWhereItIsOnScreen) {
  app.Instantiate(R"(Item {
    Item { x: 40; y: 70; scale: 2; rotation: 30; Item { objectName: "moved"; x: 5; y: 9; width: 20; height: 10 } }
    Item { objectName: "target"; x: 300; y: 500; width: 50; height: 50; scale: 0.5; rotation: -45 }
  })");
  QQuickItem* moved = Find::Named("moved");
  // Two opposite corners on screen fix position, scale and rotation together. To stay put, the
  // item needs a scale of 2 / 0.5 = 4 and a rotation of 30 + 45 = 75 degrees under its new parent.
  const auto diagonal = [&] { return QLineF(moved->mapToScene({0, 0}), moved->mapToScene({20, 10})); };
  const QLineF before = diagonal();
  SceneObject::SetParent(moved, Find::Named("target"));
  EXPECT_LT(QLineF(before.p1(), diagonal().p1()).length() + QLineF(before.p2(), diagonal().p2()).length(), 1e-3);
}

TEST_F(SceneTests, LayersAndOrdersDecideWhatIsDrawnAndTouchedAcrossScenes) {
  app.DefineScene("below", R"(Item { Item { objectName: "holder"; x: 100; y: 100
    SortingCanvas { objectName: "red"; width: 80; height: 80; sortingLayer: SortingCanvas.UI; sortingOrder: 1
      Rectangle { anchors.fill: parent; color: "red" }
      AbstractButton { text: "Red"; anchors.fill: parent }
    } } })");
  // Blue has the far higher order, 500 against 1, but no layer of its own choosing; red stands in
  // the UI layer, and the layer is compared before the order.
  app.DefineScene("above", R"(SortingCanvas { objectName: "blue"; sortingOrder: 500
    Rectangle { anchors.fill: parent; color: "blue"; MouseArea { anchors.fill: parent } } })");
  app.Start("below");
  app.Await(Scenes::Load("above", Scenes::Mode::Additive));
  // Steps a frame first, so that the change just made is in the picture.
  const auto colourAt = [&](int x, int y) { return app.Step(), app.Screenshot().pixelColor(x, y); };
  EXPECT_EQ(colourAt(120, 120), Qt::red);

  QQuickItem* holder = Find::Named("holder");
  // The red square now covers x from 300 to 380, so blue shows where it stood before.
  holder->setX(300);
  EXPECT_EQ(colourAt(120, 120), Qt::blue);
  EXPECT_EQ(colourAt(320, 120), Qt::red);
  // Blue fills its canvas with a MouseArea, so this tap gets through only if touches follow the
  // same order as drawing.
  app.Tap("Red");

  SceneObject::SetActive(holder, false);
  EXPECT_EQ(colourAt(320, 120), Qt::blue);
  SceneObject::SetActive(holder, true);
  // Now both are in the UI layer, and the order decides: 500 lies above 1.
  qobject_cast<SortingCanvas*>(Find::Named("blue"))->SetSortingLayer(SortingCanvas::Layer::UI);
  EXPECT_EQ(colourAt(320, 120), Qt::blue);

  app.Await(Scenes::Unload("above"));
  EXPECT_EQ(colourAt(320, 120), Qt::red);
}

TEST_F(SceneTests, TheStageScalesAsAWholeAndStillTakesTaps) {
  app.Instantiate(R"(Rectangle { x: 440; y: 860; width: 100; height: 100; color: "red"
    AbstractButton { text: "Corner"; anchors.fill: parent } })");
  // A stage of 540 × 960 fits at half size, 270 × 480, with a margin of (600 - 270) / 2 = 165 on
  // either side. It ends at x = 435, so 430 lies in the red corner and 440 in the black margin.
  app.Window().resize(600, 480);
  app.Step();
  const QImage picture = app.Screenshot();
  EXPECT_EQ(picture.pixelColor(430, 475), Qt::red);
  EXPECT_EQ(picture.pixelColor(440, 475), Qt::black);
  // The button now covers x from 385 to 435 and y from 430 to 480 in the window, so the tap has to
  // be mapped back through the scale and the margin.
  app.Tap("Corner");
}

}  // namespace
