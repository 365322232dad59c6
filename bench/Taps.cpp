#include "Taps.h"

#include <QQuickWindow>
#include <QTimer>

#include <map>

#include "engine/scene/Stage.h"

namespace {

void CollectShown(QQuickItem* item, QList<QQuickItem*>& backToFront) {
  if (!item->isVisible() || item->opacity() == 0) return;
  backToFront << item;
  std::multimap<double, QQuickItem*> byDepth;
  for (QQuickItem* child : item->childItems()) byDepth.emplace(child->z(), child);
  for (const auto& [z, child] : byDepth) CollectShown(child, backToFront);
}

QPointF Middle(const QQuickItem& item) {
  return item.mapToItem(Stage::Get(), item.boundingRect().center());
}

/// Inside the item and inside every ancestor that clips it, as the window sees it when it delivers a press.
bool IsUnder(const QQuickItem& item, QPointF point) {
  if (!item.contains(item.mapFromItem(Stage::Get(), point))) return false;
  for (const QQuickItem* clipping = item.parentItem(); clipping; clipping = clipping->parentItem()) {
    if (clipping->clip() && !clipping->contains(clipping->mapFromItem(Stage::Get(), point))) return false;
  }
  return true;
}

/// Where a press at the point goes: the frontmost enabled item there that takes the mouse, or none.
qsizetype PressedAt(const QList<QQuickItem*>& backToFront, QPointF point) {
  for (qsizetype index = backToFront.size() - 1; index >= 0; --index) {
    const QQuickItem& item = *backToFront[index];
    if (item.isEnabled() && (item.acceptedMouseButtons() & Qt::LeftButton) && IsUnder(item, point)) return index;
  }
  return -1;
}

/// A player can reach the item when a press in its middle goes to it, to something inside it, or to something
/// behind it: nothing in front catches the press first.
bool IsReachable(const QList<QQuickItem*>& backToFront, qsizetype index) {
  const QQuickItem& item = *backToFront[index];
  const qsizetype pressed = PressedAt(backToFront, Middle(item));
  return pressed <= index || item.isAncestorOf(backToFront[pressed]);
}

}  // namespace

void Taps::SendPointer(QTest::MouseAction action, QPointF point) {
  QQuickWindow* window = Stage::Get()->window();
  QTimer::singleShot(0, window, [=] {
    const auto button = action == QTest::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QTest::mouseEvent(action, window, button, {}, Stage::Get()->mapToScene(point).toPoint());
  });
}

void Taps::Tap(QPointF point) {
  SendPointer(QTest::MousePress, point);
  SendPointer(QTest::MouseRelease, point);
}

void Taps::Tap(const QQuickItem& item) {
  Tap(Middle(item));
}

QStringList Taps::DescribeShown() {
  QList<QQuickItem*> items;
  CollectShown(Stage::Get(), items);
  QStringList described;
  for (qsizetype index = 0; index < items.size(); ++index) {
    const QQuickItem& item = *items[index];
    const QString text = item.property("text").toString();
    if (item.objectName().isEmpty() && text.isEmpty()) continue;
    const QPointF middle = Middle(item);
    described << QStringLiteral("%1 \"%2\" \"%3\" at %4,%5%6%7")
                     .arg(item.metaObject()->className(), item.objectName(), text)
                     .arg(middle.x(), 0, 'f', 0)
                     .arg(middle.y(), 0, 'f', 0)
                     .arg(item.isEnabled() ? "" : ", disabled")
                     .arg(IsReachable(items, index) ? "" : ", covered");
  }
  return described;
}

QQuickItem* Taps::Shown(const QStringList& namesOrTexts) {
  QList<QQuickItem*> items;
  CollectShown(Stage::Get(), items);
  for (const QString& wanted : namesOrTexts) {
    for (qsizetype index = items.size() - 1; index >= 0; --index) {
      const QQuickItem& item = *items[index];
      const bool matches = item.objectName() == wanted || item.property("text").toString() == wanted;
      if (matches && Stage::Get()->contains(Middle(item)) && IsReachable(items, index)) return items[index];
    }
  }
  return nullptr;
}
