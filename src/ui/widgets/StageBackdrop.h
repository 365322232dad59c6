// Names what the stage draws below this item: the scenes and the canvases of lower layers, for effects that show it.
#pragma once

#include <QQmlEngine>
#include <QQuickItem>

#include <vector>

/// Follows what the two properties depend on as it changes: the stage's children with their depth, visibility and
/// opacity, and the place of this item's ancestors. A blur binds a texture source to each of the layers, placed at
/// `stageOrigin`.
class StageBackdrop : public QQuickItem {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QList<QQuickItem*> layers READ Layers NOTIFY layersChanged)
  Q_PROPERTY(QPointF stageOrigin READ StageOrigin NOTIFY stageOriginChanged)

 public:
  explicit StageBackdrop(QQuickItem* parent = nullptr);

  /// The visible items directly on the stage that are drawn before the one that holds this item, back to front.
  QList<QQuickItem*> Layers() const;
  /// The stage's top left corner in this item's coordinates.
  QPointF StageOrigin() const { return _stageOrigin; }

 signals:
  void layersChanged();
  void stageOriginChanged();

 protected:
  void itemChange(ItemChange change, const ItemChangeData& data) override;

 private:
  /// Connects to everything that the layers and the origin depend on, afresh, then refreshes both.
  void Watch();
  void WatchStage(QQuickItem& stage);
  void WatchAncestors(QQuickItem& stage);
  void WatchTransforms(QQuickItem& item);
  void RefreshLayers();
  Q_SLOT void RefreshOrigin();
  QList<QQuickItem*> FindLayers() const;

  QList<QPointer<QQuickItem>> _layers;
  QPointF _stageOrigin;
  std::vector<QMetaObject::Connection> _watches;
};
