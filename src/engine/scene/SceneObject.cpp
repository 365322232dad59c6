/*
 * Lets any QQuickItem act as a scene object through static helpers. Attach puts what goes below a
 * SortingCanvas into that canvas's content item, and ParentOf and ChildrenOf hide this detour, so
 * the walks built on them see the canvas as the parent. Active state is the item's own visible
 * flag, changed here inside Lifecycle::ChangeActivity. World positions, by contrast, follow Qt's
 * visual parents up to the stage, so the content items must be current before a move that keeps
 * them.
 */
#include "engine/scene/SceneObject.h"

#include <private/qquickitem_p.h>

#include "engine/scene/Scenes.h"
#include "engine/scene/SortingCanvas.h"
#include "engine/scene/Stage.h"
#include "engine/web/WebView.h"

namespace {

/// Where the item's x axis points on the stage, and how long one unit of it is there.
QLineF WorldAxis(const QQuickItem* item) {
  return item->itemTransform(Stage::Get(), nullptr).map(QLineF(0, 0, 1, 0));
}

void Attach(QQuickItem* item, QQuickItem* parent) {
  const auto* canvas = qobject_cast<SortingCanvas*>(parent);
  // The canvas itself stays the QObject parent, and so the owner, although its content item
  // becomes the visual parent.
  item->setParent(parent);
  Lifecycle::ChangeActivity([&] { item->setParentItem(canvas ? canvas->Content() : parent); });
}

}  // namespace

QQuickItem* SceneObject::Create(const QString& name, QQuickItem* parent) {
  auto* item = new QQuickItem;
  item->setObjectName(name);
  Attach(item, parent ? parent : Scenes::Active());
  return item;
}

void SceneObject::SetActive(QQuickItem* item, bool isActive) {
  if (item) Lifecycle::ChangeActivity([&] { item->setVisible(isActive); });
}

bool SceneObject::IsActiveSelf(const QQuickItem* item) {
  return item && QQuickItemPrivate::get(item)->explicitVisible;
}

// Not `isVisible`, which is stale for part of the tree while Qt passes a change down.
bool SceneObject::IsActiveInHierarchy(const QQuickItem* item) {
  // The climb has to reach the stage: an item detached from it ends at a null parent and counts as
  // inactive.
  return IsActiveSelf(item) && (item == Stage::Get() || IsActiveInHierarchy(ParentOf(item)));
}

QString SceneObject::TagOf(const QQuickItem* item) {
  const auto* attached = item ? item->findChild<SceneObject*>({}, Qt::FindDirectChildrenOnly) : nullptr;
  return attached ? attached->_tag : QString();
}

void SceneObject::SetTag(QQuickItem* item, const QString& tag) {
  auto* attached = item->findChild<SceneObject*>({}, Qt::FindDirectChildrenOnly);
  (attached ? attached : qmlAttachedProperties(item))->_tag = tag;
}

QQuickItem* SceneObject::ParentOf(const QQuickItem* item) {
  QQuickItem* parent = item ? item->parentItem() : nullptr;
  // Ordinary children of a canvas have it as QObject parent too, so the comparison with Content is
  // what identifies the content item.
  auto* canvas = parent ? qobject_cast<SortingCanvas*>(parent->parent()) : nullptr;
  return canvas && canvas->Content() == parent ? canvas : parent;
}

QList<QQuickItem*> SceneObject::ChildrenOf(const QQuickItem* item) {
  if (const auto* canvas = qobject_cast<const SortingCanvas*>(item)) return canvas->Content()->childItems();
  return item ? item->childItems() : QList<QQuickItem*>();
}

bool SceneObject::IsWithin(const QQuickItem* item, const QQuickItem* ancestor) {
  while (item && item != ancestor) item = ParentOf(item);
  return item != nullptr;
}

namespace {

/// Searched from above, so that the wanted item is only compared, never asked where it lies.
QQuickItem* FindOwnItem(QQuickItem* root, const QQuickItem* wanted) {
  if (root == wanted) return root;
  if (WebView::IsPageItem(root)) return nullptr;
  for (QQuickItem* child : SceneObject::ChildrenOf(root)) {
    if (QQuickItem* found = FindOwnItem(child, wanted)) return found;
  }
  return nullptr;
}

}  // namespace

void SceneObject::ClearFocusWithin(QQuickItem* root) {
  const QQuickWindow* window = root ? root->window() : nullptr;
  const QQuickItem* focused = window ? window->activeFocusItem() : nullptr;
  if (QQuickItem* own = focused ? FindOwnItem(root, focused) : nullptr) own->setFocus(false);
}

void SceneObject::SetParent(QQuickItem* item, QQuickItem* parent, Placement placement) {
  if (!parent) parent = Scenes::Of(item);
  // NOLINTNEXTLINE(readability-suspicious-call-argument): moving below itself is the new parent being within it.
  if (IsWithin(parent, item)) throw InvalidOperationError("An object cannot be moved below itself");
  if (placement == Placement::KeepLocal) return Attach(item, parent);

  SortingCanvas::FollowAll();
  const QPointF position = WorldPosition(item);
  const QLineF before = WorldAxis(item);
  Attach(item, parent);
  // Cancels out the new parent's scale and turn. If an axis of length 1 becomes 0.5, the item's
  // scale doubles; if the new parent is turned 30 degrees clockwise, angleTo gives 330, remainder
  // makes that -30, and the item turns back by 30. With a length of zero there is nothing to
  // divide by, so scale and rotation stay as they are.
  if (const QLineF after = WorldAxis(item); after.length() > 0) {
    item->setScale(item->scale() * before.length() / after.length());
    item->setRotation(item->rotation() + std::remainder(before.angleTo(after), 360));
  }
  SetWorldPosition(item, position);
}

QPointF SceneObject::WorldPosition(const QQuickItem* item) {
  return item->mapToItem(Stage::Get(), item->transformOriginPoint());
}

void SceneObject::SetWorldPosition(QQuickItem* item, QPointF position) {
  // An item's position is relative to its visual parent, which for a child of a canvas is the
  // content item, so ParentOf would give the wrong coordinates here.
  const QQuickItem* parent = item->parentItem();
  const QPointF shift =
      parent->mapFromItem(Stage::Get(), position) - item->mapToItem(parent, item->transformOriginPoint());
  item->setPosition(item->position() + shift);
}

#include "moc_SceneObject.cpp"
