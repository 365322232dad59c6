/*
 * In the layout pass each matched axis measures the proxy's visible length, sizes the item from it
 * through MatchedSize, and emits the share that Proportion gives. Scrolling changes no size
 * directly but requests another layout. The two axes measure separately, and CanMatch has to pass
 * before VisibleRect, which uses both elements unchecked.
 */
#include "ui/layout/MatchVisibleSizeInScrollView.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/SceneObject.h"
#include "ui/extensions/MathExtensions.h"
#include "ui/extensions/TransformExtensions.h"

namespace {

QRectF OwnRect(const QQuickItem* item) {
  return {0, 0, item->width(), item->height()};
}

}  // namespace

// Needs both elements set. The two rectangles are brought out of their own spaces to be clipped
// against each other, and the result is mapped back, so its lengths compare directly with the
// proxy's own width and height.
QRectF MatchVisibleSizeInScrollView::VisibleRect() const {
  using TransformExtensions::TransformRect;
  const QRectF viewport = TransformRect(scrollRectContainingProxy, OwnRect(scrollRectContainingProxy));
  const QRectF proxy = TransformRect(proxyElement, OwnRect(proxyElement));
  return TransformExtensions::InverseTransformRect(proxyElement, RectExtensions::ClipTo(proxy, viewport));
}

double MatchVisibleSizeInScrollView::MatchedSize(double visible, double least, double extra,
                                                 std::optional<double> most) {
  // A proxy scaled to nothing maps back to no number at all: then only the least size counts.
  const double size = extra + (std::isnan(visible) ? least : std::max(visible, least));
  // The limit comes last and wins even over the least size: visible 120, least 50 and extra 10
  // make 130, which a limit of 100 cuts to 100.
  return most && size > *most ? *most : size;
}

double MatchVisibleSizeInScrollView::Proportion(double visible, double whole) {
  // The negated test also catches a whole that is NaN, which a plain `whole <= 0` would let
  // through. Otherwise 50 visible of 200 gives 0.25.
  if (!(whole > 0) || std::isnan(visible)) return 0;
  return std::clamp(visible / whole, 0.0, 1.0);
}

void MatchVisibleSizeInScrollView::OnScrollRectScroll(QPointF /*position*/) {
  RequestLayout();
}

void MatchVisibleSizeInScrollView::OnEnable() {
  FollowSize(Item());
  if (syncProxyActiveState) SceneObject::SetActive(proxyElement, true);
  SelfLayoutController::OnEnable();
}

void MatchVisibleSizeInScrollView::OnDisable() {
  SelfLayoutController::OnDisable();
  if (syncProxyActiveState) SceneObject::SetActive(proxyElement, false);
}

void MatchVisibleSizeInScrollView::SetLayoutHorizontal() {
  if (!matchHorizontal || !CanMatch()) return;
  // Measured once, before the item is resized, so the new width and the emitted share rest on the
  // same visible length.
  const double visible = VisibleRect().width();
  Item()->setWidth(
      MatchedSize(visible, minWidth, additionalWidth, limitMaxWidth ? std::optional(maxWidth) : std::nullopt));
  emit horizontalProportionChanged(Proportion(visible, proxyElement->width()));
}

void MatchVisibleSizeInScrollView::SetLayoutVertical() {
  if (!matchVertical || !CanMatch()) return;
  const double visible = VisibleRect().height();
  Item()->setHeight(
      MatchedSize(visible, minHeight, additionalHeight, limitMaxHeight ? std::optional(maxHeight) : std::nullopt));
  emit verticalProportionChanged(Proportion(visible, proxyElement->height()));
}

#include "moc_MatchVisibleSizeInScrollView.cpp"
