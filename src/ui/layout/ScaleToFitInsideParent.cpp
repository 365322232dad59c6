/*
 * Changes in the item's or parent's size lead to Fit, which takes the scale from FitScale and then
 * centres the item. A new parent goes through FollowParent first, which moves the size connections
 * to it and updates the flag that IsValid reads. The item's connections last while the component
 * is on, whereas the parent's are replaced with each parent, hence the two lists.
 */
#include "ui/layout/ScaleToFitInsideParent.h"

#include <QScopedValueRollback>

#include <cmath>
#include <limits>

#include "engine/core/Console.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "ui/extensions/CanvasExtensions.h"

namespace {

// The smallest positive float, so a scale that can't be computed becomes tiny but not zero, before
// the bounds apply.
constexpr double kLeastScale = std::numeric_limits<float>::denorm_min();

/// Below the least is the least, then above the most is the most, so crossed bounds give one of them and no error.
double Bound(double value, double least, double most) {
  if (value < least) return least;
  if (value > most) return most;
  return value;
}

double OrZero(double length) {
  return std::isfinite(length) ? length : 0;
}

void DisconnectAll(QList<QMetaObject::Connection>& connections) {
  for (const auto& connection : std::exchange(connections, {})) QObject::disconnect(connection);
}

}  // namespace

double ScaleToFitInsideParent::FitScale(QSizeF preferred, QSizeF parent, double minScale, double maxScale) {
  const double w = preferred.width();
  const double h = preferred.height();
  // Width is tried first, and height takes over when the result would be too tall: 100 by 100 in a
  // parent of 200 by 100 starts at 2, needs a height of 200, and ends at 1.
  double s = parent.width() / w;
  // A preferred width of 0 makes the division infinite or NaN, so the height decides; with no
  // height either, the scale is 0 before the bounds.
  if (std::isnan(s) || parent.height() < h * s || w == 0) s = h > 0 ? parent.height() / h : 0;
  if (std::isnan(s)) s = kLeastScale;
  return Bound(s, minScale, maxScale);
}

void ScaleToFitInsideParent::OnEnable() {
  QQuickItem* item = Item();
  _followed << connect(item, &QQuickItem::widthChanged, this, &ScaleToFitInsideParent::Fit)
            << connect(item, &QQuickItem::heightChanged, this, &ScaleToFitInsideParent::Fit)
            << connect(item, &QQuickItem::implicitWidthChanged, this, &ScaleToFitInsideParent::Fit)
            << connect(item, &QQuickItem::implicitHeightChanged, this, &ScaleToFitInsideParent::Fit)
            << connect(item, &QQuickItem::parentChanged, this, [this] {
                 FollowParent();
                 Fit();
               });
  // Has to come before Fit, which asks IsValid and so depends on the flag set here.
  FollowParent();
  Fit();
}

void ScaleToFitInsideParent::OnStart() {
  if (IsValid()) return;
  Console::Warning("ScaleToFitInsideParent: a canvas at the top of its canvases is fitted only at the top of its scene",
                   this);
  SetEnabled(false);
}

void ScaleToFitInsideParent::OnDisable() {
  DisconnectAll(_followed);
  DisconnectAll(_parent);
}

bool ScaleToFitInsideParent::IsValid() const {
  auto* canvas = qobject_cast<SortingCanvas*>(Item());
  // An item that is no canvas, or a canvas nested in another, may be fitted anywhere; only a root
  // canvas goes on to the parent test.
  if (!canvas || CanvasExtensions::GetRootCanvas(canvas, Find::Inactive::Include) != canvas) return true;
  return !_hasParent;
}

void ScaleToFitInsideParent::FollowParent() {
  DisconnectAll(_parent);
  _hasParent = !qobject_cast<Scene*>(SceneObject::ParentOf(Item()));
  if (QQuickItem* parent = Item()->parentItem()) {
    _parent << connect(parent, &QQuickItem::widthChanged, this, &ScaleToFitInsideParent::Fit)
            << connect(parent, &QQuickItem::heightChanged, this, &ScaleToFitInsideParent::Fit);
  }
}

void ScaleToFitInsideParent::Fit() {
  // Setting the position moves nothing that it follows, but a parent that fits itself to its children would.
  if (_isFitting || !IsActiveAndEnabled() || !IsValid()) return;
  const QScopedValueRollback fitting(_isFitting, true);
  QQuickItem* item = Item();
  const QQuickItem* parent = item->parentItem();
  // A default QSizeF is -1 by -1, so without a parent the scale comes out as zero or less, and the
  // bounds raise it to minScale if that is greater.
  const QSizeF parentSize = parent ? parent->size() : QSizeF();
  const double s = FitScale({item->implicitWidth(), item->implicitHeight()}, parentSize, minScale, maxScale);
  // Scaling about the centre leaves the centre in place, so the position below can use the
  // unscaled size: a width of 100 in 200 gives x = 50 at any scale.
  item->setTransformOrigin(QQuickItem::Center);
  item->setScale(s);
  item->setPosition({OrZero(parentSize.width() - item->width()) / 2, OrZero(parentSize.height() - item->height()) / 2});
}

#include "moc_ScaleToFitInsideParent.cpp"
