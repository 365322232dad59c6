/*
 * Checks when a CursorEffect spawns its touch and drag particles, first with the mouse and then
 * with two fingers on a touch screen. The particles in the scene text add to counters on the
 * scene's root as they are played, and the tests read these after moving the pointer and letting
 * frames pass.
 */
#include <QTest>

#include "engine/scene/Find.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Stage.h"
#include "support/Driver.h"

namespace {

/// Each spawn counts itself when it is played.
constexpr auto kScene = R"(
  Item {
    id: scene
    objectName: "Sparkle Scene"
    property int touches
    property int trail

    Item {
      id: sparkles
      objectName: "Sparkles"
      anchors.fill: parent
      CursorEffect {
        touchParticle: Component { Item { width: 10; height: 10; property real lifetime: 0.3; function play() { scene.touches++; } } }
        dragParticle: Component { Item { width: 4; height: 4; property real lifetime: 0.3; function play() { scene.trail++; } } }
        spawnParent: sparkles
      }
    }
  })";

/// Long enough for one spawn, whichever frame of its interval the drag began in.
constexpr int kFramesOfASpawn = 5;

struct Sparkles {
  Sparkles() {
    app.DefineScene("sparkles", kScene);
    app.Start("sparkles");
  }

  // The kind is the name of a counter property, "touches" or "trail". A name the scene does not
  // have reads as 0.
  int Count(const char* kind) const { return Find::Named("Sparkle Scene")->property(kind).toInt(); }

  Driver app;
};

TEST(CursorEffect, ATouchAlwaysSparklesAndADragOnlyOnceItHasMovedFarEnough) {
  Sparkles sparkling;
  Driver& app = sparkling.app;
  QQuickItem* sparkles = Find::Named("Sparkles");
  const auto count = [&](const char* kind) { return sparkling.Count(kind); };

  app.Press({100, 100});
  EXPECT_EQ(count("touches"), 1);
  app.Advance(1);
  // 40 and 30 from the touch, both under 50, although the straight distance is exactly 50.
  app.MoveTo({140, 130});
  app.Advance(0.5);
  EXPECT_EQ(count("trail"), 0) << "less than 50 along either axis from the touch";
  EXPECT_TRUE(app.WaitUntil([&] { return SceneObject::ChildrenOf(sparkles).isEmpty(); }, 1))
      << "the touch's sparkle has gone, and the trail's were never kept";

  // 70 down from the touch, enough for one sparkle. The next move ends 100 from the touch but just
  // 30 from that sparkle, so it adds none.
  app.MoveTo({100, 170});
  app.Step(kFramesOfASpawn);
  EXPECT_EQ(count("trail"), 1);
  app.MoveTo({100, 200});
  app.Step(kFramesOfASpawn);
  EXPECT_EQ(count("trail"), 1) << "measured from the last kept sparkle";
  app.Release({100, 200});
  app.Advance(1);
  EXPECT_EQ(count("trail"), 1);

  app.Tap(QPointF(300, 600));
  EXPECT_EQ(count("touches"), 2);
}

TEST(CursorEffect, OnATouchScreenTheFirstFingerIsThePointer) {
  Sparkles sparkling;
  Driver& app = sparkling.app;
  // Registered with Qt, which does not delete it.
  const std::unique_ptr<QPointingDevice> device(QTest::createTouchDevice());
  QPointingDevice* screen = device.get();
  // Touch events take whole window pixels, while the tests think in stage coordinates.
  const auto at = [](QPointF point) { return Stage::Get()->mapToScene(point).toPoint(); };

  // The sequence is sent when the temporary is destroyed, at the end of the statement.
  QTest::touchEvent(&app.Window(), screen).press(0, at({100, 100}));
  app.Step();
  EXPECT_EQ(sparkling.Count("touches"), 1) << "once, though a touch may come back as a mouse press";
  QTest::touchEvent(&app.Window(), screen).stationary(0).press(1, at({300, 600}));
  app.Step();
  EXPECT_EQ(sparkling.Count("touches"), 1) << "a second finger is not the pointer";

  // Both fingers move 100 or more, yet one sparkle appears, that of the first finger.
  QTest::touchEvent(&app.Window(), screen).move(0, at({100, 200})).move(1, at({400, 800}));
  app.Step(kFramesOfASpawn);
  EXPECT_EQ(sparkling.Count("trail"), 1);
  QTest::touchEvent(&app.Window(), screen).release(0, at({100, 200})).stationary(1);
  QTest::touchEvent(&app.Window(), screen).move(1, at({200, 600}));
  app.Advance(0.5);
  EXPECT_EQ(sparkling.Count("trail"), 1) << "the pointer is up, though a finger is down";
  QTest::touchEvent(&app.Window(), screen).release(1, at({200, 600}));

  // With all fingers up, a new one becomes the pointer again, whatever its id.
  QTest::touchEvent(&app.Window(), screen).press(2, at({300, 300}));
  app.Step();
  EXPECT_EQ(sparkling.Count("touches"), 2);
  QTest::touchEvent(&app.Window(), screen).release(2, at({300, 300}));
}

}  // namespace
