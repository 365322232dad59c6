#include "ui/layout/ScrollViewContentFitter.h"

#include <QQmlContext>
#include <QQmlProperty>

void ScrollViewContentFitter::OnEnable() {
  // Its own size changing is what it follows; its preferred size changing is what a content change looks like here.
  if (HasConstraint()) FollowSize(Item());
  Follow(Item(), &QQuickItem::implicitWidthChanged);
  Follow(Item(), &QQuickItem::implicitHeightChanged);
  SelfLayoutController::OnEnable();
}

void ScrollViewContentFitter::SetLayoutHorizontal() {
  if (horizontalConstraint == ConstraintType::None) return;
  Item()->setWidth(horizontalConstraint == ConstraintType::Preferred ? Item()->implicitWidth()
                                                                     : LeastSize("Layout.minimumWidth"));
}

void ScrollViewContentFitter::SetLayoutVertical() {
  if (verticalConstraint == ConstraintType::None) return;
  Item()->setHeight(verticalConstraint == ConstraintType::Preferred ? Item()->implicitHeight()
                                                                    : LeastSize("Layout.minimumHeight"));
}

double ScrollViewContentFitter::LeastSize(const char* property) const {
  // Read through the item's own context, where the file that declares it imported the layouts, if it did.
  const QQmlProperty least(Item(), QString::fromLatin1(property), qmlContext(Item()));
  if (!least.isValid()) return 0;
  const double size = least.read().toDouble();
  return size > 0 ? size : 0;
}

#include "moc_ScrollViewContentFitter.cpp"
