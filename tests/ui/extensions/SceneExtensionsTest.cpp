/*
 * Checks scene helpers on small live trees: finding objects by tag, walking and relayering a
 * hierarchy, destroying children, and resolving canvases and rectangles. Two tests build the same
 * tree, one as a started scene and one instantiated directly, and Outline flattens it into one
 * string so that a whole hierarchy is compared at once. Destruction shows only after a frame, so
 * the order of the calls and Step matters.
 */
#include "engine/motion/Animator.h"
#include "engine/scene/Scenes.h"
#include "support/Driver.h"
#include "support/Matchers.h"
#include "ui/extensions/CanvasExtensions.h"
#include "ui/extensions/SceneObjectExtensions.h"
#include "ui/extensions/SelectableImplementation.h"
#include "ui/extensions/TransformExtensions.h"

using namespace CanvasExtensions;
using namespace SceneObjectExtensions;
using namespace TransformExtensions;
using testing::ElementsAre;

namespace {

constexpr auto kTree = R"(
  SortingCanvas {
    objectName: "Root"
    Item {
      objectName: "Hidden"; visible: false
      Item { objectName: "Points"; SceneObject.tag: "Dynamic" }
    }
    Item { objectName: "Sample"; SceneObject.tag: "Placeholder" }
  })";

QString Outline(QQuickItem* root) {
  QStringList names;
  TraverseHierarchy(root, [&](QQuickItem* item, int depth) { names << QString::number(depth) + item->objectName(); });
  return names.join(' ');
}

TEST(SceneExtensions, AnInactiveObjectIsFoundByTagOnlyAlongItsHintPath) {
  Driver app;
  app.DefineScene("tree", kTree);
  app.Start("tree");
  EXPECT_EQ(FindSceneObjectByTag("Placeholder", ""), Find::Named("Sample"));
  EXPECT_TRUE(FindSceneObjectByTag("Dynamic", "Root/Hidden/Points"));
  // In turn: wrong case, a path that ends on another object, a path that skips a level, and no
  // hint.
  for (const char* wrong : {"root/Hidden/Points", "Root/Hidden", "Root/Points", ""}) {
    EXPECT_FALSE(FindSceneObjectByTag("Dynamic", wrong)) << wrong;
  }
  // The four failed lookups leave one error line between them, not one each.
  EXPECT_THAT(app.ConsoleLines(Console::Level::Error), ElementsAre(HasText("hint path for tag Dynamic")));

  QQuickItem* root = Find::Named("Root");
  SceneObject::SetTag(root, "Top");
  SceneObject::SetActive(root, false);
  EXPECT_EQ(FindSceneObjectByTag("Top", "Root"), root);
}

TEST(SceneExtensions, WalksReachEveryDescendantAndDestructionOnlyDirectChildren) {
  Driver app;
  QQuickItem* root = app.Instantiate(kTree);
  const QQuickItem* points = Find::AtPath(root, "Hidden/Points");
  SetLayerRecursively(root, 5);
  EXPECT_EQ(LayerOf(points), 5);
  EXPECT_FALSE(IsDontDestroyOnLoad(points));
  Scenes::MakePersistent(root);
  EXPECT_TRUE(IsDontDestroyOnLoad(points));
  EXPECT_EQ(AddOrGetComponent<Animator>(root), AddOrGetComponent<Animator>(root));

  // Points is tagged Dynamic but sits under Hidden, so it survives; Sample is a direct child and
  // goes with the next frame.
  DestroyDynamicChildren(root);
  DestroyPlaceholderChildren(root);
  EXPECT_EQ(Outline(root), "0Root 1Hidden 2Points 1Sample");
  app.Step();
  EXPECT_EQ(Outline(root), "0Root 1Hidden 2Points");
  DestroyAllChildren(root);
  DestroyAllChildren(nullptr);
  app.Step();
  EXPECT_EQ(Outline(root), "0Root");
  EXPECT_THAT([] { Outline(nullptr); }, Fails<ArgumentNullError>("go"));
}

TEST(SceneExtensions, AFieldMarkedForImplementationsNamesItsType) {
  EXPECT_EQ(&SelectableImplementation(&QQuickItem::staticMetaObject).FieldType(), &QQuickItem::staticMetaObject);
  EXPECT_THAT([] { SelectableImplementation(nullptr); }, Fails<ArgumentNullError>("fieldType"));
}

TEST(SceneExtensions, CanvasesAndRectanglesAreResolvedThroughEnclosingCanvases) {
  Driver app;
  QQuickItem* outer = app.Instantiate(R"(
    SortingCanvas {
      x: 100; y: 50; scale: 2
      SortingCanvas {
        objectName: "Sorting"
        Item { SortingCanvas { objectName: "Inner"; overrideSorting: false; rotation: 180 } }
      }
    })");
  auto* inner = qobject_cast<SortingCanvas*>(Find::Named("Inner"));
  EXPECT_EQ(GetRootCanvas(inner), outer);
  EXPECT_EQ(GetSortingCanvasAncestor(inner), Find::Named("Sorting"));
  // Inner has no size, so it turns about its origin: (1, 2) becomes (-1, -2), doubles to (-2, -4)
  // and shifts by (100, 50) to (98, 46). The half turn also makes the doubled size negative.
  EXPECT_EQ(TransformRect(inner, {1, 2, 10, 20}), QRectF(98, 46, -20, -40));
  EXPECT_EQ(InverseTransformRect(inner, {98, 46, -20, -40}), QRectF(1, 2, 10, 20));

  // With outer inactive, the default search gives inner back itself.
  SceneObject::SetActive(outer, false);
  EXPECT_EQ(GetRootCanvas(inner), inner);
  EXPECT_EQ(GetRootCanvas(inner, Find::Inactive::Include), outer);
}

}  // namespace
