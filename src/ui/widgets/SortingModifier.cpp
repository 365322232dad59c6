/*
 * Reads a layer and an order from the source and writes them to the target canvas, the target
 * renderer or both. OnCreate keeps the target's first order, and OnStart runs ApplyAtStart, which
 * applies twice. Every completed application emits sortingOrderChanged, which modifiers further
 * down may listen to and answer by applying again. ModifiedLayer and SourceOrder follow
 * sourceModifier links by recursion, each with its own chain, and Follow throws when a chain meets
 * itself.
 */
#include "ui/widgets/SortingModifier.h"

#include "engine/core/Console.h"
#include "engine/tasks/Wait.h"
#include "ui/extensions/CanvasExtensions.h"
#include "ui/widgets/SortingLayers.h"

namespace {

SortingCanvas& SortingCanvasOf(SortingCanvas* canvas) {
  return *CanvasExtensions::GetSortingCanvasAncestor(canvas, Find::Inactive::Include);
}

}  // namespace

void SortingModifier::ApplySortingChanges() {
  if (!copySortingLayerFromSource && !modifySortingOrder) return;
  // Without a source, SourceOrder reads the target's own order, so the target goes back to its
  // first order before the offset is added. A renderer that began at 5 with an offset of 2 gets 7
  // each time; without this step the second application would give 9.
  if (targetCanvas) targetCanvas->SetSortingOrder(_cachedInitialSortingOrder);
  if (targetRenderer) targetRenderer->SetSortingOrder(_cachedInitialSortingOrder);
  // Layer and order are both worked out before the layer is written, so a missing source or a loop
  // throws with the target's layer unchanged.
  const SortingCanvas::Layer layer = GetModifiedSortingLayerId();
  const int order = GetSourceAbsoluteSortingOrder() + sortingOrderModifier;
  if (!targetCanvas && !targetRenderer) return;
  if (targetCanvas) {
    targetCanvas->SetOverrideSorting(true);
    targetCanvas->SetSortingLayer(layer);
    targetCanvas->SetSortingOrder(order);
  }
  if (targetRenderer) {
    targetRenderer->SetSortingLayer(layer);
    targetRenderer->SetSortingOrder(order);
  }
  // A listener that applies emits in turn, so a change travels down the hierarchy. Listeners
  // connect only to modifiers on objects above their own, so it does not come back up.
  emit sortingOrderChanged(this);
}

void SortingModifier::OverrideSourceCanvas(SortingCanvas* newSourceCanvas, bool copySortingLayer, int relativeOrder,
                                           bool applyImmediately) {
  if (!newSourceCanvas) throw ArgumentNullError("newSourceCanvas");
  // Lookups ask the canvas first, so a renderer or modifier left in place would be hidden behind
  // the new canvas.
  if (sourceRenderer || sourceModifier) {
    throw InvalidOperationError("Cannot set source canvas when source renderer or modifier is set");
  }
  sourceCanvas = newSourceCanvas;
  baseOnSource = true;
  modifySortingOrder = true;
  // A renderer as the target has nothing to override.
  copySortingLayerFromSource = copySortingLayer || (targetCanvas && !targetCanvas->OverridesSorting());
  sortingOrderModifier = relativeOrder;
  if (applyImmediately) ApplySortingChanges();
}

void SortingModifier::OverrideSourceCanvas(SortingCanvas* newSourceCanvas, bool applyImmediately) {
  OverrideSourceCanvas(newSourceCanvas, targetCanvas && !targetCanvas->OverridesSorting(), sortingOrderModifier,
                       applyImmediately);
}

bool SortingModifier::IsValidLayer(SortingCanvas::Layer& layerId) const {
  // Written even when the name is unknown, and then it holds Default; the return value tells the
  // two cases apart.
  layerId = SortingLayers::Id(layerName);
  return SortingLayers::IsValid(layerName, "SortingModifier", Item());
}

bool SortingModifier::HasValidSetup() const {
  if (!targetCanvas && !targetRenderer) return false;
  if (!baseOnSource) return true;
  // The checks take the sources in the same order as the lookups, so the one judged here is the
  // one that will be read. A target that is its own source fails.
  if (sourceCanvas) return sourceCanvas != targetCanvas;
  if (sourceRenderer) return sourceRenderer != targetRenderer;
  return sourceModifier && sourceModifier != this;
}

SortingCanvas::Layer SortingModifier::GetModifiedSortingLayerId() const {
  return ModifiedLayer({this});
}

int SortingModifier::GetSourceAbsoluteSortingOrder() const {
  return SourceOrder({this});
}

void SortingModifier::OnCreate() {
  if (targetCanvas) _cachedInitialSortingOrder = SortingCanvasOf(targetCanvas).SortingOrder();
  // With both targets set, the renderer's order replaces the canvas's and serves as the first
  // order of both.
  if (targetRenderer) _cachedInitialSortingOrder = targetRenderer->SortingOrder();
}

void SortingModifier::OnEnable() {
  if (!reapplyIfAncestorSortingChanges) return;
  for (QQuickItem* above = SceneObject::ParentOf(Item()); above; above = SceneObject::ParentOf(above)) {
    for (SortingModifier* ancestor : Find::AllOn<SortingModifier>({above})) {
      // ApplySortingChanges can throw, and Qt does not support exceptions that leave a slot, so
      // the call runs inside Guarded.
      _ancestorListeners << connect(ancestor, &SortingModifier::sortingOrderChanged, this,
                                    [this] { Console::Guarded([this] { ApplySortingChanges(); }); });
    }
  }
}

void SortingModifier::OnStart() {
  StartRoutine(ApplyAtStart());
}

void SortingModifier::OnDisable() {
  // The list is emptied along with the connections, so switching on again starts from none and a
  // change above is not answered twice.
  for (const auto& listener : std::exchange(_ancestorListeners, {})) disconnect(listener);
}

SortingCanvas::Layer SortingModifier::ModifiedLayer(Chain chain) const {
  if (baseOnSource) {
    if (sourceCanvas) return SortingCanvasOf(sourceCanvas).SortingLayer();
    if (sourceRenderer) return sourceRenderer->SortingLayer();
    if (sourceModifier) return Follow(*sourceModifier, chain).ModifiedLayer(chain);
    throw InvalidOperationError("No source canvas, renderer, or modifier set");
  }
  SortingCanvas::Layer layer{};
  // IsValidLayer has already logged an unknown name; the target then keeps the layer it has.
  if (IsValidLayer(layer)) return layer;
  if (targetCanvas) return SortingCanvasOf(targetCanvas).SortingLayer();
  if (targetRenderer) return targetRenderer->SortingLayer();
  return SortingCanvas::Layer::Default;
}

int SortingModifier::SourceOrder(Chain chain) const {
  if (!modifySortingOrder) {
    if (targetCanvas) return targetCanvas->SortingOrder();
    if (targetRenderer) return targetRenderer->SortingOrder();
    throw InvalidOperationError("No target canvas or renderer set");
  }
  // A source that is set counts here even with baseOnSource off, whereas ModifiedLayer looks at
  // sources only when it is on.
  if (sourceCanvas) return SortingCanvasOf(sourceCanvas).SortingOrder();
  if (sourceRenderer) return sourceRenderer->SortingOrder();
  // The other modifier's offset is left out. If this one adds 5 and its source modifier adds 10 to
  // a canvas at 100, this target gets 105 and not 115, provided both modify the order.
  if (sourceModifier) return Follow(*sourceModifier, chain).SourceOrder(chain);
  if (baseOnSource) {
    LogError("No source canvas, renderer, or modifier set on " + Name());
    return 0;
  }
  if (targetCanvas) return SortingCanvasOf(targetCanvas).SortingOrder();
  if (targetRenderer) return targetRenderer->SortingOrder();
  return _cachedInitialSortingOrder;
}

const SortingModifier& SortingModifier::Follow(const SortingModifier& next, Chain& chain) const {
  // The walks pass the chain by value from call to call; only this method changes it in place, for
  // the caller that is about to go one step further.
  if (chain.contains(&next)) {
    QStringList names;
    for (const SortingModifier* modifier : chain) names << modifier->Name();
    throw InvalidOperationError("Source modifiers form a loop: " + (names << next.Name()).join(" -> "));
  }
  chain << &next;
  return next;  // NOLINT(bugprone-return-const-ref-from-parameter): the modifiers of a chain outlive its walk.
}

Routine SortingModifier::ApplyAtStart() {
  if (!targetCanvas && !targetRenderer) {
    LogError("No target is set");
    co_return;
  }
  // This only reports. The routine goes on unless the next check finds the target canvas to be its
  // own source.
  if (!HasValidSetup()) LogError("SortingModifier has invalid setup " + Name());
  if (sourceCanvas && sourceCanvas == targetCanvas) {
    LogError("Source and target canvas are the same " + Name());
    co_return;
  }
  if (SortingCanvas::Layer layer{}; !baseOnSource && !IsValidLayer(layer)) {
    LogError("SortingModifier on " + Name() + " has invalid layer name '" + layerName +
             "'; maybe you need to create it for this project?");
  }
  ApplySortingChanges();
  co_await Wait::EndOfFrame();
  // Picks up a source whose sorting changed later in the same frame, for instance through a
  // modifier that started after this one. The offset is not added twice, as each application
  // begins from the first order.
  ApplySortingChanges();
}

void SortingModifier::LogError(const QString& error) const {
  Console::Error("SortingModifier: " + error, Item());
}

#include "moc_SortingModifier.cpp"
