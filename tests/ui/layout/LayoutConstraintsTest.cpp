/*
 * Checks the layout components, both their static arithmetic and their effect on live QML items:
 * insets relative to a parent, the visible part of a scrolled proxy, content fitting, safe areas,
 * tablet scale, a toggled window and a field's outline. The arithmetic tests work on plain numbers
 * without an app. The others take their Driver from LayoutOnAScreen, instantiate a small tree,
 * change a size, a switch or the focus, and read the items back. Some of them write a size
 * directly, to see whether the component takes it back.
 */
#include <QJSValue>

#include <cmath>
#include <limits>

#include "engine/scene/Find.h"
#include "engine/scene/Stage.h"
#include "framework/FrameworkHooks.h"
#include "support/Driver.h"
#include "support/Matchers.h"
#include "ui/extensions/MathExtensions.h"
#include "ui/layout/InputFieldOutline.h"
#include "ui/layout/MaintainRelativeSizeToParentConstraint.h"
#include "ui/layout/MatchVisibleSizeInScrollView.h"
#include "ui/layout/SafeAreaInverted.h"
#include "ui/layout/ScrollViewContentFitter.h"
#include "ui/layout/TabletScaler.h"
#include "ui/layout/WindowDisplay.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Stands for a length that is not known. It equals nothing, itself included, so the expectations
// below are finite numbers and also show that it does not leak into a result.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

class LayoutOnAScreen : public testing::Test {
 protected:
  LayoutOnAScreen() { app.Start(Driver::kEmptyScene); }

  template <class T>
  T& Component(QQuickItem* root) {
    // The tree under root has to hold a T, as the result is dereferenced at once.
    return *Find::InChildren<T>(root);
  }

  QQuickItem* Named(QQuickItem* root, const QString& path) { return Find::AtPath(root, path); }

  /// The item's far corner from its near one, as its parent sees them.
  static QPointF Diagonal(const QQuickItem* item) {
    const QQuickItem* parent = item->parentItem();
    // Mapping both corners takes in scale, which width and height leave out, and the difference
    // drops the position. A 100 by 100 item scaled by (0.5, 0.75) gives (50, 75).
    return item->mapToItem(parent, {item->width(), item->height()}) - item->mapToItem(parent, {0, 0});
  }

  /// A list that QML filled.
  static QVariantList ListOf(const QQuickItem* item, const char* property) {
    return item->property(property).value<QJSValue>().toVariant().toList();
  }

  Driver app;
};

TEST(RelativeInsets, KeepTheirShareOfTheParentAndNeverGoBelowNothing) {
  struct Case {
    double whole, before, after, start, size;
  };
  // Insets are shares of the whole: 500 with 0.1 and 0.2 starts at 50 and leaves 500 - 50 - 100 =
  // 350. In the row that does not fit, 280 and 200 exceed 400, so the span shrinks to nothing at
  // 400 - 200 = 200.
  for (const Case& c : {
           Case{500, 0.1, 0.2, 50, 350},
           Case{300, 0.1, 0.2, 30, 210},
           Case{400, 0, 0, 0, 400},
           // Too much to fit: nothing, against the far inset.
           Case{400, 0.7, 0.5, 200, 0},
           Case{0, 0.1, 0.2, 0, 0},
           // An unknown inset leaves nothing, against the inset that is known.
           Case{400, kNaN, 0.2, 320, 0},
           Case{kNaN, 0.1, 0.2, 0, 0},
       }) {
    const auto span = MaintainRelativeSizeToParentConstraint::Inset(c.whole, c.before, c.after);
    EXPECT_DOUBLE_EQ(span.start, c.start) << c.whole << " " << c.before << " " << c.after;
    EXPECT_DOUBLE_EQ(span.size, c.size) << c.whole << " " << c.before << " " << c.after;
  }
}

TEST_F(LayoutOnAScreen, ARelativeInsetFollowsItsParentUntilSwitchedOff) {
  QQuickItem* parent = app.Instantiate(R"(
    Item {
      width: 500
      height: 300
      Item {
        objectName: "Inner"
        MaintainRelativeSizeToParentConstraint {
          relativeLeft: 0.1; relativeRight: 0.2; relativeTop: 0.1; relativeBottom: 0.2
        }
      }
    })");
  QQuickItem* inner = Named(parent, "Inner");
  EXPECT_EQ(QRectF(inner->position(), inner->size()), QRectF(50, 30, 350, 210));

  parent->setSize({1000, 100});
  EXPECT_EQ(QRectF(inner->position(), inner->size()), QRectF(100, 10, 700, 70));
  inner->setWidth(5);
  EXPECT_EQ(inner->width(), 700) << "its own size is the constraint's";

  Component<MaintainRelativeSizeToParentConstraint>(inner).SetEnabled(false);
  parent->setSize({200, 200});
  inner->setWidth(5);
  // Height and position stay as the constraint last set them; switching off restores nothing.
  EXPECT_EQ(QRectF(inner->position(), inner->size()), QRectF(100, 10, 5, 70)) << "let go";
}

TEST(ViewClip, MovesTheCornerInAndCutsOnlyAtTheFarEdges) {
  const QRectF view(0, 0, 100, 200);
  struct Case {
    QRectF rect, clipped;
  };
  // The far cut is measured before the corner moves. {80, 190, 50, 50} ends 30 and 40 past the far
  // edges, which leaves 20 by 10. {-50, 0, 200, 10} ends at 150, 50 too far, which leaves 150;
  // with the corner at 0 the result still reaches past the view.
  for (const Case& c : {
           Case{{10, 20, 30, 40}, {10, 20, 30, 40}},
           Case{{80, 190, 50, 50}, {80, 190, 20, 10}},
           // Sticking out before the view: the corner moves in, the size stays whole.
           Case{{-50, -10, 100, 50}, {0, 0, 100, 50}},
           // Wider than the view on both sides: the far cut is measured from the corner outside.
           Case{{-50, 0, 200, 10}, {0, 0, 150, 10}},
       }) {
    EXPECT_EQ(RectExtensions::ClipTo(c.rect, view), c.clipped) << c.rect.x() << "," << c.rect.y();
  }
}

TEST(VisibleMatch, AddsToTheVisibleLengthWithinItsBoundsAndTellsTheShareSeen) {
  using M = MatchVisibleSizeInScrollView;
  // The order is: least size, addition, bound. The bound is optional, and nullopt leaves the
  // length open.
  EXPECT_EQ(M::MatchedSize(100, 0, 10, std::nullopt), 110);
  EXPECT_EQ(M::MatchedSize(5, 40, 10, std::nullopt), 50) << "the least size comes before the addition";
  EXPECT_EQ(M::MatchedSize(100, 0, 500, 120.0), 120) << "the bound holds whatever is added";
  EXPECT_EQ(M::MatchedSize(kNaN, 30, 0, std::nullopt), 30);
  EXPECT_EQ(M::Proportion(100, 100), 1);
  EXPECT_EQ(M::Proportion(100, 200), 0.5);
  EXPECT_EQ(M::Proportion(300, 200), 1);
  EXPECT_EQ(M::Proportion(10, 0), 0) << "an empty proxy shows nothing";
  EXPECT_EQ(M::Proportion(10, kNaN), 0);
  EXPECT_EQ(M::Proportion(kNaN, 100), 0);
}

class AMatchInAScrollView : public LayoutOnAScreen {
 protected:
  // Has to run before root, bar or Shares are used. The proxy starts 100 into a view 300 wide, so
  // a proxyWidth above 200 sticks out; settings adds further property lines to the component.
  MatchVisibleSizeInScrollView& Make(const QString& proxyWidth, const QString& settings) {
    root = app.Instantiate(QString(R"(
      Item {
        width: 540; height: 960
        property var shares: []
        Flickable {
          id: view
          objectName: "View"
          width: 300; height: 200
          contentWidth: 1000; contentHeight: 200
          Rectangle { id: proxy; objectName: "Proxy"; x: 100; width: %1; height: 100; color: "teal" }
          onContentXChanged: match.OnScrollRectScroll(Qt.point(contentX, contentY))
        }
        Item {
          objectName: "Bar"
          y: 300; height: 20
          MatchVisibleSizeInScrollView {
            id: match
            scrollRectContainingProxy: view
            proxyElement: proxy
            matchHorizontal: true
            %2
            onHorizontalProportionChanged: share => shares.push(share)
          }
        }
      })")
                               .arg(proxyWidth, settings));
    bar = Named(root, "Bar");
    return Component<MatchVisibleSizeInScrollView>(bar);
  }

  QList<double> Shares() const {
    // Every share told so far, oldest first, so last() is the current one.
    QList<double> shares;
    for (const QVariant& share : ListOf(root, "shares")) shares << share.toDouble();
    return shares;
  }

  QQuickItem* root = nullptr;
  QQuickItem* bar = nullptr;
};

TEST_F(AMatchInAScrollView, FollowsThePartOfTheProxyThatTheViewShows) {
  Make("150", "");
  EXPECT_EQ(bar->width(), 150);
  EXPECT_EQ(Shares().last(), 1) << "wholly inside";

  auto* view = Named(root, "View");
  // The proxy now spans -50 to 100 in the view.
  view->setProperty("contentX", 150);
  EXPECT_EQ(bar->width(), 150) << "half of it before the view keeps its size, as the views clip";
  // The proxy now spans 200 to 350 and the view ends at 300.
  view->setProperty("contentX", -100);
  EXPECT_EQ(bar->width(), 100) << "cut at the view's far edge";
  EXPECT_NEAR(Shares().last(), 100.0 / 150, 1e-9);
}

TEST_F(AMatchInAScrollView, ATwiceAsWideProxyShowsHalfAndBoundsHold) {
  Make("400", "additionalWidth: 40; limitMaxWidth: true; maxWidth: 300; minWidth: 10");
  EXPECT_EQ(Shares().last(), 0.5);
  EXPECT_EQ(bar->width(), 240) << "200 seen, 40 added";
  // All 400 of the proxy would fit now, but resizing the view alone changes nothing. The pass
  // asked for below gets 400 + 40 = 440 and is held at 300.
  Named(root, "View")->setWidth(540);
  EXPECT_EQ(bar->width(), 240) << "only its own size and the scroll ask for a pass";
  Component<MatchVisibleSizeInScrollView>(bar).OnScrollRectScroll({});
  EXPECT_EQ(bar->width(), 300) << "the bound, whatever is added";
}

TEST_F(AMatchInAScrollView, SwitchingItDrivesTheProxysActivityAndAnEmptyProxyShowsNothing) {
  auto& match = Make("0", "");
  auto* proxy = root->findChild<QQuickItem*>("Proxy");
  EXPECT_EQ(Shares().last(), 0);
  // A share of an empty proxy must not become 0 / 0 and spread into the width.
  EXPECT_TRUE(std::isfinite(bar->width()));
  match.SetEnabled(false);
  EXPECT_FALSE(proxy->isVisible());
  match.SetEnabled(true);
  EXPECT_TRUE(proxy->isVisible());
}

TEST_F(LayoutOnAScreen, ContentFitsItsPreferredOrLeastSize) {
  QQuickItem* root = app.Instantiate(R"(
    import QtQuick.Layouts
    Item {
      Item {
        objectName: "Content"
        Layout.minimumWidth: 64
        implicitWidth: 100
        implicitHeight: first.height + second.height
        Rectangle { id: first; objectName: "First"; width: 100; height: 40 }
        Rectangle { id: second; y: first.height; width: 80; height: 40 }
        ScrollViewContentFitter { horizontalConstraint: ScrollViewContentFitter.Min }
      }
    })");
  QQuickItem* content = Named(root, "Content");
  // Min takes the minimum width of 64 over the implicit 100; the height has no constraint set and
  // takes the implicit 40 + 40.
  EXPECT_EQ(content->size(), QSizeF(64, 80));
  Named(root, "Content/First")->setHeight(100);
  EXPECT_EQ(content->height(), 140) << "it grows with what it holds";
  content->setHeight(10);
  EXPECT_EQ(content->height(), 140);
}

TEST(SafeAreas, ComeFromTheTopLeftAndAreToldFromTheBottomLeft) {
  // The area comes with y counted from the top. From the bottom it starts at 960 - 200 - 700 = 60
  // and ends at 760, which gives anchorMax; the 200 above it are unsafe.
  const auto area = SafeAreaListener::AreaOf({0, 200, 540, 700}, {540, 960});
  if (!area) FAIL() << "a screen has anchors";
  EXPECT_EQ(area->safe, QRectF(0, 60, 540, 700));
  EXPECT_DOUBLE_EQ(area->anchorMax.y(), 760.0 / 960);
  EXPECT_EQ(SafeAreaInverted::UnsafeTopHeight(*area), 200);
  EXPECT_FALSE(SafeAreaListener::AreaOf({0, 0, 0, 0}, {540, 0})) << "no screen, no anchors";
  EXPECT_FALSE(SafeAreaListener::AreaOf({0, 0, 0, 0}, {kNaN, 960}));
}

TEST(SafeAreas, TheCutoutCoversTheNotchWithinItsLeastAndGreatestHeights) {
  struct Case {
    double notch, least, most, covered;
  };
  // The notch is held between least and most, and then to the screen: 2000 on a height of 960
  // covers 960.
  for (const Case& c : {
           Case{0, 16, 128, 16},
           Case{50, 16, 128, 50},
           Case{200, 16, 128, 128},
           Case{200, 2000, 4000, 960},
       }) {
    const auto area = SafeAreaListener::AreaOf({0, c.notch, 540, 960 - c.notch}, {540, 960});
    if (!area) FAIL() << "a screen has anchors, notch " << c.notch;
    const double bottom = SafeAreaInverted::CutoutBottomAnchor(*area, c.least, c.most);
    // The anchor is a share counted from the bottom: a notch of 50 puts it at 910 / 960, and
    // turning it round gives 50 again.
    EXPECT_NEAR((1 - bottom) * 960, c.covered, 1e-9) << c.notch;
  }
}

TEST_F(LayoutOnAScreen, AnInvertedSafeAreaFollowsTheNotch) {
  QQuickItem* root = app.Instantiate(R"(
    Item {
      width: 540; height: 960
      Rectangle {
        objectName: "Cover"; color: "navy"
        SafeAreaInverted { logging: true }
      }
      Rectangle {
        objectName: "Header"; width: 540; height: 60; color: "gold"
        SafeAreaInverted { mode: SafeAreaInverted.AddUnsafeHeight; additionalHeight: 4 }
      }
      Rectangle {
        objectName: "Strip"; width: 540; height: 60; color: "gold"
        SafeAreaInverted { mode: SafeAreaInverted.MatchUnsafeHeightTop }
      }
    })");
  QQuickItem* cover = Named(root, "Cover");
  EXPECT_EQ(QRectF(cover->position(), cover->size()), QRectF(0, 0, 540, 16)) << "no notch still covers the least";
  EXPECT_EQ(Named(root, "Header")->height(), 64);
  EXPECT_EQ(Named(root, "Strip")->height(), 0);

  // A notch of 200 and an inset of 20 from the left: the cover is held at 128 high and follows the
  // safe width.
  Stage::Get()->SetSafeArea({20, 200, 520, 760});
  EXPECT_EQ(QRectF(cover->position(), cover->size()), QRectF(20, 0, 520, 128));
  // 60 + 200 + 4. Starting from the current 64 would give 268, and each change of area would add
  // up.
  EXPECT_EQ(Named(root, "Header")->height(), 264) << "its first height, the notch and the addition";
  EXPECT_EQ(Named(root, "Strip")->height(), 200);
  EXPECT_THAT(app.ConsoleLines(Console::Level::Log),
              testing::Contains(HasText(
                  "New inverted safe area applied to Cover: x=20, y=0, w=520, h=760 on full extents w=540, h=960")));
}

TEST_F(LayoutOnAScreen, ABottomCutoutIsRefusedWithoutStoppingTheFrame) {
  app.Instantiate(R"(Item { SafeAreaInverted { mode: SafeAreaInverted.BottomCutout } })");
  app.Step();
  EXPECT_THAT(app.TakeUncaught(), ElementsAre(HasText("bottom cutout is not implemented")));
}

TEST_F(LayoutOnAScreen, TabletsGetTheirOwnScaleEachTimeItIsSwitchedOn) {
  QQuickItem* root = app.Instantiate(R"(
    Rectangle {
      width: 100; height: 100; color: "orange"
      TabletScaler { normalScale: Qt.vector3d(1, 1, 1); tabletScale: Qt.vector3d(0.5, 0.75, 1) }
    })");
  auto& scaler = Component<TabletScaler>(root);
  EXPECT_EQ(Diagonal(root), QPointF(100, 100));
  FrameworkHooks::Get().isTablet = [] { return true; };
  EXPECT_EQ(Diagonal(root), QPointF(100, 100)) << "only when switched on";
  scaler.SetEnabled(false);
  scaler.SetEnabled(true);
  EXPECT_EQ(Diagonal(root), QPointF(50, 75));
}

TEST_F(LayoutOnAScreen, AWindowToggledTwicePlaysItsSoundOnceOnOpening) {
  QQuickItem* root = app.Instantiate(R"(
    Item {
      SoundEffectsPlayer {}
      Item { id: window; objectName: "Settings"; visible: false }
      WindowDisplay { objectName: "Toggle"; window: window; openSound: "qrc:/sounds/uiButton1.wav"
                      soundEffectsChannel: SoundEffectsChannel {} }
    })");
  auto& display = Component<WindowDisplay>(root);
  // Settings starts hidden, so the first call opens it with the sound and the second closes it
  // silently.
  display.ToggleWindow();
  EXPECT_TRUE(Named(root, "Settings")->isVisible());
  display.ToggleWindow();
  EXPECT_FALSE(Named(root, "Settings")->isVisible());
  EXPECT_EQ(app.Speaker().heard, QStringList{"uiButton1"});
  EXPECT_THAT(app.ConsoleLines(Console::Level::Log),
              testing::IsSupersetOf({HasText("OnToggleWindowPressed(Settings) set to True"),
                                     HasText("OnToggleWindowPressed(Settings) set to False")}));

  // Without a window the toggle reports an error and carries on.
  display.window = nullptr;
  display.ToggleWindow();
  EXPECT_THAT(app.ConsoleLines(Console::Level::Error), ElementsAre(HasText("WindowDisplay: window is not set")));
}

TEST_F(LayoutOnAScreen, AFieldKeepsItsOutlineWhileSelectedOrHoldingText) {
  QQuickItem* root = app.Instantiate(R"(
    Column {
      y: 100
      spacing: 20
      Item {
        width: 300; height: 60
        Rectangle { id: ring; objectName: "Outline"; anchors.fill: parent; anchors.margins: -4; radius: 12; color: "transparent"
                    border { width: 4; color: "gold" } }
        InputField { objectName: "Name"; anchors.fill: parent; placeholder: "Your name" }
        InputFieldOutline { outline: ring }
      }
      Item { objectName: "Other"; width: 300; height: 60; TextInput { anchors.fill: parent } }
    })");
  app.Step();
  auto* field = root->findChild<QQuickItem*>("Name");
  const QPointF fieldCentre = field->mapToItem(Stage::Get(), field->boundingRect().center());
  auto* outline = root->findChild<QQuickItem*>("Outline");
  // Other is a plain Item; the TextInput inside it is what can take the focus from the field.
  auto* other = root->findChild<QQuickItem*>("Other")->childItems().first();
  ASSERT_TRUE(outline);
  EXPECT_FALSE(outline->isVisible());
  app.Tap(fieldCentre);
  EXPECT_TRUE(outline->isVisible());
  app.Screenshot("input-field-outline");
  // Taking the focus away is how the field is left; what it holds then decides about the outline.
  other->forceActiveFocus();
  EXPECT_FALSE(outline->isVisible()) << "left empty";
  app.Tap(fieldCentre);
  app.Type("Ada");
  other->forceActiveFocus();
  EXPECT_TRUE(outline->isVisible()) << "left with text";

  // An outline with no field beside it logs an error instead of failing.
  app.Instantiate(R"(Item { InputFieldOutline {} })");
  app.Step();
  EXPECT_THAT(app.ConsoleLines(Console::Level::Error),
              ElementsAre(HasText("InputFieldOutline: There is no input field in this game object!")));
}

}  // namespace
