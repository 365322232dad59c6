/*
 * Checks how three kinds of component, SortingModifier and the older RelativeSortingOrder and
 * SortingLayerFixer, hand a sorting layer and order from a source to a target. Most tests put
 * extra QML beside the shared canvases, let a few frames pass so that the components start and
 * apply themselves, and then read the targets' layer and order. After that they change a source or
 * a setting and apply again by a direct call. Wrong setups are checked in two ways: those found at
 * start through the console's error lines, those found in a direct call mostly through the
 * exception it throws.
 */
#include "support/Driver.h"
#include "support/Matchers.h"
#include "ui/widgets/RelativeSortingOrder.h"
#include "ui/widgets/SortingLayerFixer.h"
#include "ui/widgets/SortingModifier.h"

namespace {

using Layer = SortingCanvas::Layer;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

/// A popup canvas at Overlay 10 with a badge canvas and a sparkle renderer inside it, and a coin canvas beside it.
constexpr auto kScreen = R"(
  Item {
    SortingCanvas {
      id: popup
      objectName: "Popup"
      sortingLayer: SortingCanvas.Overlay
      sortingOrder: 10
      SortingCanvas { id: inner; objectName: "Inner"; overrideSorting: false }
      SortingCanvas { id: badge; objectName: "Badge"; sortingLayer: SortingCanvas.Overlay; sortingOrder: 12 }
      SortingRenderer { id: sparkle; objectName: "Sparkle"; sortingLayer: SortingCanvas.Overlay; sortingOrder: 1 }
    }
    SortingCanvas { id: coin; objectName: "Coin"; sortingLayer: SortingCanvas.UI; sortingOrder: 3 }
    %1
  })";

class Sorting : public testing::Test {
 protected:
  Sorting() { app.Start(Driver::kEmptyScene); }

  /// `parts` lie beside the canvases and may name them by id.
  QQuickItem* Make(const QString& parts) {
    // The parts take the placeholder's place inside the same QML document, which is what lets them
    // use ids such as popup and coin.
    root = app.Instantiate(QString(kScreen).arg(parts));
    return root;
  }
  // Serves renderers too, such as Trail and Glow, because a SortingRenderer is also a
  // SortingCanvas. A name that belongs to something else gives null.
  SortingCanvas* Canvas(const QString& name) const { return qobject_cast<SortingCanvas*>(Find::Named(name)); }
  template <class T>
  T* On(const QString& name) const {
    return Find::On<T>(Find::Named(name));
  }
  QStringList Errors() const { return app.ConsoleLines(Console::Level::Error); }

  Driver app;
  QQuickItem* root = nullptr;
};

TEST_F(Sorting, AModifierDrawsItsTargetAtTheSourcesOrderPlusItsOffsetHoweverOftenItApplies) {
  // The popup lends Overlay and 10, and the offset of 5 makes 15 for canvas and renderer alike.
  // The flight's own 7 must not enter the sum.
  Make(R"(
    Item {
      objectName: "Flight"
      SortingModifier {
        baseOnSource: true; modifySortingOrder: true; sourceCanvas: popup; targetCanvas: flight
        targetRenderer: trail; sortingOrderModifier: 5
      }
      SortingCanvas { id: flight; objectName: "FlightCanvas"; overrideSorting: false; sortingOrder: 7 }
      SortingRenderer { id: trail; objectName: "Trail" }
    })");
  SortingCanvas* flight = Canvas("FlightCanvas");
  EXPECT_EQ(flight->SortingOrder(), 7) << "nothing before its start";
  app.Step(2);
  // The canvas began with overrideSorting off and would follow the canvas above it; the modifier
  // has to turn it on for the new order to count.
  EXPECT_TRUE(flight->OverridesSorting());
  EXPECT_EQ(flight->SortingLayer(), Layer::Overlay);
  EXPECT_EQ(flight->SortingOrder(), 15);
  EXPECT_EQ(Canvas("Trail")->SortingOrder(), 15);
  EXPECT_EQ(Canvas("Trail")->SortingLayer(), Layer::Overlay);

  auto* modifier = On<SortingModifier>("Flight");
  // Applied once more, the order must be worked out from the source again, 10 + 5, and not from
  // the 15 already there, which would give 20.
  modifier->ApplySortingChanges();
  EXPECT_EQ(flight->SortingOrder(), 15);
  // Inner has overrideSorting off and lies in the popup, so it lends the popup's 10 and the result
  // is again 15.
  modifier->sourceCanvas = Canvas("Inner");
  modifier->ApplySortingChanges();
  EXPECT_EQ(flight->SortingOrder(), 15) << "a canvas that does not sort itself lends the order of the one above it";
  EXPECT_THAT(Errors(), IsEmpty());
}

TEST_F(Sorting, AChainOfModifiersLendsItsFirstSourceAndALoopIsAnErrorNotARecursion) {
  // The first modifier makes 1 + 100 = 101 from the sparkle. The second names the first as its
  // source but reaches through it to the sparkle, giving 1 + 1 = 2; adding to the first one's
  // result would give 102.
  Make(R"(
    Item {
      objectName: "First"
      SortingModifier {
        id: first; baseOnSource: true; modifySortingOrder: true; sourceRenderer: sparkle; targetCanvas: a
        sortingOrderModifier: 100
      }
      SortingCanvas { id: a; objectName: "A" }
    }
    Item {
      objectName: "Second"
      SortingModifier {
        baseOnSource: true; modifySortingOrder: true; sourceModifier: first; targetCanvas: b; sortingOrderModifier: 1
      }
      SortingCanvas { id: b; objectName: "B" }
    })");
  app.Step(2);
  EXPECT_EQ(Canvas("A")->SortingOrder(), 101);
  EXPECT_EQ(Canvas("B")->SortingOrder(), 2) << "the renderer's 1 and its own 1, not the first modifier's offset";
  EXPECT_EQ(Canvas("B")->SortingLayer(), Layer::Overlay);

  auto* first = On<SortingModifier>("First");
  auto* second = On<SortingModifier>("Second");
  // Cleared first, so that the modifier set next is the first one's sole source and closes the
  // loop.
  first->sourceRenderer = nullptr;
  first->sourceModifier = second;
  // The message spells out the path from the modifier that was asked, by the names of the items
  // they sit on, back to where it began.
  EXPECT_THAT([&] { second->ApplySortingChanges(); }, Fails<InvalidOperationError>("Second -> First -> Second"));
  // The shortest loop, a modifier that is its own source, has to be caught as well.
  second->sourceModifier = second;
  EXPECT_THAT([&] { second->ApplySortingChanges(); }, Fails<InvalidOperationError>("loop"));
}

TEST_F(Sorting, WithoutItsOrderOnlyTheLayerFollowsAndTheOrderStaysTheTargetsOwnPlusTheOffset) {
  // With modifySortingOrder left out, the coin's order of 3 plays no part: the result is the
  // target's own 20 + 4 = 24, not 3 + 4 = 7. Applying twice must not give 28 either, so the first
  // order has to be remembered.
  Make(R"(
    Item {
      objectName: "Flight"
      SortingModifier {
        baseOnSource: true; copySortingLayerFromSource: true; sourceCanvas: coin; targetCanvas: flight
        sortingOrderModifier: 4
      }
      SortingCanvas { id: flight; objectName: "FlightCanvas"; sortingOrder: 20 }
    })");
  app.Step(2);
  EXPECT_EQ(Canvas("FlightCanvas")->SortingLayer(), Layer::UI);
  EXPECT_EQ(Canvas("FlightCanvas")->SortingOrder(), 24) << "applied twice at its start, from its first order each time";
}

TEST_F(Sorting, ALayerNameThatIsNoLayerIsNamedAndTheTargetKeepsItsOwnLayer) {
  // Without a source the layer comes from layerName. An unknown name is reported and costs the
  // target neither its layer, Alert, nor its order, 6.
  Make(R"(
    Item {
      objectName: "Flight"
      SortingModifier { layerName: "Sparkles"; modifySortingOrder: true; targetCanvas: flight }
      SortingCanvas { id: flight; objectName: "FlightCanvas"; sortingLayer: SortingCanvas.Alert; sortingOrder: 6 }
    })");
  app.Step(2);
  EXPECT_EQ(Canvas("FlightCanvas")->SortingLayer(), Layer::Alert);
  EXPECT_EQ(Canvas("FlightCanvas")->SortingOrder(), 6);
  EXPECT_THAT(Errors(), testing::Contains(HasText("invalid layer name 'Sparkles'")));
  EXPECT_THAT(Errors(), testing::Contains(HasText("Sparkles does not exist in this project!")));

  auto* modifier = On<SortingModifier>("Flight");
  // A later valid name works on the same modifier, so the failed start does not leave it unusable.
  modifier->layerName = "System";
  modifier->ApplySortingChanges();
  EXPECT_EQ(Canvas("FlightCanvas")->SortingLayer(), Layer::System);
}

TEST_F(Sorting, ANewSourceCanvasReplacesOnlyACanvasAndAppliesWhenAsked) {
  // baseOnSource is not set here; the override alone has to make the modifier follow the canvas it
  // is given. No frame passes in this test, so the changes come from the calls themselves.
  Make(R"(
    Item {
      objectName: "Crystal"
      SortingModifier { targetRenderer: glow }
      SortingRenderer { id: glow; objectName: "Glow"; sortingOrder: 3 }
    })");
  auto* modifier = On<SortingModifier>("Crystal");
  modifier->OverrideSourceCanvas(Canvas("Coin"), /*copySortingLayer=*/true, -1, /*applyImmediately=*/true);
  EXPECT_EQ(Canvas("Glow")->SortingLayer(), Layer::UI);
  // The coin's 3 - 1. The glow's own order is 3 too, so it is the next override, with 12 - 1 = 11,
  // that shows the order comes from the source.
  EXPECT_EQ(Canvas("Glow")->SortingOrder(), 2);
  // This shorter overload takes no offset and no choice of layer: the -1 stays, and the layer
  // still follows the new source.
  modifier->OverrideSourceCanvas(Canvas("Badge"), /*applyImmediately=*/true);
  EXPECT_EQ(Canvas("Glow")->SortingLayer(), Layer::Overlay);
  EXPECT_EQ(Canvas("Glow")->SortingOrder(), 11) << "with the offset kept";

  EXPECT_THAT([&] { modifier->OverrideSourceCanvas(nullptr, true); }, Fails<ArgumentNullError>("newSourceCanvas"));
  // From here on the modifier has a source renderer, and a canvas may not silently take its place.
  modifier->sourceRenderer = qobject_cast<SortingRenderer*>(Canvas("Sparkle"));
  EXPECT_THAT([&] { modifier->OverrideSourceCanvas(Canvas("Coin"), true); },
              Fails<InvalidOperationError>("Cannot set source canvas when source renderer or modifier is set"));
  // The refused calls leave both the source and the drawn order as the last good call set them.
  EXPECT_EQ(modifier->sourceCanvas, Canvas("Badge"));
  EXPECT_EQ(Canvas("Glow")->SortingOrder(), 11);
}

TEST_F(Sorting, AModifierAboveMakesTheListeningOnesBelowApplyAgain) {
  // A chain of three, each one above the last: the panel takes the coin's 3, the row 3 + 1 = 4 and
  // the cell 4 + 1 = 5. Row and cell ask to be applied again when a modifier above them changes.
  Make(R"(
    SortingCanvas {
      id: panel; objectName: "Panel"
      SortingModifier { baseOnSource: true; modifySortingOrder: true; sourceCanvas: coin; targetCanvas: panel }
      Item {
        objectName: "Row"
        SortingModifier {
          baseOnSource: true; modifySortingOrder: true; sourceCanvas: panel; targetCanvas: row
          reapplyIfAncestorSortingChanges: true; sortingOrderModifier: 1
        }
        SortingCanvas { id: row; objectName: "RowCanvas" }
        Item {
          objectName: "Cell"
          SortingModifier {
            baseOnSource: true; modifySortingOrder: true; sourceCanvas: row; targetCanvas: cell
            reapplyIfAncestorSortingChanges: true; sortingOrderModifier: 1
          }
          SortingCanvas { id: cell; objectName: "CellCanvas" }
        }
      }
    })");
  app.Step(2);
  EXPECT_EQ(Canvas("CellCanvas")->SortingOrder(), 5);
  QStringList heard;
  // Connected after the start, so the signals of the first applications are not heard. The name is
  // captured by value because the loop variable changes with each pass.
  for (const char* name : {"Panel", "Row", "Cell"}) {
    QObject::connect(On<SortingModifier>(name), &SortingModifier::sortingOrderChanged,
                     [&heard, name] { heard << name; });
  }
  Canvas("Coin")->SetSortingOrder(30);
  // One call on the panel has to carry the coin's new 30 all the way down, to 31 and 32.
  On<SortingModifier>("Panel")->ApplySortingChanges();
  EXPECT_EQ(Canvas("RowCanvas")->SortingOrder(), 31);
  EXPECT_EQ(Canvas("CellCanvas")->SortingOrder(), 32);
  EXPECT_THAT(heard, UnorderedElementsAre("Panel", "Row", "Cell", "Cell")) << "the cell hears the row and the panel";

  heard.clear();
  // A row that is switched off neither applies nor passes the change on. The cell still hears the
  // panel directly, hence once instead of twice.
  On<SortingModifier>("Row")->SetEnabled(false);
  On<SortingModifier>("Panel")->ApplySortingChanges();
  EXPECT_THAT(heard, UnorderedElementsAre("Panel", "Cell"));
}

TEST_F(Sorting, AModifierWithoutATargetOrWithItsTargetAsSourceSaysSoAtItsStartAndChangesNothing) {
  // Lost has nothing to draw on. Self would add 9 to its own order at each application if it were
  // allowed to run.
  Make(R"(
    Item { objectName: "Lost"; SortingModifier { modifySortingOrder: true } }
    Item {
      objectName: "Self"
      SortingModifier { baseOnSource: true; modifySortingOrder: true; sourceCanvas: own; targetCanvas: own; sortingOrderModifier: 9 }
      SortingCanvas { id: own; objectName: "Own"; sortingOrder: 1 }
    })");
  app.Step(2);
  EXPECT_EQ(Canvas("Own")->SortingOrder(), 1);
  // The list is exact, so each complaint comes once although several frames have passed: the first
  // is about Lost, the other two name Self.
  EXPECT_THAT(Errors(), ElementsAre(HasText("SortingModifier: No target is set"),
                                    HasText("SortingModifier has invalid setup Self"),
                                    HasText("Source and target canvas are the same Self")));
}

TEST_F(Sorting, TheOlderRelativeOrderTakesTheOutermostLayerAndTheSourcesOwnOrder) {
  // The older component splits its source in two: the layer comes from the popup around the inner
  // canvas, the order from the inner canvas itself, 0 - 2 = -2. A SortingModifier would have
  // started from the popup's 10.
  Make(R"(
    Item {
      objectName: "Old"
      RelativeSortingOrder { sourceCanvas: inner; targetCanvas: tip; relativeOrder: -2 }
      SortingCanvas { id: tip; objectName: "Tip"; sortingOrder: 50 }
    })");
  app.Step(2);
  EXPECT_EQ(Canvas("Tip")->SortingLayer(), Layer::Overlay);
  EXPECT_EQ(Canvas("Tip")->SortingOrder(), -2) << "the inner canvas's own order, 0, not its popup's";
  EXPECT_THAT(Errors(), ElementsAre(HasText("RelativeSortingOrder is obsolete; use SortingModifier instead - Old")));

  auto* old = On<RelativeSortingOrder>("Old");
  // The badge sorts itself at 12, so the kept offset of -2 gives 10.
  old->SetSourceCanvas(Canvas("Badge"), true);
  EXPECT_EQ(Canvas("Tip")->SortingOrder(), 10);
  // Unlike SortingModifier, which throws for a null source, this one writes an error to the
  // console.
  old->SetSourceCanvas(nullptr, true);
  EXPECT_THAT(Errors().last(), HasText("Source canvas was set to null or is dead; cannot apply"));
}

TEST_F(Sorting, TheOldestFixerFollowsItsChainOfParentsOnceAndThenSwitchesOff) {
  // Top adds up its whole chain: 40 from the base canvas, 2 from the middle fixer and its own 3
  // make 45. Middle passes its 2 on without using it, as modifySortingOrder is not set there. Bare
  // sits on an item that is neither a canvas nor a renderer.
  Make(R"(
    SortingCanvas {
      objectName: "Base"; sortingLayer: SortingCanvas.Alert; sortingOrder: 40
      SortingLayerFixer { id: base; layerName: "Alert" }
      SortingCanvas {
        objectName: "Middle"
        SortingLayerFixer { id: middle; baseOnParent: true; parentFixer: base; sortingOrderRelative: 2 }
        SortingRenderer {
          objectName: "Top"
          SortingLayerFixer { baseOnParent: true; parentFixer: middle; modifySortingOrder: true; sortingOrderRelative: 3 }
        }
      }
    }
    Item { objectName: "Bare"; SortingLayerFixer { layerName: "UI" } })");
  app.Step(3);
  EXPECT_EQ(Canvas("Top")->SortingLayer(), Layer::Alert);
  EXPECT_EQ(Canvas("Top")->SortingOrder(), 45);
  EXPECT_EQ(Canvas("Middle")->SortingLayer(), Layer::Alert);
  EXPECT_EQ(Canvas("Middle")->SortingOrder(), 0) << "its order is left alone";
  EXPECT_FALSE(On<SortingLayerFixer>("Top")->IsEnabled());
  EXPECT_THAT(Errors(), testing::Contains(HasText("attach to a GO with a Renderer or Canvas")));
  // One for each of the fixers on Base, Middle, Top and Bare.
  EXPECT_EQ(Errors().filter("obsolete").size(), 4);

  auto* base = On<SortingLayerFixer>("Base");
  // The type of the second argument picks the overload: a bool asks the fixers further down to
  // apply again, a number sets a new order. Top follows here even though it has switched itself
  // off.
  base->Override("UI", /*childrenReapplyFixes=*/true);
  EXPECT_EQ(Canvas("Top")->SortingLayer(), Layer::UI);
  base->Override("Overlay", /*newSortingOrder=*/7);
  EXPECT_EQ(Canvas("Base")->SortingOrder(), 7);
  EXPECT_EQ(Canvas("Base")->SortingLayer(), Layer::Overlay);

  On<SortingLayerFixer>("Middle")->baseOnParent = true;
  base->baseOnParent = true;
  // Closes the ring: Top leads to Middle, Middle to Base and Base back to Top. The direct call has
  // to fail rather than go round for ever, and it does so on a fixer that is switched off.
  base->parentFixer = On<SortingLayerFixer>("Top");
  EXPECT_THAT([&] { On<SortingLayerFixer>("Top")->ApplyLayerFix(); }, Fails<InvalidOperationError>("loop"));
}

}  // namespace
