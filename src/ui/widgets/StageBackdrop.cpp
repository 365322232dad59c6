#include "ui/widgets/StageBackdrop.h"

#include <QQuickWindow>

#include <algorithm>

#include "engine/scene/Stage.h"

StageBackdrop::StageBackdrop(QQuickItem* parent) : QQuickItem(parent) {}

QList<QQuickItem*> StageBackdrop::Layers() const {
  QList<QQuickItem*> layers;
  for (const auto& layer : _layers) {
    if (layer) layers << layer;
  }
  return layers;
}

void StageBackdrop::itemChange(ItemChange change, const ItemChangeData& data) {
  QQuickItem::itemChange(change, data);
  if (change != ItemSceneChange) return;
  disconnect(_frames);
  if (data.window) _frames = connect(data.window, &QQuickWindow::afterAnimating, this, &StageBackdrop::Refresh);
  Refresh();
}

void StageBackdrop::Refresh() {
  const QList<QQuickItem*> found = FindLayers();
  if (found != Layers()) {
    _layers = {found.begin(), found.end()};
    emit layersChanged();
  }
  const QPointF origin = Stage::Get() ? mapFromItem(Stage::Get(), QPointF()) : QPointF();
  if (origin != _stageOrigin) {
    _stageOrigin = origin;
    emit stageOriginChanged();
  }
}

QList<QQuickItem*> StageBackdrop::FindLayers() const {
  const QQuickItem* stage = Stage::Get();
  const QQuickItem* own = this;
  while (own && own->parentItem() != stage) own = own->parentItem();
  if (!own) return {};

  // As Qt paints siblings: by z, and in the order of the children among equals.
  const QList<QQuickItem*> children = stage->childItems();
  std::vector<std::pair<double, qsizetype>> order;
  for (qsizetype index = 0; index < children.size(); ++index) order.emplace_back(children[index]->z(), index);
  std::ranges::sort(order);
  QList<QQuickItem*> below;
  for (const auto& [z, index] : order) {
    QQuickItem* child = children[index];
    if (child == own) break;
    if (child->isVisible() && child->opacity() > 0) below << child;
  }
  return below;
}

#include "moc_StageBackdrop.cpp"
