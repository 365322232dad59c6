/*
 * Keeps a list of layers and an origin current by listening to the items they depend on. Entering
 * or leaving a scene calls Watch, which drops every connection, makes new ones and refreshes both
 * values. Changes of structure, such as a new child or parent, lead back to Watch, while changes
 * of depth, visibility or geometry only refresh the value concerned. All connections are kept in
 * _watches so that they can be dropped together; one left out would pile up with each pass.
 */
#include "ui/widgets/StageBackdrop.h"

#include <QQuickWindow>

#include <algorithm>

#include "engine/scene/Stage.h"

StageBackdrop::StageBackdrop(QQuickItem* parent) : QQuickItem(parent) {}

QList<QQuickItem*> StageBackdrop::Layers() const {
  QList<QQuickItem*> layers;
  for (const auto& layer : _layers) {
    // The pointers are guarded, so a layer destroyed since the last refresh is skipped here.
    if (layer) layers << layer;
  }
  return layers;
}

void StageBackdrop::itemChange(ItemChange change, const ItemChangeData& data) {
  QQuickItem::itemChange(change, data);
  if (change == ItemSceneChange) Watch();
}

void StageBackdrop::Watch() {
  for (const auto& watch : _watches) disconnect(watch);
  _watches.clear();
  // Without a stage or a window, as after leaving the scene, no new connections are made.
  if (QQuickItem* stage = Stage::Get(); stage && window()) {
    WatchStage(*stage);
    WatchAncestors(*stage);
  }
  RefreshLayers();
  RefreshOrigin();
}

void StageBackdrop::WatchStage(QQuickItem& stage) {
  // A child that comes or goes is connected to, or forgotten, by watching afresh.
  _watches.push_back(connect(&stage, &QQuickItem::childrenChanged, this, &StageBackdrop::Watch));
  for (QQuickItem* child : stage.childItems()) {
    // These are the properties that FindLayers reads, so a new condition there needs its signal
    // here. The layer that holds this item is watched as well, since its depth decides what counts
    // as below.
    for (const auto signal : {&QQuickItem::zChanged, &QQuickItem::visibleChanged, &QQuickItem::opacityChanged}) {
      _watches.push_back(connect(child, signal, this, &StageBackdrop::RefreshLayers));
    }
  }
}

void StageBackdrop::WatchAncestors(QQuickItem& stage) {
  // The walk stops short of the stage, because the origin is measured against the stage itself and
  // its own place does not matter.
  for (QQuickItem* item = this; item && item != &stage; item = item->parentItem()) {
    // An ancestor that moves to another parent changes which layer holds this item.
    _watches.push_back(connect(item, &QQuickItem::parentChanged, this, &StageBackdrop::Watch));
    for (const auto signal : {&QQuickItem::xChanged, &QQuickItem::yChanged, &QQuickItem::widthChanged,
                              &QQuickItem::heightChanged, &QQuickItem::scaleChanged, &QQuickItem::rotationChanged}) {
      _watches.push_back(connect(item, signal, this, &StageBackdrop::RefreshOrigin));
    }
    // This signal carries an argument, so its type differs from those in the list above and it
    // needs a connect of its own.
    _watches.push_back(connect(item, &QQuickItem::transformOriginChanged, this, &StageBackdrop::RefreshOrigin));
    WatchTransforms(*item);
  }
}

void StageBackdrop::WatchTransforms(QQuickItem& item) {
  // Transforms share no signal of their own, so every signal that one declares counts as a move.
  static const QMetaMethod kRefresh =
      staticMetaObject.method(staticMetaObject.indexOfMethod(QMetaObject::normalizedSignature("RefreshOrigin()")));
  QQmlListProperty<QQuickTransform> transforms = item.transform();
  for (qsizetype index = 0; index < transforms.count(&transforms); ++index) {
    QQuickTransform* transform = transforms.at(&transforms, index);
    const QMetaObject* type = transform->metaObject();
    // Starting at QQuickTransform's own methods leaves out the signals of QObject, such as
    // destroyed and objectNameChanged. Signals of derived types come later in the table and are
    // included.
    for (int method = QQuickTransform::staticMetaObject.methodOffset(); method < type->methodCount(); ++method) {
      if (type->method(method).methodType() != QMetaMethod::Signal) continue;
      // Connecting by meta-method needs RefreshOrigin to be known to the meta-object, hence Q_SLOT
      // in its declaration. As it takes no arguments, it fits a signal with any parameters.
      _watches.push_back(connect(transform, type->method(method), this, kRefresh));
    }
  }
}

void StageBackdrop::RefreshLayers() {
  const QList<QQuickItem*> found = FindLayers();
  if (found == Layers()) return;
  _layers = {found.begin(), found.end()};
  emit layersChanged();
}

void StageBackdrop::RefreshOrigin() {
  // For an unscaled item 30 to the right of the stage's corner and 20 below it, the origin is
  // (-30, -20).
  const QPointF origin = Stage::Get() ? mapFromItem(Stage::Get(), QPointF()) : QPointF();
  if (origin == _stageOrigin) return;
  _stageOrigin = origin;
  emit stageOriginChanged();
}

QList<QQuickItem*> StageBackdrop::FindLayers() const {
  const QQuickItem* stage = Stage::Get();
  const QQuickItem* own = this;
  while (own && own->parentItem() != stage) own = own->parentItem();
  // The walk ran past the topmost parent, so this item is not under the stage and has nothing
  // below it.
  if (!own) return {};

  // As Qt paints siblings: by z, and in the order of the children among equals.
  const QList<QQuickItem*> children = stage->childItems();
  std::vector<std::pair<double, qsizetype>> order;
  order.reserve(static_cast<size_t>(children.size()));
  for (qsizetype index = 0; index < children.size(); ++index) order.emplace_back(children[index]->z(), index);
  // Pairs compare by z first and by index on a tie. Children A, B and C with z 1, 0 and 0 come out
  // as B, C, A, so an item held by A has B and C below it.
  std::ranges::sort(order);
  QList<QQuickItem*> below;
  for (const auto& [z, index] : order) {
    QQuickItem* child = children[index];
    // Whatever follows in this order is painted over the layer that holds this item.
    if (child == own) break;
    if (child->isVisible() && child->opacity() > 0) below << child;
  }
  return below;
}

#include "moc_StageBackdrop.cpp"
