/*
 * Feeds synthetic touches, sensor readings and pointer input to the gesture detectors and checks
 * what they report through static events, QML signals and the console. Fingers keeps where each
 * touch is and turns a change into one touch event plus one frame, so a detector sees the fingers
 * as they stood after each call. FakeMotionSensors returns whatever acceleration the test last
 * set, and the test steps time itself. One parameterised group checks in which builds a detector
 * stays on.
 */
#include <QTest>

#include "engine/scene/Find.h"
#include "engine/scene/Stage.h"
#include "platform/MotionSensors.h"
#include "support/Driver.h"
#include "support/Matchers.h"
#include "ui/gestures/GyroShake.h"
#include "ui/gestures/PointerEvents.h"
#include "ui/gestures/SwipeDown.h"

using namespace testing;

namespace {

/// Fingers on the window, at points of the stage. Each call is followed by one frame.
class Fingers {
 public:
  explicit Fingers(Driver& app) : _app(app), _device(QTest::createTouchDevice()) {}

  void Press(const QList<QPointF>& points) {
    Send([&](QTest::QTouchEventSequence& touches) {
      for (const QPointF& point : points) {
        // Ids count up and are not reused, even after ReleaseAll; the first two fingers are 0 and
        // 1, which is how the list given to MoveBy names them.
        _down[_next] = point;
        touches.press(_next++, InWindow(point));
      }
    });
  }
  /// Every finger that is down moves by `by`, unless only some are named.
  void MoveBy(QPointF by, QList<int> only = {}) {
    Send([&](QTest::QTouchEventSequence& touches) {
      for (auto& [id, point] : _down) {
        if (!only.isEmpty() && !only.contains(id)) {
          // A touch that rests is still listed, so the event describes every finger that is down.
          touches.stationary(id);
          continue;
        }
        point += by;
        touches.move(id, InWindow(point));
      }
    });
  }
  void ReleaseAll() {
    Send([&](QTest::QTouchEventSequence& touches) {
      for (const auto& [id, point] : _down) touches.release(id, InWindow(point));
    });
    // Only after Send, because the release above still reads the points.
    _down.clear();
  }

 private:
  static QPoint InWindow(QPointF point) { return Stage::Get()->mapToScene(point).toPoint(); }

  void Send(const std::function<void(QTest::QTouchEventSequence&)>& fill) {
    {
      // The sequence sends its event when it is destroyed, so the block has to close before the
      // frame runs.
      QTest::QTouchEventSequence touches = QTest::touchEvent(&_app.Window(), _device.get());
      fill(touches);
    }
    _app.Step();
  }

  Driver& _app;
  /// Registered with Qt, which does not delete it.
  const std::unique_ptr<QPointingDevice> _device;
  int _next = 0;
  // Last stage position by touch id; MoveBy adds to it, as touch events carry positions and not
  // distances.
  std::map<int, QPointF> _down;
};

TEST(SwipeDown, ReportsFingersThatAllMovedTheWholeThresholdDownAndNothingForSix) {
  Driver app;
  std::vector<int> swipes;
  QObject owner;
  SwipeDown::OnSwipeDown.Subscribe(&owner, [&](int fingers) { swipes.push_back(fingers); });
  const QQuickItem* root = app.Instantiate(R"(Item {
    id: root
    property int twoFingerSwipes
    property int threeFingerSwipes
    SwipeDown { permittedConditions: SwipeDown.Always }
    SwipeDownListener { numFingers: 2; onSwipe: root.twoFingerSwipes++ }
    SwipeDownListener { numFingers: 3; onSwipe: root.threeFingerSwipes++ }
  })");
  Fingers fingers(app);

  fingers.Press({{100, 200}, {300, 200}});
  fingers.MoveBy({0, 124});
  EXPECT_THAT(swipes, IsEmpty()) << "124 pixels are not enough";
  // Finger 0 now stands at 125 and finger 1 at 124. The next move puts them at 126 and 125, and
  // the swipe is reported.
  fingers.MoveBy({0, 1}, {0});
  EXPECT_THAT(swipes, IsEmpty()) << "a finger that rests in this frame holds the swipe back";
  fingers.MoveBy({0, 1});
  EXPECT_THAT(swipes, ElementsAre(2));
  fingers.MoveBy({0, 120});
  EXPECT_THAT(swipes, ElementsAre(2)) << "the next swipe starts from where this one ended";
  // With the 120 before, each finger has gone 245 since the last swipe: past 125 once, so one more
  // report.
  fingers.MoveBy({0, 125});
  EXPECT_THAT(swipes, ElementsAre(2, 2));
  EXPECT_EQ(root->property("twoFingerSwipes").toInt(), 2);
  EXPECT_EQ(root->property("threeFingerSwipes").toInt(), 0);

  // Two fingers are still down, so these four make six; the start positions are dropped and even
  // 300 pixels report nothing.
  fingers.Press({{100, 100}, {200, 100}, {300, 100}, {400, 100}});
  EXPECT_THAT(SwipeDown::initialPositions, IsEmpty());
  fingers.MoveBy({0, 300});
  EXPECT_THAT(swipes, ElementsAre(2, 2));
  fingers.ReleaseAll();
}

struct Permission {
  BuildSwitches build;
  /// As QML writes them.
  const char* conditions;
  bool isOn;
  // Fragments of the console lines expected, in order; empty means that none may appear.
  std::vector<std::string> lines;
};

BuildSwitches Debug() {
  return {.isDebug = true};
}

BuildSwitches Staging() {
  return {.isStaging = true};
}

class Permissions : public TestWithParam<Permission> {};

TEST_P(Permissions, KeepADetectorOnOnlyInThePermittedBuilds) {
  const Permission& permission = GetParam();
  Driver app({.build = permission.build});
  QQuickItem* root =
      app.Instantiate(QString("Item { SwipeDown { permittedConditions: %1 } }").arg(permission.conditions));
  app.Step();
  EXPECT_EQ(Find::On<SwipeDown>(root)->IsActiveAndEnabled(), permission.isOn);
  QStringList lines = app.ConsoleLines();
  // Keeps only the lines about permission, so that other output does not count.
  lines.removeIf([](const QString& line) { return !line.contains("permitted") && !line.contains("enabled:"); });
  std::vector<Matcher<QString>> expected;
  expected.reserve(permission.lines.size());
  for (const std::string& line : permission.lines) expected.push_back(HasText(QString::fromStdString(line)));
  EXPECT_THAT(lines, ElementsAreArray(expected));
}

// Default switches pass as a production build and not as a development or editor one; a staging
// build does not pass as production. Never and Always print no enabled line.
INSTANTIATE_TEST_SUITE_P(
    , Permissions,
    Values(Permission{{}, "SwipeDown.Never", false, {"Never permitted"}}, Permission{{}, "SwipeDown.Always", true, {}},
           Permission{{},
                      "SwipeDown.InDevBuilds | SwipeDown.InEditor",
                      false,
                      {"SwipeDown enabled: False", "SwipeDown: not enabled due to permitted conditions"}},
           Permission{Debug(), "SwipeDown.InDevBuilds", true, {"SwipeDown enabled: True"}},
           Permission{Staging(), "SwipeDown.InStagingBuilds", true, {"SwipeDown enabled: True"}},
           Permission{{}, "SwipeDown.InProdBuilds", true, {"SwipeDown enabled: True"}},
           Permission{Staging(),
                      "SwipeDown.InProdBuilds",
                      false,
                      {"SwipeDown enabled: False", "SwipeDown: not enabled due to permitted conditions"}}));

/// A device that feels what the test says.
class FakeMotionSensors final : public MotionSensors {
 public:
  // Without this the detector would switch itself off, as the test further down shows.
  bool HasGyroscope() const override { return true; }
  QVector3D Acceleration() const override { return acceleration; }

  QVector3D acceleration;
};

TEST(GyroShake, FlipsItsToggleOnASuddenJoltButNotOnOneWithinHalfASecond) {
  // Declared before app, so that it outlives the scene; the installed pointer refers to it
  // throughout the test.
  FakeMotionSensors sensors;
  Driver app;
  EXPECT_FALSE(GyroShake::ToggleState()) << "before there is one";
  MotionSensors::Install(&sensors);
  std::vector<bool> states;
  QObject owner;
  GyroShake::StateChanged.Subscribe(&owner, [&](bool state) { states.push_back(state); });
  const QQuickItem* root = app.Instantiate(R"(Item {
    id: root
    property int shakes
    GyroShake { permittedConditions: GyroShake.Always; onShake: root.shakes++ }
    Item { id: developerOnly; objectName: "Developer Only" }
    ConditionallyActive {
      condition: ShakeCondition {}
      conditionMetTargets: [developerOnly]
    }
  })");
  const auto jolt = [&](double thenWait) {
    sensors.acceleration = {3, 0, -1};
    app.Step();
    sensors.acceleration = {0, 0, -1};
    app.StepBy(thenWait);
  };
  sensors.acceleration = {0, 0, -1};
  app.StepBy(2);
  EXPECT_FALSE(Find::Named("Developer Only")) << "gravity alone is no shake";

  jolt(0.4);
  EXPECT_TRUE(GyroShake::ToggleState());
  EXPECT_TRUE(Find::Named("Developer Only"));
  // This jolt comes about 0.4 seconds after the first and is ignored. The next comes about 0.6
  // after the first but 0.2 after this one, and counts: an ignored jolt does not restart the wait.
  jolt(0.2);
  EXPECT_THAT(states, ElementsAre(true)) << "0.4 seconds after the first";
  jolt(0.2);
  EXPECT_THAT(states, ElementsAre(true, false));
  EXPECT_EQ(root->property("shakes").toInt(), 2);
  EXPECT_FALSE(Find::Named("Developer Only"));
  EXPECT_THAT(app.ConsoleLines(), IsSupersetOf({HasText("GyroShake: True"), HasText("GyroShake: False")}));

  // A second instance raises an error, which is collected here instead of ending the test.
  app.Instantiate("Item { GyroShake { permittedConditions: GyroShake.Always } }");
  EXPECT_THAT(app.TakeUncaught(), ElementsAre(HasText("can only have one instance of GyroShake")));
}

TEST(GyroShake, SwitchesItselfOffWithoutAGyroscope) {
  Driver app;
  QQuickItem* root = app.Instantiate("Item { GyroShake { permittedConditions: GyroShake.Always } }");
  app.Step();
  EXPECT_FALSE(Find::On<GyroShake>(root)->IsActiveAndEnabled());
  EXPECT_THAT(app.ConsoleLines(Console::Level::Warning),
              Contains(HasText("GyroShake: Gyro not supported on this device.")));
}

TEST(PointerEvents, RaiseDownUpAndAClickOnlyForAReleaseOnTheObject) {
  Driver app;
  const QQuickItem* root = app.Instantiate(R"(Item {
    id: root
    width: 540; height: 960
    property string heard
    Rectangle {
      width: 200; height: 200
      PointerEvents { logging: true; onPointerDown: root.heard += "d"; onPointerUp: root.heard += "u"; onPointerClick: root.heard += "c" }
    }
  })");
  app.Tap(QPointF(100, 100));
  app.Press({100, 100});
  app.MoveTo({300, 300});
  app.Release({300, 300});
  // The tap gives d, u, c. The second press ends outside the 200 pixel square: the up still
  // arrives, the click does not.
  EXPECT_EQ(root->property("heard").toString(), "ducdu");
  EXPECT_THAT(app.ConsoleLines(),
              IsSupersetOf({HasText("PointerEvents::PointerDown()"), HasText("PointerEvents::PointerUp()"),
                            HasText("PointerEvents::PointerClick()")}));
}

}  // namespace
