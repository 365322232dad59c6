/*
 * Checks what a cover spares beneath it, on two levels. A component that asks to rest stops
 * updating, and its tweens hold, while an opaque upright cover drawn later hides its whole box; an
 * animator's loop holds likewise. A cover marked opaque also keeps whole canvas layers behind it
 * out of the picture, which is judged from screenshots. The cases run frames after changing a
 * cover before they look, except where a picture alone must show the change.
 */
#include "engine/Probe.h"
#include "engine/motion/Animator.h"
#include "engine/motion/Tweens.h"
#include "engine/scene/Cover.h"
#include "engine/scene/SortingCanvas.h"
#include "engine/scene/Stage.h"
#include "support/Driver.h"
#include "support/Matchers.h"

namespace {

/// Moves its object to the right, a pixel a frame in its update and through a tween, and notes what covers tell it.
class Drifter : public Component {
  Q_OBJECT

 public:
  // Resting is opt-in: a component that does not call this, such as Probe, keeps getting updates
  // under a cover.
  Drifter() { RestWhileCovered(); }

  static void Register() { qmlRegisterType<Drifter>("Drifters", 1, 0, "Drifter"); }

  int updates = 0;
  double tweened = 0;
  QStringList told;

 protected:
  void OnStart() override {
    // 100 units in 100/60 s, linear, is one unit per frame at 60 frames a second, so distance can
    // be read as frames played.
    Tweens::Value(this, 0.0, 100.0, 100.0 / 60, [this](double x) { tweened = x; }).Ease(QEasingCurve::Linear);
  }
  void OnUpdate() override { ++updates; }
  void OnCovered(bool isCovered) override { told << (isCovered ? "covered" : "uncovered"); }
};

/// A drifter on a box at (100, 100) of 200 x 200, and over it, in later siblings, a cover as the case sets it up.
QString Scene(const QString& cover, const QString& drifterBox = "") {
  // The arguments go in by number, not by place: cover fills %1 in the Rectangle, drifterBox fills
  // %2 further up.
  return QString(R"(import QtQuick
    import Drifters
    Item {
      width: 540; height: 960
      Item {
        objectName: "Beneath"; x: 100; y: 100; width: 200; height: 200
        %2
        Drifter {}
      }
      Rectangle {
        objectName: "Cover"; color: "black"
        %1
        Cover {}
      }
    })")
      .arg(cover, drifterBox);
}

struct HideCase {
  const char* name;
  QString cover;
  bool hides;
  QString drifterBox = "";
};

class Hiding : public testing::TestWithParam<HideCase> {
 protected:
  Hiding() { Drifter::Register(); }

  Driver app;
};

TEST_P(Hiding, RestsWhatLiesWhollyUnderAnOpaqueUprightCoverDrawnAfterIt) {
  QQuickItem* root = app.Instantiate(Scene(GetParam().cover, GetParam().drifterBox));
  const auto* drifter = Find::InChildren<Drifter>(root);
  app.Step(3);
  // Three frames let the cover take effect first; the count taken here must then stand still for
  // ten frames if the drifter rests.
  const int updates = drifter->updates;
  app.Step(10);
  EXPECT_EQ(drifter->IsCovered(), GetParam().hides);
  EXPECT_EQ(drifter->updates == updates, GetParam().hides);
}

// Turned is big enough to hide the box even at 10 degrees: along the cover's axes the box reaches
// about 116 from their shared centre, within the cover's 150. It still does not count, because
// only upright covers do. The last two cases differ by clip alone: the child spans 50 to 450
// across the scene, so without clipping it sticks out of the cover's 100 to 300.
INSTANTIATE_TEST_SUITE_P(
    Cover, Hiding,
    testing::Values(HideCase{"OverAll", "anchors.fill: parent", true},
                    HideCase{"JustOverIt", "x: 100; y: 100; width: 200; height: 200", true},
                    HideCase{"OverPartOfIt", "x: 150; y: 100; width: 200; height: 200", false},
                    HideCase{"SeeThrough", "anchors.fill: parent; opacity: 0.7", false},
                    HideCase{"Hidden", "anchors.fill: parent; visible: false", false},
                    HideCase{"DrawnBeforeIt", "anchors.fill: parent; z: -1", false},
                    HideCase{"Turned", "x: 50; y: 50; width: 300; height: 300; rotation: 10", false},
                    HideCase{"WithCornersThatLeaveItsCornersOut", "x: 100; y: 100; width: 200; height: 200; radius: 20",
                             false},
                    HideCase{"OverAChildThatClipsToItsBox", "x: 100; y: 100; width: 200; height: 200", true,
                             "clip: true; Item { x: -50; width: 400; height: 10 }"},
                    HideCase{"NotOverAChildThatDrawsBeyondIt", "x: 100; y: 100; width: 200; height: 200", false,
                             "Item { x: -50; width: 400; height: 10 }"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Cover, WhatRestsGoesOnFromWhereItHeldAndWhatDoesNotAskMovesOnUnderIt) {
  Drifter::Register();
  Probe::Register();
  Driver app;
  QQuickItem* root = app.Instantiate(R"(import QtQuick
    import Drifters
    import Probes
    Item {
      width: 540; height: 960
      Item { x: 100; y: 100; width: 200; height: 200; Drifter {} Probe {} }
      Rectangle { objectName: "Cover"; anchors.fill: parent; color: "black"; visible: false; Cover {} }
    })");
  const auto* drifter = Find::InChildren<Drifter>(root);
  QQuickItem* cover = Find::AtPath(root, "Cover");
  app.Step(10);
  const double tweened = drifter->tweened;
  EXPECT_GT(tweened, 0);

  cover->setVisible(true);
  Probe::Take();
  app.Step(20);
  EXPECT_EQ(drifter->tweened, tweened) << "its tween holds";
  EXPECT_THAT(drifter->told, testing::ElementsAre("covered"));
  EXPECT_THAT(Probe::Take().toStdString(), testing::HasSubstr(".update"));

  cover->setVisible(false);
  app.Step(10);
  EXPECT_THAT(drifter->told, testing::ElementsAre("covered", "uncovered"));
  // Twenty covered frames have passed, so a tween that kept to its original schedule would stand
  // near tweened + 30 here. The slack of 1.5 allows for a frame at the change.
  EXPECT_NEAR(drifter->tweened, tweened + 10, 1.5) << "on from where it held, not from where it would be by now";
}

// A loop only draws, but a state that ends may be waited for, and parameters still steer the animator.
TEST(Cover, AnAnimatorsLoopHoldsBeneathItWhileAStateThatEndsPlaysOnAndTransitionsAreTaken) {
  Driver app;
  QQuickItem* root = app.Instantiate(R"(import QtQuick
    import Keltrum
    Item {
      width: 540; height: 960
      Item {
        id: glow; objectName: "Glow"; width: 200; height: 200
        Animator {
          id: animator; objectName: "Animator"
          AnimatorState {
            name: "Breathing"; loop: true
            NumberAnimation { target: glow; property: "opacity"; from: 1; to: 0.2; duration: 1000 }
          }
          AnimatorState {
            name: "Fading"
            NumberAnimation { target: glow; property: "x"; from: 0; to: 100; duration: 500 }
          }
          AnimatorState { name: "Gone" }
          AnimatorTransition { from: "Breathing"; to: "Fading"; when: ({ Fades: 1 }) }
          AnimatorTransition { from: "Fading"; to: "Gone"; afterClip: true }
        }
      }
      Rectangle { objectName: "Cover"; anchors.fill: parent; color: "black"; visible: false; Cover {} }
    })");
  QQuickItem* glow = Find::AtPath(root, "Glow");
  auto* animator = Find::On<Animator>(glow);
  QQuickItem* cover = Find::AtPath(root, "Cover");
  app.Advance(0.3);
  const double breath = glow->opacity();
  EXPECT_LT(breath, 1);

  cover->setVisible(true);
  // Opacity is compared with its value before this frame, so the loop may not move even in the
  // frame that first meets the cover.
  app.Step();
  app.Advance(0.3);
  EXPECT_EQ(glow->opacity(), breath) << "the loop holds";

  animator->SetInteger("Fades", 1);
  // One second is enough for leaving the held loop, the 500 ms of Fading and the move to Gone that
  // waits for its end.
  app.Advance(1);
  EXPECT_EQ(animator->StateName(), "Gone") << "the state that ends played to its end beneath the cover";
  EXPECT_EQ(glow->x(), 100);
}

/// A red layer over the whole stage and, in a layer in front of it, a cover that paints nothing, so that a picture
/// shows whether the red one was drawn. Each layer is a canvas, whose content the stage holds, as a scene's are.
class LeavingOut : public testing::Test {
 protected:
  static constexpr QRgb kRed = 0xffff0000;

  void SetUp() override {
    beneath = CanvasIn(app.Instantiate(R"(import QtQuick
      import Keltrum
      Item {
        width: 540; height: 960
        SortingCanvas { anchors.fill: parent; sortingLayer: SortingCanvas.UI; Rectangle { anchors.fill: parent; color: "red" } }
      })"));
  }

  /// The content of the canvas that `root` holds, which the stage holds in turn.
  static QQuickItem* CanvasIn(const QQuickItem* root) { return root->findChild<SortingCanvas*>()->Content(); }

  // Builds a second scene with its own canvas: box fills %1, cover %2 and layer %3. The caller
  // gets the root and can delete it to take the cover away.
  QQuickItem* CoverLayer(const QString& box, const QString& cover, const QString& layer = "Overlay") {
    QQuickItem* root = app.Instantiate(QString(R"(import QtQuick
      import Keltrum
      Item {
        width: 540; height: 960
        SortingCanvas {
          anchors.fill: parent; sortingLayer: SortingCanvas.%3
          Item { objectName: "Cover"; %1; %2 }
        }
      })")
                                           .arg(box, cover, layer));
    return root;
  }

  // The centre pixel is enough because the red fills the stage and the cover item paints nothing:
  // anything but red there means that the layer was left out.
  bool IsBeneathDrawn() {
    const QImage picture = app.Screenshot();
    return picture.pixel(picture.width() / 2, picture.height() / 2) == kRed;
  }

  Driver app;
  QQuickItem* beneath = nullptr;
};

TEST_F(LeavingOut, AnOpaqueCoverLeavesOutTheLayersItHidesWholeAndOnlyThose) {
  struct Case {
    const char* name;
    QString box;
    QString cover;
    bool isDrawn;
    QString layer = "Overlay";
  };
  // In the third case 60 of the 960 rows stay uncovered, so the layer is drawn whole, even at the
  // sampled centre. The last one puts the cover in Default, behind the red UI layer, where it
  // hides nothing.
  const Case cases[] = {
      {"opaque over all", "anchors.fill: parent", "Cover { opaque: true }", false},
      {"one that shows the scene through it", "anchors.fill: parent", "Cover {}", true},
      {"opaque over part of it", "width: 540; height: 900", "Cover { opaque: true }", true},
      {"opaque but drawn before it", "anchors.fill: parent", "Cover { opaque: true }", true, "Default"},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.name);
    QQuickItem* layer = CoverLayer(each.box, each.cover, each.layer);
    app.Step();
    EXPECT_EQ(IsBeneathDrawn(), each.isDrawn);
    delete layer;
    app.Step();
    EXPECT_TRUE(IsBeneathDrawn()) << "once the cover is gone";
  }
}

TEST_F(LeavingOut, WhatWasLeftOutIsInTheVeryPictureInWhichItsCoverMovesOffOrItLeavesTheStage) {
  const QQuickItem* root = CoverLayer("width: 540; height: 960", "Cover { opaque: true }");
  const QQuickItem* layer = CanvasIn(root);
  auto* cover = root->findChild<QQuickItem*>("Cover");
  ASSERT_TRUE(cover);
  app.Step();
  ASSERT_FALSE(IsBeneathDrawn());

  // No frame of the app runs between each change and its picture.
  cover->setX(1);
  // Shifted by 1, the cover leaves a one-pixel strip free at the left edge, which is enough for
  // the whole layer to be drawn again.
  EXPECT_TRUE(IsBeneathDrawn());
  cover->setX(0);
  ASSERT_FALSE(IsBeneathDrawn());
  cover->setVisible(false);
  EXPECT_TRUE(IsBeneathDrawn());
  cover->setVisible(true);
  ASSERT_FALSE(IsBeneathDrawn());

  // Held by another item, the red layer is no longer one of the stage's, so no pass over the stage meets it.
  auto* holder = new QQuickItem(beneath->parentItem());
  holder->setSize(Stage::kSize);
  // Puts the holder in front of the cover's layer, so that the cover has no claim on what the
  // holder shows.
  holder->setZ(layer->z() + 1);
  beneath->setParentItem(holder);
  EXPECT_TRUE(IsBeneathDrawn());
}

}  // namespace

#include "CoverTest.moc"
