#include "ui/layout/MaintainRelativeSizeToParentConstraint.h"

#include <cmath>

#include "engine/core/Console.h"

MaintainRelativeSizeToParentConstraint::Span MaintainRelativeSizeToParentConstraint::Inset(double whole, double before,
                                                                                           double after) {
  // A fraction or a parent size that is not a number gives an empty item at the parent's corner, not a NaN geometry.
  const double wanted = whole - whole * before - whole * after;
  const double size = wanted > 0 ? wanted : 0;
  // Placed from the near edge and then from the far one: the far inset wins once the two overlap.
  const double start = whole - whole * after - size;
  return {std::isfinite(start) ? start : 0, std::isfinite(size) ? size : 0};
}

void MaintainRelativeSizeToParentConstraint::OnEnable() {
  FollowSize(Item());
  FollowSize(Item()->parentItem());
  SelfLayoutController::OnEnable();
}

void MaintainRelativeSizeToParentConstraint::SetLayoutHorizontal() {
  const QQuickItem* parent = ParentRectangle();
  if (!parent) return;
  const Span span = Inset(parent->width(), relativeLeft, relativeRight);
  Item()->setX(span.start);
  Item()->setWidth(span.size);
}

void MaintainRelativeSizeToParentConstraint::SetLayoutVertical() {
  const QQuickItem* parent = ParentRectangle();
  if (!parent) return;
  const Span span = Inset(parent->height(), relativeTop, relativeBottom);
  Item()->setY(span.start);
  Item()->setHeight(span.size);
}

QQuickItem* MaintainRelativeSizeToParentConstraint::ParentRectangle() const {
  QQuickItem* parent = Item()->parentItem();
  if (!parent) {
    Console::Error(
        QStringLiteral("MaintainRelativeSizeToParentConstraint: cannot keep the size of %1 relative to its parent, "
                       "which is no rectangle")
            .arg(Name()),
        this);
  }
  return parent;
}

#include "moc_MaintainRelativeSizeToParentConstraint.cpp"
