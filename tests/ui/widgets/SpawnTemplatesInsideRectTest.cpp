/*
 * Checks where, when and how many copies of a template a SpawnTemplatesInsideRect creates. The
 * choice of a point is tested alone, without a scene; the rest runs a spawner in a scene whose QML
 * handler pushes each new instance into a list on the root. Spawned reads that list back, so the
 * tests follow the spawner through its signal and not by searching the scene. Counts are compared
 * before and after stretches of time placed between the expected spawns.
 */
#include <QJSValue>

#include "engine/core/Random.h"
#include "engine/scene/Find.h"
#include "engine/scene/SceneObject.h"
#include "support/Driver.h"
#include "ui/widgets/SpawnTemplatesInsideRect.h"

namespace {

TEST(SpawnPoints, StayInsideTheRectangle) {
  const QRectF rect(-20, 10, 100, 50);
  // The points are random, so many draws stand in for a proof: x has to lie within -20 to 80 and y
  // within 10 to 60, edges included.
  for (int draw = 0; draw < 200; ++draw) {
    const QPointF point = SpawnTemplatesInsideRect::RandomPointIn(rect);
    EXPECT_TRUE(point.x() >= rect.left() && point.x() <= rect.right()) << point.x();
    EXPECT_TRUE(point.y() >= rect.top() && point.y() <= rect.bottom()) << point.y();
  }
  // With no width or height there is a single point to choose, the corner itself.
  EXPECT_EQ(SpawnTemplatesInsideRect::RandomPointIn(QRectF(5, 6, 0, 0)), QPointF(5, 6));
}

class ASpawner : public testing::Test {
 protected:
  ASpawner() { app.Start(Driver::kEmptyScene); }

  SpawnTemplatesInsideRect& Make(const QString& settings) {
    // The template is invisible, so a visible instance shows that the spawner switched it on. The
    // spawner sits in Area while the instances belong to Zone, which has another origin. The
    // doubled "on" in the handler is QML's prefix in front of a signal that itself begins with
    // "on".
    root = app.Instantiate(QString(R"(
      Rectangle {
        width: 540; height: 960; color: "midnightblue"
        property var spawned: []
        Item {
          id: zone
          objectName: "Zone"
          x: 100; y: 200; width: 340; height: 300
        }
        Item {
          objectName: "Area"
          x: 120; y: 240; width: 300; height: 200
          SpawnTemplatesInsideRect {
            spawnZone: zone
            template: Component { Rectangle { width: 24; height: 24; radius: 12; color: "gold"; visible: false } }
            %1
            onOnTemplateSpawned: instance => spawned.push(instance)
          }
        }
      })")
                               .arg(settings));
    return *Find::InChildren<SpawnTemplatesInsideRect>(root);
  }
  QList<QQuickItem*> Spawned() const {
    QList<QQuickItem*> items;
    // A QML var property that holds an array reaches C++ as a QJSValue, which has to be turned
    // into a variant before it can be read as a list.
    for (const QVariant& item : root->property("spawned").value<QJSValue>().toVariant().toList()) {
      items << item.value<QQuickItem*>();
    }
    return items;
  }

  Driver app;
  QQuickItem* root = nullptr;
};

TEST_F(ASpawner, SpawnsItsCountWithAWaitBetweenEachInsideItsArea) {
  // Equal ends make the random delay exactly 1 second, so the spawns fall at 0, 1 and 2 seconds.
  // The checks at 0.9 and 1.1 lie on either side of the second one.
  Make("numRepeats: 3; repeatInfinitely: false; delay: Qt.point(1, 1)");
  EXPECT_EQ(Spawned().size(), 1) << "the first at once";
  app.Advance(0.9);
  EXPECT_EQ(Spawned().size(), 1);
  app.Advance(0.2);
  EXPECT_EQ(Spawned().size(), 2);
  app.Advance(5);
  ASSERT_EQ(Spawned().size(), 3) << "two waits, and no more after the count";

  // Compared in the root's coordinates, x 120 to 420 and y 240 to 440, because the instances' own
  // positions count from Zone's corner at (100, 200).
  const QRectF area = Find::AtPath(root, "Area")->mapRectToItem(root, QRectF(0, 0, 300, 200));
  for (QQuickItem* instance : Spawned()) {
    EXPECT_EQ(instance->parentItem(), Find::AtPath(root, "Zone"));
    EXPECT_TRUE(instance->isVisible()) << "activated";
    // The template is 24 by 24, so (12, 12) is its centre. It is the centre that has to lie in the
    // area; the edges may stick out.
    const QPointF centre = instance->mapToItem(root, QPointF(12, 12));
    EXPECT_TRUE(area.contains(centre)) << centre.x() << "," << centre.y();
  }
  app.Screenshot("spawn-templates-inside-rect");
}

TEST_F(ASpawner, ACountOfNoneSpawnsNothingAndNoFirstAtOnceWaitsFirst) {
  // The first instance normally comes at once, but a count of 0 has to hold back even that one.
  Make("numRepeats: 0; repeatInfinitely: false");
  app.Advance(5);
  EXPECT_TRUE(Spawned().isEmpty());

  // A second scene replaces root, so Spawned now reads a new and empty list.
  Make("numRepeats: 2; repeatInfinitely: false; spawnFirstInstanceImmediately: false; delay: Qt.point(0.5, 0.5)");
  EXPECT_TRUE(Spawned().isEmpty());
  app.Advance(0.6);
  EXPECT_EQ(Spawned().size(), 1);
}

TEST_F(ASpawner, EndlessGoesOnUntilSwitchedOffAndStartsAfreshWhenSwitchedOn) {
  auto& spawner = Make("numRepeats: 2; delay: Qt.point(0.1, 0.2)");
  app.Advance(3);
  const auto many = Spawned().size();
  // Waits of at most 0.2 seconds leave room for about 15 spawns in 3 seconds; 10 allows for frames
  // that come late. The count of 2 is ignored because repeatInfinitely is on unless told
  // otherwise.
  EXPECT_GT(many, 10) << "endless, whatever the count says";

  spawner.SetEnabled(false);
  app.Advance(3);
  EXPECT_EQ(Spawned().size(), many);
  // Changed while the spawner is off, so the routine that begins next has an end. Exactly two more
  // instances show that the old routine did not resume beside it and that earlier spawns do not
  // use up the count.
  spawner.repeatInfinitely = false;
  spawner.SetEnabled(true);
  app.Advance(3);
  EXPECT_EQ(Spawned().size(), many + 2) << "one routine, counted afresh";
}

}  // namespace
