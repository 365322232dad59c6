/*
 * Climbs by recursion from a canvas to the next one enclosing it, until none is left or, for
 * sorting, until one overrides it.
 */
#include "ui/extensions/CanvasExtensions.h"

#include "ui/extensions/RequiredArgument.h"

namespace CanvasExtensions {
namespace {

SortingCanvas* CanvasAbove(const QQuickItem* item, Find::Inactive inactive) {
  for (QQuickItem* above = SceneObject::ParentOf(item); above; above = SceneObject::ParentOf(above)) {
    auto* canvas = qobject_cast<SortingCanvas*>(above);
    // An inactive canvas under `Skip` is stepped over and does not end the climb.
    if (canvas && (inactive == Find::Inactive::Include || SceneObject::IsActiveInHierarchy(canvas))) return canvas;
  }
  return nullptr;
}

}  // namespace

SortingCanvas* GetRootCanvas(SortingCanvas* canvas, Find::Inactive inactive) {
  RequireArgument(canvas, "canvas");
  SortingCanvas* above = CanvasAbove(canvas, inactive);
  return above ? GetRootCanvas(above, inactive) : canvas;
}

SortingCanvas* GetSortingCanvasAncestor(SortingCanvas* canvas, Find::Inactive inactive) {
  RequireArgument(canvas, "canvas");
  // The override is tested before looking up, so a canvas that overrides sorting is its own answer
  // even when nested.
  SortingCanvas* above = canvas->OverridesSorting() ? nullptr : CanvasAbove(canvas, inactive);
  return above ? GetSortingCanvasAncestor(above, inactive) : canvas;
}

}  // namespace CanvasExtensions
