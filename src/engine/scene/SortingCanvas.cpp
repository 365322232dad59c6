/*
 * Draws a canvas's children through a content item that sits on the stage while sorting is
 * overridden, and in the canvas otherwise. The setters store their value and call ApplySorting,
 * which picks the content's visual parent and depth and then has Follow copy the canvas's state to
 * it. Size, visibility and enabled changes trigger Follow by signal; changes of place or opacity
 * do not, and wait for the next Follow or FollowAll.
 */
#include "engine/scene/SortingCanvas.h"

#include "engine/scene/MatrixTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Stage.h"

namespace {

// Keeps layers apart at 100,000 per layer: UI at its lowest order is 67,233, still above Default
// at its highest, 32,767.
constexpr int kLargestOrder = 32767;

QList<SortingCanvas*>& AllCanvases() {
  static QList<SortingCanvas*> canvases;
  return canvases;
}

double InheritedOpacity(const QQuickItem* item) {
  return item ? item->opacity() * InheritedOpacity(SceneObject::ParentOf(item)) : 1;
}

/// Through the scene objects above `item`, so that it does not matter whether the canvases among them have followed.
QTransform TransformToStage(const QQuickItem* item) {
  const QQuickItem* parent = SceneObject::ParentOf(item);
  if (!parent || item == Stage::Get()) return {};
  return item->itemTransform(item->parentItem(), nullptr) * TransformToStage(parent);
}

}  // namespace

SortingCanvas::SortingCanvas(QQuickItem* parent)
    : QQuickItem(parent), _content(new QQuickItem(this)), _placement(new MatrixTransform(_content)) {
  AllCanvases() << this;
  for (const auto signal : {&QQuickItem::visibleChanged, &QQuickItem::enabledChanged, &QQuickItem::widthChanged,
                            &QQuickItem::heightChanged}) {
    connect(this, signal, this, &SortingCanvas::Follow);
  }
  ApplySorting();
}

SortingCanvas::~SortingCanvas() {
  // Keeps signals raised by the base destructors from calling Follow on a canvas that is already
  // partly destroyed.
  disconnect(this, nullptr, this, nullptr);
  AllCanvases().removeOne(this);
}

void SortingCanvas::SetSortingLayer(Layer layer) {
  _layer = layer;
  ApplySorting();
}

void SortingCanvas::SetSortingOrder(int order) {
  _order = std::clamp(order, -kLargestOrder, kLargestOrder);
  ApplySorting();
}

void SortingCanvas::SetOverrideSorting(bool overrides) {
  _overridesSorting = overrides;
  ApplySorting();
}

QQmlListProperty<QObject> SortingCanvas::ContentData() {
  const auto append = [](QQmlListProperty<QObject>* list, QObject* object) {
    auto* canvas = static_cast<SortingCanvas*>(list->object);
    object->setParent(canvas);
    if (auto* item = qobject_cast<QQuickItem*>(object)) item->setParentItem(canvas->_content);
  };
  return {this, nullptr, append, nullptr, nullptr, nullptr};
}

void SortingCanvas::FollowAll() {
  // The size is read again on each turn because Follow can set off handlers that add or remove
  // canvases, which would invalidate iterators.
  for (qsizetype i = 0; i < AllCanvases().size(); ++i) AllCanvases()[i]->Follow();
}

void SortingCanvas::ApplySorting() {
  // Only the visual parent changes; the canvas remains the QObject parent, on which ownership and
  // SceneObject::ParentOf rely.
  _content->setParentItem(_overridesSorting ? Stage::Get() : static_cast<QQuickItem*>(this));
  _content->setZ(DepthOf(_layer, _order));
  Follow();
  emit sortingChanged();
}

void SortingCanvas::Follow() {
  _content->setSize(size());
  _content->setVisible(isVisible());
  _content->setEnabled(isEnabled());
  // The rest can wait while hidden, since becoming visible calls Follow again.
  if (!isVisible()) return;
  _content->setOpacity(_overridesSorting ? InheritedOpacity(this) : 1);
  _placement->Set(_overridesSorting ? TransformToStage(this) : QTransform());
}

#include "moc_SortingCanvas.cpp"
