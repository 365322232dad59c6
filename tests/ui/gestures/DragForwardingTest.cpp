/*
 * Drives simulated pointer drags over a tile and checks where the forwarders send them, in which
 * parts and in which order. DragRecorder, attached to a possible receiver, logs what arrives; the
 * scroll view tests read contentY instead, because there the receiver is a real Flickable. A test
 * builds its scene, attaches recorders or sets switches, and only then drags, as a recorder hears
 * nothing from before it was added. The last group covers flicks after very short drags.
 */
#include "engine/scene/Find.h"
#include "support/Driver.h"
#include "support/Matchers.h"
#include "ui/gestures/DragEventForwarder.h"
#include "ui/gestures/DragEventForwarderList.h"
#include "ui/gestures/FastDragFixer.h"
#include "ui/gestures/IDragHandler.h"

using namespace testing;

namespace {

/// Writes down every drag event that reaches its object.
class DragRecorder : public Component, public IDragHandler {
 public:
  struct Heard {
    DragPhase phase;
    QPointF delta;
    // Lets whole logs be compared; QPointF equality is approximate, so fractional steps need not
    // match bit for bit.
    bool operator==(const Heard&) const = default;
  };

  void OnBeginDrag(PointerEventData& eventData) override { heard.push_back({DragPhase::Begin, eventData.delta}); }
  void OnDrag(PointerEventData& eventData) override { heard.push_back({DragPhase::Drag, eventData.delta}); }
  void OnEndDrag(PointerEventData& eventData) override { heard.push_back({DragPhase::End, eventData.delta}); }

  std::vector<Heard> heard;
};

// GoogleTest finds this through the argument's namespace, so it has to stay in the same one as
// DragRecorder.
void PrintTo(const DragRecorder::Heard& heard, std::ostream* out) {
  *out << "{" << static_cast<int>(heard.phase) << ", (" << heard.delta.x() << ", " << heard.delta.y() << ")}";
}

/// Also on an object that is not shown.
DragRecorder* RecorderOn(const QString& name) {
  return SceneObject::AddComponent<DragRecorder>(Find::AtPath(Find::Named("Root"), name));
}

/// A tile that forwards, over a receiver inside a parent; neither of the two takes drags until told to.
constexpr auto kForwarder = R"(Item {
  objectName: "Root"; width: 540; height: 960
  Item {
    objectName: "Parent"
    Item { id: receiver; objectName: "Receiver" }
  }
  Rectangle {
    objectName: "Tile"; x: 100; y: 100; width: 300; height: 300
    DragEventForwarder { dragTarget: receiver }
  }
})";

/// Drags from the tile's middle in four steps, each of a quarter of the way.
void DragInSteps(Driver& app, QPointF by, int steps = 4) {
  const QPointF from(250, 250);
  app.Press(from);
  // Positions are counted from the start and not added up, so the last move lands on the release
  // point and the release itself moves nothing.
  for (int step = 1; step <= steps; ++step) app.MoveTo(from + by * step / steps);
  app.Release(from + by);
}

struct Split {
  QPointF drag;
  bool horizontal;
  bool vertical;
};

class DragSplits : public TestWithParam<Split> {};

TEST_P(DragSplits, SendTheHorizontalPartUpTheHierarchyAndThenTheVerticalPartToTheReceiver) {
  const Split split = GetParam();
  Driver app;
  app.Instantiate(kForwarder);
  auto* forwarder = Find::On<DragEventForwarder>(Find::Named("Tile"));
  forwarder->sendHorizontalDrags = split.horizontal;
  forwarder->sendVerticalDrags = split.vertical;
  const DragRecorder* receiver = RecorderOn("Parent/Receiver");
  // Parent listens too, to show that the horizontal part stops at the receiver once that takes
  // drags.
  const DragRecorder* parent = RecorderOn("Parent");

  DragInSteps(app, split.drag);

  // The first step is the one that passes the threshold: it begins the drag and moves it at once.
  const QPointF step = split.drag / 4;
  std::vector<DragRecorder::Heard> expected;
  for (const auto& [phase, delta] : std::initializer_list<std::pair<DragPhase, QPointF>>{{DragPhase::Begin, step},
                                                                                         {DragPhase::Drag, step},
                                                                                         {DragPhase::Drag, step},
                                                                                         {DragPhase::Drag, step},
                                                                                         {DragPhase::Drag, step},
                                                                                         {DragPhase::End, {0, 0}}}) {
    // Each event becomes up to two, horizontal first. A drag of (60, 80) has steps of (15, 20), so
    // it begins with (15, 0) and then (0, 20). A part with no length is still sent: for (0, -80)
    // the horizontal events carry (0, 0).
    if (split.horizontal) expected.push_back({phase, {delta.x(), 0}});
    if (split.vertical) expected.push_back({phase, {0, delta.y()}});
  }
  EXPECT_EQ(receiver->heard, expected);
  EXPECT_THAT(parent->heard, IsEmpty()) << "the receiver took the horizontal part itself";
}

INSTANTIATE_TEST_SUITE_P(, DragSplits,
                         Values(Split{{60, 80}, true, true}, Split{{60, 80}, true, false}, Split{{60, 80}, false, true},
                                Split{{60, 80}, false, false}, Split{{0, -80}, true, true},
                                Split{{-80, 0}, true, true}));

TEST(DragEventForwarder, SendsTheHorizontalPartToTheNearestAncestorThatTakesDragsAndTheVerticalOneNowhereElse) {
  Driver app;
  app.Instantiate(kForwarder);
  // Only Parent gets a recorder, so Receiver takes no drags; the horizontal part climbs past it,
  // and the vertical 40 never shows up here.
  const DragRecorder* parent = RecorderOn("Parent");
  DragInSteps(app, {40, 40}, 1);
  EXPECT_THAT(parent->heard,
              ElementsAre(DragRecorder::Heard{DragPhase::Begin, {40, 0}}, DragRecorder::Heard{DragPhase::Drag, {40, 0}},
                          DragRecorder::Heard{DragPhase::End, {0, 0}}));
}

TEST(DragEventForwarder, ATapIsNoDragAndAMoveBelowTheThresholdIsATap) {
  Driver app;
  app.Instantiate(kForwarder);
  const DragRecorder* receiver = RecorderOn("Parent/Receiver");
  app.Tap(QPointF(250, 250));
  DragInSteps(app, {4, 5}, 1);
  EXPECT_THAT(receiver->heard, IsEmpty());
}

/// A grid of tiles in a scroll view that they forward their vertical drags to.
constexpr auto kScrollingGrid = R"(Item {
  width: 540; height: 960
  Flickable {
    id: view
    objectName: "View"
    width: 540; height: 600
    contentHeight: 3000
    Column {
      Repeater {
        model: 30
        Rectangle {
          objectName: "Tile " + index
          width: 540; height: 100
          DragEventForwarder { dragTarget: view; sendHorizontalDrags: false }
        }
      }
    }
  }
})";

// Needs a scene with a View; contentY grows as the content moves up.
double ContentY() {
  return Find::Named("View")->property("contentY").toDouble();
}

TEST(DragEventForwarder, ADragOverTilesScrollsTheViewBehindThemWithinItsBoundsAndFlicksOn) {
  Driver app;
  app.Instantiate(kScrollingGrid);
  app.Press({270, 450});
  // Four moves of 50 up from 450 make the 200 expected below.
  for (int y = 400; y >= 250; y -= 50) app.MoveTo({270, double(y)});
  EXPECT_DOUBLE_EQ(ContentY(), 200) << "the view takes the drag only while it comes from a tile";
  app.Release({270, 250});
  app.StepBy(0.5);
  EXPECT_GT(ContentY(), 300) << "it flicks on after a quick drag";

  // Lets the flick run out first, or it would go on moving the content after the reset.
  app.StepBy(10);
  Find::Named("View")->setProperty("contentY", 0);
  app.Press({270, 300});
  app.MoveTo({270, 500});
  app.MoveTo({270, 550});
  // Holding still before the release takes away the speed that a flick would start from.
  app.StepBy(0.5);
  app.Release({270, 550});
  app.StepBy(0.5);
  EXPECT_EQ(ContentY(), 0) << "no dragging above the top, and a drag that stopped does not flick";
}

TEST(DragEventForwarderList, ForwardsToTheFirstActiveTargetAndWarnsOfEachEventThatFindsNone) {
  Driver app;
  app.Instantiate(R"(Item {
    objectName: "Root"; width: 540; height: 960
    Item { id: first; objectName: "First"; visible: false }
    Item { id: second; objectName: "Second" }
    Rectangle {
      objectName: "Tile"; x: 100; y: 100; width: 300; height: 300
      DragEventForwarderList { dragTargets: [null, first, second] }
    }
  })");
  const DragRecorder* first = RecorderOn("First");
  const DragRecorder* second = RecorderOn("Second");
  DragInSteps(app, {0, 40}, 2);
  EXPECT_THAT(first->heard, IsEmpty());
  // A begin, two moves and an end are four events, each arriving as a horizontal and a vertical
  // part. The null entry and the hidden First are passed over.
  EXPECT_THAT(second->heard, SizeIs(2 * 4));

  Find::Named("Second")->setVisible(false);
  app.ClearConsole();
  DragInSteps(app, {0, 40}, 2);
  EXPECT_THAT(second->heard, SizeIs(2 * 4));
  // One warning for each of the four events, not for each part.
  EXPECT_THAT(app.ConsoleLines(Console::Level::Warning),
              ElementsAre(DragEventForwarderList::kNoTargetsWarning, DragEventForwarderList::kNoTargetsWarning,
                          DragEventForwarderList::kNoTargetsWarning, DragEventForwarderList::kNoTargetsWarning));
}

// One drag of 120 up, split into steps, with a pause before the release.
struct Flick {
  int steps;
  double holdSeconds;
  bool hasFixer;
  bool flicksOn;
};

class FastDrags : public TestWithParam<Flick> {};

TEST_P(FastDrags, FlickOnAfterASingleStepOnlyWithTheFixerAndNeverAfterAPause) {
  const Flick flick = GetParam();
  Driver app;
  app.Instantiate(kScrollingGrid);
  if (flick.hasFixer) SceneObject::AddComponent<FastDragFixer>(Find::Named("View"));
  app.Press({270, 500});
  for (int step = 1; step <= flick.steps; ++step) app.MoveTo({270, 500.0 - 120.0 * step / flick.steps});
  app.StepBy(flick.holdSeconds);
  // Asserted, as the last check only means something if the view stands at 120 before the release.
  ASSERT_DOUBLE_EQ(ContentY(), 120);
  app.Release({270, 380});
  app.StepBy(0.5);
  EXPECT_EQ(ContentY() > 120, flick.flicksOn);
}

// A single step flicks only with the fixer, three steps do so either way, and half a second of
// holding stops both.
INSTANTIATE_TEST_SUITE_P(, FastDrags,
                         Values(Flick{1, 0, true, true}, Flick{1, 0, false, false}, Flick{3, 0, true, true},
                                Flick{3, 0, false, true}, Flick{1, 0.5, true, false}, Flick{3, 0.5, true, false}));

}  // namespace
