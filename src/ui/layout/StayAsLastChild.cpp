#include "ui/layout/StayAsLastChild.h"

void StayAsLastChild::OnEnable() {
  QQuickItem* item = Item();
  _followed << connect(item, &QQuickItem::widthChanged, this, &StayAsLastChild::MoveToEnd)
            << connect(item, &QQuickItem::heightChanged, this, &StayAsLastChild::MoveToEnd)
            << connect(item, &QQuickItem::parentChanged, this, &StayAsLastChild::FollowParent);
  FollowParent();
}

void StayAsLastChild::OnDisable() {
  for (const auto& connection : std::exchange(_followed, {})) disconnect(connection);
  disconnect(std::exchange(_parent, {}));
}

void StayAsLastChild::FollowParent() {
  disconnect(std::exchange(_parent, {}));
  if (QQuickItem* parent = Item()->parentItem()) {
    _parent = connect(parent, &QQuickItem::childrenChanged, this, &StayAsLastChild::MoveToEnd);
  }
  MoveToEnd();
}

void StayAsLastChild::MoveToEnd() {
  QQuickItem* item = Item();
  const QQuickItem* parent = item->parentItem();
  if (!parent) return;
  const QList<QQuickItem*> siblings = parent->childItems();
  // Already last is the end of it, so the change that moving makes does not move it again. A new parent tells of its
  // parent before it lists it among its children, which it then tells too.
  if (!siblings.contains(item) || siblings.last() == item) return;
  item->stackAfter(siblings.last());
}

#include "moc_StayAsLastChild.cpp"
