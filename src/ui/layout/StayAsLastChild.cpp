#include "ui/layout/StayAsLastChild.h"

void StayAsLastChild::OnEnable() {
  QQuickItem* item = Item();
  _followed << connect(item, &QQuickItem::widthChanged, this, &StayAsLastChild::MoveToEnd)
            << connect(item, &QQuickItem::heightChanged, this, &StayAsLastChild::MoveToEnd);
  if (QQuickItem* parent = item->parentItem()) {
    _followed << connect(parent, &QQuickItem::childrenChanged, this, &StayAsLastChild::MoveToEnd);
  }
  MoveToEnd();
}

void StayAsLastChild::OnDisable() {
  for (const auto& connection : std::exchange(_followed, {})) disconnect(connection);
}

void StayAsLastChild::MoveToEnd() {
  QQuickItem* item = Item();
  const QQuickItem* parent = item->parentItem();
  if (!parent) return;
  const QList<QQuickItem*> siblings = parent->childItems();
  // Already last is the end of it, so the change that moving makes does not move it again.
  if (siblings.isEmpty() || siblings.last() == item) return;
  item->stackAfter(siblings.last());
}

#include "moc_StayAsLastChild.cpp"
