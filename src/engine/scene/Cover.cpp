#include "engine/scene/Cover.h"

#include <QQuickWindow>
#include <private/qquickitem_p.h>

#include <numbers>

namespace {

std::vector<QPointer<Cover>>& Enabled() {
  static std::vector<QPointer<Cover>> covers;
  return covers;
}

/// The layers left out now, so that one that leaves the stage meanwhile is drawn again wherever it goes.
std::vector<QPointer<QQuickItem>>& LeftOut() {
  static std::vector<QPointer<QQuickItem>> layers;
  return layers;
}

/// The scene graph skips the item and all it holds, as it does the source of an effect that hides it.
void SetLeftOut(QQuickItem* item, bool isLeftOut) {
  QQuickItemPrivate::get(item)->setCulled(isLeftOut);
}

/// As the window shows it: its own opacity and that of every item that holds it.
double OpacityOnScreen(const QQuickItem* item) {
  double opacity = 1;
  for (; item; item = item->parentItem()) opacity *= item->opacity();
  return opacity;
}

/// From the window's root down to the item, along the items that draw it.
QList<const QQuickItem*> DrawingPath(const QQuickItem* item) {
  QList<const QQuickItem*> path;
  for (; item; item = item->parentItem()) path.prepend(item);
  return path;
}

/// Qt Quick draws siblings by depth, and those of one depth in the order they were added. False when either holds the
/// other, or when they are in different windows.
bool IsDrawnBefore(const QQuickItem* item, const QQuickItem* other) {
  const QList<const QQuickItem*> path = DrawingPath(item);
  const QList<const QQuickItem*> otherPath = DrawingPath(other);
  if (path.isEmpty() || otherPath.isEmpty() || path.first() != otherPath.first()) return false;
  qsizetype split = 1;
  while (split < path.size() && split < otherPath.size() && path[split] == otherPath[split]) ++split;
  if (split == path.size() || split == otherPath.size()) return false;
  const QQuickItem* branch = path[split];
  const QQuickItem* otherBranch = otherPath[split];
  if (branch->z() != otherBranch->z()) return branch->z() < otherBranch->z();
  const QList<QQuickItem*> siblings = path[split - 1]->childItems();
  return siblings.indexOf(branch) < siblings.indexOf(otherBranch);
}

QRectF InWindow(const QQuickItem* item) {
  return item->mapRectToScene(item->boundingRect());
}

/// The item's box and those of its children, in the window's coordinates, none beyond an item that clips.
QRectF DrawnArea(const QQuickItem* item) {
  if (!item->isVisible()) return {};
  QRectF area = InWindow(item);
  if (item->clip()) return area;
  for (const QQuickItem* child : item->childItems()) area |= DrawnArea(child);
  return area;
}

/// What of `area` can show: within every item above that clips, and within the window.
QRectF ShownPart(const QQuickItem* item, QRectF area) {
  for (const QQuickItem* above = item->parentItem(); above; above = above->parentItem()) {
    if (above->clip()) area &= InWindow(above);
  }
  if (const QQuickWindow* window = item->window()) area &= QRectF(QPointF(), window->size());
  return area;
}

}  // namespace

bool Cover::Hides(const QQuickItem* item) {
  if (!item || !AnyCovers()) return false;
  // Nothing that is drawn there is known, so nothing is taken to be hidden.
  const QRectF shown = ShownPart(item, DrawnArea(item));
  if (shown.isEmpty()) return false;
  return std::ranges::any_of(Enabled(), [&](const QPointer<Cover>& cover) {
    const QQuickItem* covering = cover ? cover->Item() : nullptr;
    if (!covering || covering == item || covering->isAncestorOf(item) || item->isAncestorOf(covering)) return false;
    return cover->Covered().contains(shown) && IsDrawnBefore(item, covering);
  });
}

void Cover::LeaveOutConcealed(const QQuickItem& layers) {
  std::vector<QPointer<QQuickItem>> concealed;
  for (QQuickItem* layer : layers.childItems()) {
    if (Conceals(layer)) concealed.emplace_back(layer);
  }
  for (const QPointer<QQuickItem>& layer : LeftOut()) {
    if (layer && std::ranges::find(concealed, layer) == concealed.end()) SetLeftOut(layer, false);
  }
  for (const QPointer<QQuickItem>& layer : concealed) SetLeftOut(layer, true);
  LeftOut() = std::move(concealed);
}

bool Cover::Conceals(const QQuickItem* layer) {
  const QQuickWindow* window = layer->window();
  if (!window) return false;
  const QRectF whole(QPointF(), window->size());
  return std::ranges::any_of(Enabled(), [&](const QPointer<Cover>& cover) {
    const QQuickItem* covering = cover && cover->IsOpaque() ? cover->Item() : nullptr;
    if (!covering || covering == layer || covering->isAncestorOf(layer) || layer->isAncestorOf(covering)) return false;
    const QRectF covered = cover->Covered();
    if (covered.isEmpty() || !IsDrawnBefore(layer, covering)) return false;
    // Over the whole window, it hides whatever is drawn before it, which spares walking every item of a scene twice a
    // frame. Leaving out a layer that draws nothing changes nothing.
    if (covered.contains(whole)) return true;
    const QRectF shown = ShownPart(layer, DrawnArea(layer));
    return !shown.isEmpty() && covered.contains(shown);
  });
}

void Cover::SetOpaque(bool isOpaque) {
  if (std::exchange(_isOpaque, isOpaque) != isOpaque) emit opaqueChanged();
}

bool Cover::AnyCovers() {
  return std::ranges::any_of(Enabled(),
                             [](const QPointer<Cover>& cover) { return cover && !cover->Covered().isEmpty(); });
}

QRectF Cover::Covered() const {
  const QQuickItem* item = Item();
  constexpr double kOpaque = 1 - 1e-6;
  if (!IsActiveAndEnabled() || !item || !item->isVisible() || OpacityOnScreen(item) < kOpaque) return {};
  // A turned or slanted box covers less than the rectangle around it.
  const QTransform toWindow = item->itemTransform(nullptr, nullptr);
  if (toWindow.type() > QTransform::TxScale) return {};
  // Round corners leave out what lies in them: the box that their arcs leave whole is a little smaller.
  const double radius = std::max(item->property("radius").toDouble(), 0.0);
  const double inset = radius * (1 - std::numbers::sqrt2 / 2);
  return toWindow.mapRect(item->boundingRect().adjusted(inset, inset, -inset, -inset));
}

void Cover::OnEnable() {
  Enabled().emplace_back(this);
}

void Cover::OnDisable() {
  std::erase_if(Enabled(), [this](const QPointer<Cover>& cover) { return !cover || cover == this; });
}

#include "moc_Cover.cpp"
