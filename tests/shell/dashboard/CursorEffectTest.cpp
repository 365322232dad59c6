#include "engine/scene/Find.h"
#include "engine/scene/Scenes.h"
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

TEST(CursorEffect, ATouchAlwaysSparklesAndADragOnlyOnceItHasMovedFarEnough) {
  Driver app;
  app.DefineScene("sparkles", kScene);
  app.Start("sparkles");
  QQuickItem* scene = Find::Named("Sparkle Scene");
  QQuickItem* sparkles = Find::Named("Sparkles");
  const auto count = [&](const char* kind) { return scene->property(kind).toInt(); };

  app.Press({100, 100});
  EXPECT_EQ(count("touches"), 1);
  app.Advance(1);
  app.MoveTo({140, 130});
  app.Advance(0.5);
  EXPECT_EQ(count("trail"), 0) << "less than 50 along either axis from the touch";
  EXPECT_TRUE(app.WaitUntil([&] { return SceneObject::ChildrenOf(sparkles).isEmpty(); }, 1))
      << "the touch's sparkle has gone, and the trail's were never kept";

  app.MoveTo({100, 170});
  app.Step(3);
  EXPECT_EQ(count("trail"), 1);
  app.MoveTo({100, 200});
  app.Step(3);
  EXPECT_EQ(count("trail"), 1) << "measured from the last kept sparkle";
  app.Release({100, 200});
  app.Advance(1);
  EXPECT_EQ(count("trail"), 1);

  app.Tap(QPointF(300, 600));
  EXPECT_EQ(count("touches"), 2);
}

}  // namespace
