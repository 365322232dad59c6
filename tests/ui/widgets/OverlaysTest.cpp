/*
 * Checks overlays that cover a scene, the blur they can play and the backdrop that gathers the
 * canvases below it. Most tests create an overlay over the "covered" scene, advance the app's time
 * and then look at taps, material values or the order of callbacks. Blur callbacks append to a
 * list or set a flag, so a test can tell whether and when each one ran.
 */
#include "engine/scene/Scenes.h"
#include "engine/scene/SortingCanvas.h"
#include "support/Driver.h"
#include "support/Matchers.h"
#include "ui/widgets/BlockingOverlay.h"
#include "ui/widgets/BlurredBlockingOverlay.h"
#include "ui/widgets/LoadingOverlayAsset.h"
#include "ui/widgets/StageBackdrop.h"

using namespace testing;
using Layer = SortingCanvas::Layer;

namespace {

/// Something to cover: a button that counts its taps.
constexpr auto kScene = R"(
Item {
    property int taps: 0
    Rectangle { anchors.fill: parent; color: "#14795a" }
    PillButton { objectName: "Below"; anchors.centerIn: parent; text: "Below the overlay"; onClicked: taps++ }
})";

// Reads the value that has reached the material, which a test can set against the amount that the
// helper reports.
double BumpOf(BlurredBlockingOverlay& overlay) {
  return overlay.Helper()->RuntimeMaterial()->property(BlurHelper::kBumpAmt).toDouble();
}

class Overlays : public Test {
 protected:
  Overlays() {
    app.DefineScene("covered", kScene);
    // The same content under a second name, so that a test can leave the first scene.
    app.DefineScene("next", kScene);
    app.Start("covered");
  }

  // Looks the scene up by name on each call, so it is of use only while "covered" is loaded.
  int Taps() const { return Scenes::Named("covered")->property("taps").toInt(); }

  Driver app;
};

TEST_F(Overlays, ThePlainOneTakesAllInputAndGoesWithItsSceneUnlessAskedToStay) {
  // Taken before the overlays are there, so that the tap later lands exactly where the button is.
  const QPointF below = SceneObject::WorldPosition(app.Shown("Below"));
  QPointer<QQuickItem> passing = BlockingOverlay::CreateBlockingOverlay(false);
  QPointer<QQuickItem> staying = BlockingOverlay::CreateBlockingOverlay(true);
  app.Advance(0.5);
  app.Screenshot("loading-overlay");
  app.Tap(below);
  EXPECT_EQ(Taps(), 0);
  EXPECT_TRUE(app.Shown("Loading Spinner"));

  app.Await(Scenes::Load("next"));
  app.Step();
  EXPECT_FALSE(passing);
  ASSERT_TRUE(staying);
  SceneObject::Destroy(staying);
  app.Step();
  // Searching by name finds neither, so destroying the one that stayed leaves nothing behind from
  // the other.
  EXPECT_FALSE(app.Shown("Loading Overlay"));
}

TEST_F(Overlays, ALoadingOverlaysHandleDestroysItOnceHoweverOftenItIsDisposedOf) {
  QQuickItem* holder = app.Instantiate(R"(
Item {
    property LoadingOverlayAsset asset: LoadingOverlayAsset { loadingTemplate: LoadingOverlayView {} }
})");
  const auto* overlays = holder->property("asset").value<LoadingOverlayAsset*>();
  auto first = overlays->Create();
  const auto second = overlays->Create();
  const QPointer<QQuickItem> shown = first.Overlay();
  app.Step();
  EXPECT_TRUE(shown && shown->isVisible());

  first.Dispose();
  first.Dispose();
  // The handle lets go of its overlay at once, while the item itself is only checked as gone after
  // a frame.
  EXPECT_FALSE(first.Overlay());
  app.Step();
  EXPECT_FALSE(shown);
  // Both handles come from the same asset, and disposing of one must leave the other's overlay on
  // screen.
  EXPECT_TRUE(second.Overlay());
  EXPECT_TRUE(app.Shown("Loading Overlay"));
}

TEST_F(Overlays, ABlurOnAnInactiveOverlayEndsBeforeItReturns) {
  BlurredBlockingOverlay* overlay = BlockingOverlay::CreateBlurOverlay(false);
  SceneObject::SetActive(overlay->Item(), false);
  bool isDone = false;
  // From 0.2 to 1.0 over three seconds. An inactive overlay can't play that, so it jumps to the
  // end and calls back before returning.
  overlay->Blur(0.2, 1.0, 3, QEasingCurve::Linear, Owner::App(), [&] { isDone = true; });
  EXPECT_TRUE(isDone);
  EXPECT_EQ(overlay->Helper()->DistortionAmount(), 1.0);
}

TEST_F(Overlays, ASecondBlurStopsTheFirstWithoutItsEndAndEachOverlayBlursOnItsOwn) {
  BlurredBlockingOverlay* overlay = BlockingOverlay::CreateBlurOverlay(false);
  BlurredBlockingOverlay* other = BlockingOverlay::CreateBlurOverlay(false);
  // If they shared a material, a blur on one would show on the other; `other` is checked to be
  // still at 0 further down.
  EXPECT_NE(overlay->Helper()->RuntimeMaterial(), other->Helper()->RuntimeMaterial());
  QStringList ends;
  overlay->Blur(0, 1, 2, QEasingCurve::Linear, Owner::App(), [&] { ends << "first"; });
  app.Advance(1);
  EXPECT_NEAR(overlay->Helper()->DistortionAmount(), 0.5, 0.05);
  EXPECT_NEAR(BumpOf(*overlay), 0.5, 0.05);

  overlay->Blur(0.25, 1, QEasingCurve::Linear, Owner::App(), [&] { ends << "second"; });
  app.Advance(1.2);
  // 2.2 seconds have passed since the first blur began, longer than its two, so it would have been
  // heard if it were still running.
  EXPECT_THAT(ends, ElementsAre("second"));
  EXPECT_DOUBLE_EQ(BumpOf(*overlay), 0.25);
  EXPECT_DOUBLE_EQ(BumpOf(*other), 0);
  overlay->SetShowLoadingIndicator(false);
  app.Advance(0.5);
  EXPECT_FALSE(overlay->ShowLoadingIndicator());
  SceneObject::Destroy(other->Item());
  overlay->Blur(0.3, 1, 0.5, QEasingCurve::OutQuad);
  app.Advance(0.6);
  app.Screenshot("blur-overlay");
}

TEST_F(Overlays, ANegativeDurationIsNoneAndWritesTheMaterialAtOnce) {
  BlurredBlockingOverlay* overlay = BlockingOverlay::CreateBlurOverlay(false);
  bool isDone = false;
  overlay->Blur(0.8, -2, QEasingCurve::Linear, Owner::App(), [&] { isDone = true; });
  EXPECT_DOUBLE_EQ(BumpOf(*overlay), 0.8);
  // The value is written within the call, but on an active overlay the callback still waits for
  // the next frame.
  EXPECT_FALSE(isDone);
  app.Step();
  EXPECT_TRUE(isDone);
}

TEST_F(Overlays, TheEndOfABlurIsSkippedOnceItsCallerIsGone) {
  BlurredBlockingOverlay* overlay = BlockingOverlay::CreateBlurOverlay(false);
  QStringList ends;
  {
    // Lives only for this block and is gone while the blur still has 0.2 seconds to run, so its
    // callback must not be called.
    const QObject caller;
    overlay->Blur(0.5, 0.2, QEasingCurve::Linear, &caller, [&] { ends << "left"; });
  }
  app.Advance(0.5);
  EXPECT_DOUBLE_EQ(BumpOf(*overlay), 0.5) << "the blur itself goes on";

  // On an inactive overlay a blur ends within its call, so the two below need no time to show
  // whose callback is let through.
  SceneObject::SetActive(overlay->Item(), false);
  const QObject ended;
  // The object still exists but has been declared ended, which must count the same as being
  // destroyed.
  Owner::End(&ended);
  overlay->Blur(0, 0.2, QEasingCurve::Linear, &ended, [&] { ends << "ended"; });
  overlay->Blur(0.1, 0.2, QEasingCurve::Linear, Owner::App(), [&] { ends << "here"; });
  EXPECT_THAT(ends, ElementsAre("here"));
}

TEST_F(Overlays, TheBackdropFollowsTheLayersBelowItAndThePlaceOfItsCanvasAsTheyChange) {
  QQuickItem* holder = app.Instantiate(R"(
Item {
    anchors.fill: parent
    property SortingCanvas below: below
    property SortingCanvas canvas: canvas
    property StageBackdrop backdrop: backdrop
    SortingCanvas {
        id: below
        anchors.fill: parent
        sortingLayer: SortingCanvas.UI
        Rectangle { anchors.fill: parent; color: "gold" }
    }
    SortingCanvas {
        id: canvas
        width: parent.width
        height: parent.height
        sortingLayer: SortingCanvas.Overlay
        StageBackdrop { id: backdrop; anchors.fill: parent }
    }
})");
  auto* below = holder->property("below").value<SortingCanvas*>();
  auto* canvas = holder->property("canvas").value<SortingCanvas*>();
  const auto* backdrop = holder->property("backdrop").value<StageBackdrop*>();
  QQuickItem* scene = Scenes::Named("covered");
  // Asks again on every use, so each check sees the list as it is after the change just before it.
  const auto layers = [&] { return backdrop->Layers(); };
  ASSERT_THAT(layers(), Contains(below->Content()));
  // The list runs from back to front: the scene comes before the canvas that lies over it.
  EXPECT_LT(layers().indexOf(scene), layers().indexOf(below->Content()));
  // The backdrop's own canvas is left out, or it would take itself in.
  EXPECT_THAT(layers(), Not(Contains(canvas->Content())));

  // Each change counts at once, without waiting for a frame.
  below->setVisible(false);
  EXPECT_THAT(layers(), Not(Contains(below->Content())));
  below->setVisible(true);
  // Moving the canvas to the Alert layer takes it out of the list though it is still visible;
  // going back to UI returns it.
  below->SetSortingLayer(Layer::Alert);
  EXPECT_THAT(layers(), Not(Contains(below->Content())));
  below->SetSortingLayer(Layer::UI);
  EXPECT_THAT(layers(), Contains(below->Content()));
  const auto* added = qobject_cast<SortingCanvas*>(app.Instantiate("SortingCanvas { width: 10; height: 10; Item {} }"));
  ASSERT_TRUE(added);
  // A canvas made later counts as well, without the backdrop being told of it.
  EXPECT_THAT(layers(), Contains(added->Content()));

  EXPECT_EQ(backdrop->StageOrigin(), QPointF());
  canvas->setX(30);
  app.Step();
  // The origin is given in the backdrop's coordinates, so moving the canvas 30 to the right puts
  // it at -30.
  EXPECT_EQ(backdrop->StageOrigin(), QPointF(-30, 0));
}

}  // namespace
