/*
 * Copies a sorting layer and an offset order from the source canvas to whichever targets are set.
 * `SetSourceCanvas` and the start routine both end in `ApplySortingChanges`. The source is not
 * watched, so a later change to its order needs another call.
 */
#include "ui/widgets/RelativeSortingOrder.h"

#include "engine/core/Console.h"
#include "engine/tasks/Wait.h"
#include "ui/extensions/CanvasExtensions.h"

void RelativeSortingOrder::SetSourceCanvas(SortingCanvas* canvas, bool applyImmediately) {
  sourceCanvas = canvas;
  if (!applyImmediately) return;
  if (!sourceCanvas) return LogError("Source canvas was set to null or is dead; cannot apply");
  ApplySortingChanges();
}

void RelativeSortingOrder::ApplySortingChanges() {
  if (!sourceCanvas) return LogError("No source canvas is set on " + Name());
  // The layer comes from the root canvas but the order from the source itself: an order of 5 with
  // a `relativeOrder` of -1 gives 4.
  const SortingCanvas::Layer layer =
      CanvasExtensions::GetRootCanvas(sourceCanvas, Find::Inactive::Include)->SortingLayer();
  const int order = sourceCanvas->SortingOrder() + relativeOrder;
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
  emit sortingOrderChanged(this);
}

void RelativeSortingOrder::OnStart() {
  StartRoutine(ApplyAtStart());
}

Routine RelativeSortingOrder::ApplyAtStart() {
  LogError("RelativeSortingOrder is obsolete; use SortingModifier instead - " + Name());
  if (!applyOnStart) co_return;
  if (!sourceCanvas) {
    LogError("No source canvas is set on " + Name());
    co_return;
  }
  if (!targetCanvas && !targetRenderer) {
    LogError("No target is set");
    co_return;
  }
  // Applied to itself, a canvas would shift with each pass: from 5 with a `relativeOrder` of 1 to
  // 6, then 7.
  if (sourceCanvas == targetCanvas) {
    LogError("Source and target canvas are the same");
    co_return;
  }
  ApplySortingChanges();
  // The second pass takes up a source layer or order that changed later in the first frame;
  // `sortingOrderChanged` is therefore emitted twice.
  co_await Wait::EndOfFrame();
  ApplySortingChanges();
}

void RelativeSortingOrder::LogError(const QString& error) const {
  Console::Error("RelativeSortingOrder: " + error, Item());
}

#include "moc_RelativeSortingOrder.cpp"
