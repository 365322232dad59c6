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

QQuickItem* Taps::Shown(const QStringList& namesOrTexts) {
  QList<QQuickItem*> items;
  CollectShown(Stage::Get(), items);
  for (const QString& wanted : namesOrTexts) {
    const auto found = std::find_if(items.rbegin(), items.rend(), [&](const QQuickItem* item) {
      const bool matches = item->objectName() == wanted || item->property("text").toString() == wanted;
      return matches && Stage::Get()->contains(Middle(*item));
    });
    if (found != items.rend()) return *found;
  }
  return nullptr;
}
