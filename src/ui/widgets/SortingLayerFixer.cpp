/*
 * Works out a layer name and an order and writes them to the item, which is itself the canvas or
 * the renderer. Both overrides and the first update end in ApplyLayerFix, the one place that sets
 * the layer. With baseOnParent the values come from a walk along the parentFixer links. Follow
 * records each fixer on that walk, so a loop throws instead of running without end.
 */
#include "ui/widgets/SortingLayerFixer.h"

#include "engine/core/Console.h"
#include "engine/scene/Find.h"
#include "ui/widgets/SortingLayers.h"

void SortingLayerFixer::Override(const QString& overrideLayerName, bool childrenReapplyFixes) {
  // While this is on, ApplyLayerFix may replace the name given here with the parent's.
  baseOnParent = false;
  layerName = overrideLayerName;
  ApplyLayerFix();
  if (!childrenReapplyFixes) return;
  // Fixers switch themselves off once applied, so they have to be called directly to take up the
  // new layer. Inactive objects are included, as they may be shown later.
  for (SortingLayerFixer* fixer : Find::AllInChildren<SortingLayerFixer>(Item(), Find::Inactive::Include)) {
    fixer->ApplyLayerFix();
  }
}

void SortingLayerFixer::Override(const QString& overrideLayerName, int newSortingOrder) {
  baseOnParent = false;
  layerName = overrideLayerName;
  modifySortingOrder = true;
  sortingOrderRelative = 0;
  // The order must be in place before ApplyLayerFix runs. With no parent to follow, FixedOrder
  // reads the item's own order, so a 40 set here is read and written back as 40.
  if (SortingRenderer* renderer = OwnRenderer()) renderer->SetSortingOrder(newSortingOrder);
  if (SortingCanvas* canvas = OwnCanvas()) canvas->SetSortingOrder(newSortingOrder);
  ApplyLayerFix();
}

void SortingLayerFixer::ApplyLayerFix() {
  if (!Item()) return;
  // Once, whatever the outcome: a fault in the setup is reported once and not in every frame.
  SetEnabled(false);
  if (baseOnParent && !parentFixer) return LogError("baseOnParent is true but no parent is set");
  if (baseOnParent && useParentSortingLayer) layerName = ParentLayerName();
  if (!SortingLayers::IsValid(layerName, "SortingLayerFixer")) return;

  SortingRenderer* renderer = OwnRenderer();
  SortingCanvas* canvas = OwnCanvas();
  if (!renderer && !canvas) return LogError("attach to a GO with a Renderer or Canvas");
  const SortingCanvas::Layer layer = SortingLayers::Id(layerName);
  const int order = FixedOrder({this});
  // At most one of the two is set, because OwnCanvas gives nothing for an item that is a renderer.
  for (SortingCanvas* own : {static_cast<SortingCanvas*>(renderer), canvas}) {
    if (!own) continue;
    own->SetSortingLayer(layer);
    if (modifySortingOrder) own->SetSortingOrder(order);
  }
}

void SortingLayerFixer::OnEnable() {
  LogError("SortingLayerFixer is obsolete; use SortingModifier instead - " + Name());
}

void SortingLayerFixer::OnUpdate() {
  ApplyLayerFix();
}

SortingRenderer* SortingLayerFixer::OwnRenderer() const {
  return qobject_cast<SortingRenderer*>(Item());
}

SortingCanvas* SortingLayerFixer::OwnCanvas() const {
  auto* canvas = qobject_cast<SortingCanvas*>(Item());
  return OwnRenderer() ? nullptr : canvas;
}

QString SortingLayerFixer::OwnLayerName() const {
  const SortingCanvas* own = OwnRenderer() ? OwnRenderer() : OwnCanvas();
  return SortingLayers::Name(own ? own->SortingLayer() : SortingCanvas::Layer::Default);
}

int SortingLayerFixer::OwnOrder() const {
  const SortingCanvas* own = OwnRenderer() ? OwnRenderer() : OwnCanvas();
  return own ? own->SortingOrder() : 0;
}

QString SortingLayerFixer::ParentLayerName() const {
  // The item's own layer stands when no fixer further up sits on a canvas or renderer.
  QString name = OwnLayerName();
  Chain chain{this};
  // Each fixer further up replaces the name, so the farthest one reached wins, and the walk ends
  // at the first that is not based on a parent. If the parent is on layer A and follows a
  // grandparent on layer B, the result is B.
  for (const SortingLayerFixer* fixer = Follow(parentFixer, chain); fixer; fixer = Follow(fixer->parentFixer, chain)) {
    if (fixer->OwnRenderer() || fixer->OwnCanvas()) name = fixer->OwnLayerName();
    if (!fixer->baseOnParent) break;
  }
  return name;
}

int SortingLayerFixer::FixedOrder(Chain chain) const {
  // The fixer at the top gives its item's order, and those below add their relative orders. With 2
  // here, 3 on the parent and 10 as the grandparent's order, the result is 2 + 3 + 10 = 15; the
  // grandparent's own relative order does not count.
  if (!baseOnParent || !parentFixer) return OwnOrder();
  return sortingOrderRelative + Follow(parentFixer, chain)->FixedOrder(chain);
}

const SortingLayerFixer* SortingLayerFixer::Follow(const SortingLayerFixer* next, Chain& chain) const {
  // A null next is the normal end of a walk and passes through. For a loop the message lists the
  // names in the order visited, such as A -> B -> A.
  if (next && chain.contains(next)) {
    QStringList names;
    for (const SortingLayerFixer* fixer : chain) names << fixer->Name();
    throw InvalidOperationError("Parent fixers form a loop: " + (names << next->Name()).join(" -> "));
  }
  chain << next;
  return next;
}

void SortingLayerFixer::LogError(const QString& error) const {
  Console::Error("SortingLayerFixer: " + error, Item());
}

#include "moc_SortingLayerFixer.cpp"
