/*
 * Clears children through deferred destruction, picked by tag where one is given, and maps
 * rectangles through the transform from an object to the stage. Unlike the clearing functions, the
 * mapping ones throw on a null object.
 */
#include "ui/extensions/TransformExtensions.h"

#include "engine/scene/SortingCanvas.h"
#include "engine/scene/Stage.h"
#include "ui/extensions/EngineObjectExtensions.h"
#include "ui/extensions/RequiredArgument.h"
#include "ui/extensions/Tags.h"

namespace TransformExtensions {
namespace {

QTransform ToStage(const QQuickItem* t) {
  RequireArgument(t, "t");
  SortingCanvas::FollowAll();
  return t->itemTransform(Stage::Get(), nullptr);
}

QRectF MapCorners(const QTransform& transform, const QRectF& r) {
  // Built from two points, the rectangle keeps their order: under a half turn, a 10 by 5 one at
  // the origin ends at (-10, -5), so its size is -10 by -5.
  return {transform.map(r.topLeft()), transform.map(r.bottomRight())};
}

}  // namespace

void DestroyAllChildren(const QQuickItem* t) {
  for (QQuickItem* child : SceneObject::ChildrenOf(t)) EngineObjectExtensions::SmartDestroy(child);
}

void DestroyAllChildrenWithTag(const QQuickItem* t, const QString& tag) {
  for (QQuickItem* child : SceneObject::ChildrenOf(t)) {
    if (SceneObject::TagOf(child) == tag) EngineObjectExtensions::SmartDestroy(child);
  }
}

void DestroyPlaceholderChildren(const QQuickItem* t) {
  DestroyAllChildrenWithTag(t, Tags::Placeholder);
}

void DestroyDynamicChildren(const QQuickItem* t) {
  DestroyAllChildrenWithTag(t, Tags::Dynamic);
}

QRectF TransformRect(const QQuickItem* t, const QRectF& r) {
  return MapCorners(ToStage(t), r);
}

QRectF InverseTransformRect(const QQuickItem* t, const QRectF& r) {
  // A transform that has no inverse, as at scale 0, inverts to the identity, and `r` comes back
  // unchanged.
  return MapCorners(ToStage(t).inverted(), r);
}

}  // namespace TransformExtensions
