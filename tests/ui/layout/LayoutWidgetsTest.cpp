/*
 * Checks the layout helpers both as plain arithmetic and inside small QML scenes. Padded height,
 * fit scale and drag axes are static functions, so tables of cases exercise them without a scene.
 * The scene tests start the driver on an empty scene in the fixture's constructor, instantiate
 * inline QML into root, change geometry or enabled state, and read the outcome back from the
 * items. Where layout has to run first, the test steps the app before it looks; where it checks
 * straight after a change, it also pins that the helper reacts without waiting for a frame.
 */
#include <QJSValue>

#include <cmath>
#include <limits>

#include "engine/scene/Find.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Stage.h"
#include "support/Driver.h"
#include "support/Matchers.h"
#include "ui/layout/LayoutElementSafePadding.h"
#include "ui/layout/LayoutElementSwitcher.h"
#include "ui/layout/ScaleToFitInsideParent.h"
#include "ui/layout/ScrollRectDragEnabler.h"
#include "ui/layout/StayAsLastChild.h"

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInfinity = std::numeric_limits<double>::infinity();

// root is null until a test assigns the item it has instantiated, and Named and Told read through
// it, so that assignment must come first. Assigning it again within a test points both helpers at
// the newer scene.
class LayoutWidgetsOnAScreen : public testing::Test {
 protected:
  LayoutWidgetsOnAScreen() { app.Start(Driver::kEmptyScene); }

  template <class T>
  T& Component(QQuickItem* item) {
    // The result is dereferenced straight away, so the item must really carry a T.
    return *Find::InChildren<T>(item);
  }
  QQuickItem* Named(const QString& path) const { return Find::AtPath(root, path); }
  // told is a JavaScript array held in a QML var property, so it arrives as a QJSValue and is
  // converted by way of QVariant into a list of strings.
  QStringList Told() const { return root->property("told").value<QJSValue>().toVariant().toStringList(); }

  Driver app;
  QQuickItem* root = nullptr;
};

TEST(SafePadding, AddsTheInsetsThatItsFlagsName) {
  using P = LayoutElementSafePadding::PaddingType;
  // A phone of 1080 x 2400 whose safe area runs from 50 to 2300 pixels above the bottom edge.
  const auto phone = SafeAreaListener::AreaOf({0, 100, 1080, 2250}, {1080, 2400});
  // The cases below dereference phone, so the test has to return here when there is no area; FAIL
  // does that, where a mere EXPECT would run on.
  if (!phone) FAIL() << "a phone's screen has anchors";
  struct Case {
    LayoutElementSafePadding::PaddingTypes padding;
    double height;
  };
  // The area starts 100 below the top edge and ends 2400 - 100 - 2250 = 50 above the bottom edge.
  // A minimum height of 40 therefore becomes 140 with the top inset, 90 with the bottom one and
  // 190 with both.
  for (const Case& c : {
           Case{P::None, 40},
           Case{P::AddTopSafeAreaVertical, 140},
           Case{P::AddBottomSafeAreaVertical, 90},
           Case{P::AddTopSafeAreaVertical | P::AddBottomSafeAreaVertical, 190},
       }) {
    EXPECT_EQ(LayoutElementSafePadding::PaddedHeight(40, c.padding, *phone), c.height) << c.padding.toInt();
  }
}

TEST_F(LayoutWidgetsOnAScreen, AHeaderInAColumnGrowsByTheNotchAndShrinksWhenSwitchedOff) {
  root = app.Instantiate(R"(import QtQuick.Layouts
    ColumnLayout {
      width: 540; height: 960; spacing: 0
      Rectangle {
        objectName: "Header"; color: "teal"
        Layout.fillWidth: true
        LayoutElementSafePadding { minHeight: 60; paddingType: LayoutElementSafePadding.AddTopSafeAreaVertical }
      }
      Rectangle { color: "ivory"; Layout.fillWidth: true; Layout.fillHeight: true }
      Rectangle {
        objectName: "Footer"; color: "teal"
        Layout.fillWidth: true
        LayoutElementSafePadding { minHeight: 40; paddingType: LayoutElementSafePadding.AddBottomSafeAreaVertical }
      }
    })");
  // The column lays out only as it is drawn.
  app.Step();
  // Polishing finishes any layout still pending, so the heights read next are final and not those
  // of the previous pass.
  root->ensurePolished();
  EXPECT_EQ(Named("Header")->height(), 60) << "no notch";
  // On a screen 960 high this leaves 44 at the top and 960 - 44 - 880 = 36 at the bottom, so the
  // header goes from 60 to 104 and the footer from 40 to 76.
  Stage::Get()->SetSafeArea({0, 44, 540, 880});
  app.Step();
  root->ensurePolished();
  EXPECT_EQ(Named("Header")->height(), 104);
  EXPECT_EQ(Named("Footer")->height(), 76);
  EXPECT_EQ(Component<LayoutElementSafePadding>(Named("Header")).MinHeight(), 104);
  app.Screenshot("layout-element-safe-padding");

  // The notch is still in place here, so a return to 60 can come only from switching the padding
  // off.
  Component<LayoutElementSafePadding>(Named("Header")).SetEnabled(false);
  app.Step();
  root->ensurePolished();
  EXPECT_EQ(Named("Header")->height(), 60);
  Stage::Get()->SetSafeArea({0, 0, 540, 960});
  app.Step();
  root->ensurePolished();
  EXPECT_EQ(Named("Footer")->height(), 40) << "the one still on follows the area";
}

class ASwitcher : public LayoutWidgetsOnAScreen {
 protected:
  // Every call builds a new scene with an empty told list and moves root to it, so Told and IsOn
  // speak of the latest switcher. Toggles made while the scene is being set up are recorded too,
  // as the handlers are part of the QML.
  LayoutElementSwitcher& Make(bool primaryOn, bool secondaryOn) {
    root = app.Instantiate(QString(R"(
      Item {
        property var told: []
        LayoutElementSafePadding { id: first; objectName: "First"; enabled: %1 }
        LayoutElementSafePadding { id: second; objectName: "Second"; enabled: %2 }
        LayoutElementSwitcher {
          primaryLayoutElement: first
          secondaryLayoutElement: second
          onOnPrimaryToggled: on => told.push("primary " + on)
          onOnSecondaryToggled: on => told.push("secondary " + on)
        }
      })")
                               .arg(primaryOn ? "true" : "false", secondaryOn ? "true" : "false"));
    return Component<LayoutElementSwitcher>(root);
  }
  // The leading colons are needed: inside the fixture the plain name Component means its member
  // template, not the engine's type.
  bool IsOn(const char* name) const { return root->findChild<::Component*>(name)->IsEnabled(); }
};

TEST_F(ASwitcher, MakesTwoAlikeDifferByThePrimaryAndLeavesTwoThatDifferAlone) {
  Make(true, true);
  EXPECT_FALSE(IsOn("Second"));
  EXPECT_EQ(Told(), QStringList{"secondary false"}) << "the primary did not change, so it is not told";

  // Both off is settled the same way as both on: the primary keeps its state and the secondary
  // takes the opposite one.
  Make(false, false);
  EXPECT_TRUE(IsOn("Second"));
  EXPECT_EQ(Told(), QStringList{"secondary true"});

  Make(false, true);
  EXPECT_TRUE(Told().isEmpty());
}

TEST_F(ASwitcher, TellsBothEventsOnEveryWriteEvenWithoutAChange) {
  auto& switcher = Make(true, false);
  // The primary is already on and the secondary already off, yet both events are expected.
  switcher.SetPrimaryToggled(true);
  EXPECT_EQ(Told(), (QStringList{"primary true", "secondary false"}));
  switcher.Toggle();
  EXPECT_FALSE(IsOn("First"));
  EXPECT_TRUE(IsOn("Second"));
  // Toggle without an argument has just turned the primary off, so this writes the same state
  // again and must add two more entries, making six.
  switcher.Toggle(false);
  EXPECT_EQ(Told(), (QStringList{"primary true", "secondary false", "primary false", "secondary true", "primary false",
                                 "secondary true"}));
  EXPECT_FALSE(switcher.IsPrimaryToggled());

  switcher.secondaryLayoutElement = nullptr;
  // The primary is off at this point, so the flip has to turn it on although there is no secondary
  // to turn off.
  switcher.Toggle();
  EXPECT_TRUE(IsOn("First")) << "a missing element is skipped";
}

TEST(FitScale, FitsTheLimitingSideWithinTheBoundsAndIsNeverNaN) {
  // This is the smallest positive float. A double holds it exactly, which matters because the
  // scales are compared without a tolerance.
  constexpr double kLeast = std::numeric_limits<float>::denorm_min();
  struct Case {
    QSizeF preferred, parent;
    double minScale, maxScale, scale;
  };
  // The scale is the smaller of parent width / preferred width and parent height / preferred
  // height, then held within the bounds. In the first case 100 / 200 = 0.5 beats 100 / 100 = 1. A
  // preferred width of 0 sets no limit, so 0 x 50 in 100 x 100 gives 100 / 50 = 2. In the last
  // case the upper bound is NaN and caps nothing, so 1000 / 200 = 5 stands.
  for (const Case& c : {
           Case{{200, 100}, {100, 100}, 0, 1000, 0.5},
           // The width's ratio of 5 would make it 500 high: the height's ratio wins.
           Case{{200, 100}, {1000, 100}, 0, 1000, 1},
           Case{{0, 50}, {100, 100}, 0, 1000, 2},
           Case{{200, 100}, {1000, 1000}, 0, 2, 2},
           Case{{200, 100}, {100, 100}, 0.8, 1000, 0.8},
           // Nothing to fit, or nothing to fit into.
           Case{{0, 0}, {100, 100}, 0, 1000, 0},
           Case{{0, 0}, {0, 0}, 0, 1000, 0},
           Case{{200, 100}, {0, 0}, 0, 1000, 0},
           Case{{0, 0}, {100, 100}, 0.25, 1000, 0.25},
           // Unknown sizes give the least positive scale.
           Case{{200, 100}, {kNaN, kNaN}, 0, 1000, kLeast},
           Case{{kNaN, kNaN}, {100, 100}, 0, 1000, 0},
           // An endless parent gives the largest.
           Case{{200, 100}, {kInfinity, kInfinity}, 0, 1000, 1000},
           // Crossed bounds hold the larger one.
           Case{{200, 100}, {100, 100}, 3, 2, 3},
           Case{{200, 100}, {1000, 1000}, 1, kNaN, 5},
       }) {
    const double s = ScaleToFitInsideParent::FitScale(c.preferred, c.parent, c.minScale, c.maxScale);
    // A NaN result would fail here as well, because NaN is unequal to everything, itself included.
    EXPECT_EQ(s, c.scale) << c.preferred.width() << "x" << c.preferred.height() << " in " << c.parent.width() << "x"
                          << c.parent.height();
  }
}

TEST_F(LayoutWidgetsOnAScreen, AFittedTitleStaysCentredWhenItsParentOrTextChanges) {
  root = app.Instantiate(R"(
    Rectangle {
      objectName: "Box"; width: 300; height: 120; color: "navy"
      Text {
        objectName: "Title"; text: "Keltrum Solitaire"; font.pixelSize: 48; color: "gold"
        ScaleToFitInsideParent { maxScale: 1 }
      }
    })");
  QQuickItem* title = Named("Title");
  // Mapping to root takes the item's scale and position into account, whereas the title's own
  // width and height stay unscaled.
  const auto shownRect = [&] { return title->mapRectToItem(root, QRectF({}, title->size())); };
  EXPECT_LT(title->scale(), 1);
  EXPECT_NEAR(shownRect().width(), 300, 0.5) << "the width is what limits it";
  EXPECT_NEAR(shownRect().center().x(), 150, 0.5);
  EXPECT_NEAR(shownRect().center().y(), 60, 0.5);
  app.Screenshot("scale-to-fit-inside-parent");

  // The text would now fit at more than its natural size, so maxScale decides, and the centre
  // moves to 2000 / 2 = 1000.
  root->setWidth(2000);
  EXPECT_EQ(title->scale(), 1) << "the bound";
  EXPECT_NEAR(shownRect().center().x(), 1000, 0.5);
  title->setProperty("text", "K");
  EXPECT_NEAR(shownRect().center().x(), 1000, 0.5) << "refitted as its size changed";

  Component<ScaleToFitInsideParent>(title).SetEnabled(false);
  // A fitter still at work would move the centre to 50.
  root->setWidth(100);
  EXPECT_NEAR(shownRect().center().x(), 1000, 0.5) << "let go";
}

TEST_F(LayoutWidgetsOnAScreen, AnEmptyItemOrParentGivesFiniteGeometry) {
  root = app.Instantiate(R"(
    Item {
      objectName: "Parent"
      Item { objectName: "Child"; ScaleToFitInsideParent { minScale: 0.5 } }
    })");
  QQuickItem* child = Named("Child");
  // Parent and child are both 0 x 0, so there is no ratio to use and the lower bound decides.
  EXPECT_EQ(child->scale(), 0.5);
  EXPECT_TRUE(std::isfinite(child->x()) && std::isfinite(child->y()));
  child->setImplicitWidth(10);
  child->setImplicitHeight(10);
  // With an unknown width only the height can be fitted: 50 / 10 = 5. The position must stay
  // finite too, although half of an unknown width is not a number.
  root->setSize({kNaN, 50});
  EXPECT_TRUE(std::isfinite(child->x()) && std::isfinite(child->y()));
  EXPECT_EQ(child->scale(), 5) << "the height alone is known";
}

TEST_F(LayoutWidgetsOnAScreen, ACanvasAtTheTopOfItsCanvasesIsOnlyFittedAtTheTopOfItsScene) {
  root = app.Instantiate(R"(
    Item {
      width: 100; height: 100
      SortingCanvas { objectName: "Canvas"; implicitWidth: 50; implicitHeight: 50; ScaleToFitInsideParent {} }
    })");
  app.Step();
  // A canvas nested in a plain item is not at the top of the scene, so its fitter switches itself
  // off and logs a warning.
  EXPECT_FALSE(Component<ScaleToFitInsideParent>(Named("Canvas")).IsEnabled());
  EXPECT_THAT(app.ConsoleLines(Console::Level::Warning), testing::Contains(HasText("ScaleToFitInsideParent")));

  QQuickItem* top = app.Instantiate(
      R"(SortingCanvas { objectName: "Top"; implicitWidth: 270; implicitHeight: 270; ScaleToFitInsideParent {} })");
  app.Step();
  EXPECT_TRUE(Component<ScaleToFitInsideParent>(top).IsEnabled());
  // The scene is 540 wide and 960 high, so the width limits the scale: 540 / 270 = 2.
  EXPECT_NEAR(top->scale(), 2, 1e-9) << "fitted into its scene";
}

TEST(DragAxes, AllowAnAffectedAxisOnlyWhileTheContentIsLarger) {
  using A = ScrollRectDragEnabler::Axes;
  struct Case {
    QSizeF content;
    A affected, current, allowed;
  };
  const QSizeF viewport(300, 200);
  // Axes are given as horizontal, then vertical. Content that exactly fills the 300 x 200 viewport
  // is not larger, so dragging is refused. In the fourth case the vertical axis is not affected
  // and stays on, although 100 is less than 200.
  for (const Case& c : {
           Case{{600, 400}, {true, true}, {false, false}, {true, true}},
           Case{{300, 200}, {true, true}, {true, true}, {false, false}},
           Case{{200, 400}, {true, true}, {true, false}, {false, true}},
           // An axis left alone keeps what it had.
           Case{{200, 100}, {true, false}, {true, true}, {false, true}},
           Case{{600, 100}, {false, true}, {false, false}, {false, false}},
       }) {
    EXPECT_EQ(ScrollRectDragEnabler::Allowed(viewport, c.content, c.affected, c.current), c.allowed)
        << c.content.width() << "x" << c.content.height();
  }
}

TEST_F(LayoutWidgetsOnAScreen, AScrollViewIsDraggedOnlyWhileItsContentOverflows) {
  root = app.Instantiate(R"(
    Flickable {
      id: view
      width: 300; height: 200
      contentWidth: list.width; contentHeight: list.height
      Column {
        id: list
        objectName: "List"
        width: 300
        ScrollRectDragEnabler { scrollRect: view }
        Repeater { model: 2; Rectangle { width: 300; height: 80; color: index % 2 ? "teal" : "gold" } }
      }
    })");
  EXPECT_FALSE(root->property("interactive").toBool()) << "160 fits in 200";
  // This moves 130 pixels upwards, which would scroll the view if it were interactive.
  app.Drag({150, 150}, {150, 20});
  EXPECT_EQ(root->property("contentY").toDouble(), 0);

  // A Flickable puts its children under its content item, so the list is looked up by object name
  // and not by path. The contentHeight binding passes the new 500 on, which exceeds the viewport's
  // 200.
  root->findChild<QQuickItem*>("List")->setHeight(500);
  EXPECT_TRUE(root->property("interactive").toBool());
  // The content is 300 wide in a view 300 wide, so the horizontal axis stays off.
  EXPECT_EQ(root->property("flickableDirection").toInt(), 2) << "vertical alone";
  app.Drag({150, 150}, {150, 20});
  EXPECT_GT(root->property("contentY").toDouble(), 0);
}

TEST_F(LayoutWidgetsOnAScreen, AnItemStaysLastAmongItsSiblingsAsOthersArrive) {
  root = app.Instantiate(R"(
    Item {
      width: 200; height: 200
      Rectangle { objectName: "Badge"; width: 60; height: 60; color: "crimson"; StayAsLastChild {} }
      Rectangle { width: 200; height: 200; color: "navy" }
    })");
  // Among siblings of equal z the last child is drawn on top. Only the badge has an object name,
  // so any other item in last place would give an empty string.
  const auto last = [&] { return root->childItems().last()->objectName(); };
  EXPECT_EQ(last(), "Badge");
  app.Instantiate(R"(Rectangle { width: 200; height: 200; color: "teal" })")->setParentItem(root);
  EXPECT_EQ(last(), "Badge");
  Named("Badge")->setWidth(80);
  EXPECT_EQ(last(), "Badge");
  app.Screenshot("stay-as-last-child");

  // The pointer is kept because the badge is about to leave root, where Named looks for it.
  QQuickItem* badge = Named("Badge");
  QQuickItem* other = app.Instantiate(R"(Item { Item {} })");
  badge->setParentItem(other);
  EXPECT_EQ(other->childItems().last(), badge) << "last in its new parent";
  // Being last straight after a move proves little, since a new child is appended anyway. A
  // further arrival shows that the badge now watches its new parent.
  app.Instantiate(R"(Item {})")->setParentItem(other);
  EXPECT_EQ(other->childItems().last(), badge);
}

}  // namespace
