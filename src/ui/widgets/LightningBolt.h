// A jagged line of light between two objects, that flickers into a new shape several times a second and follows the
// objects as they move. Shown while it is active.
#pragma once

#include <QColor>
#include <QPointer>
#include <QQuickItem>

#include "engine/motion/Tween.h"

/// Its points are in its own space, so it may lie anywhere, for instance in a renderer that sorts it above others.
/// Without an end object it reaches to its own centre.
class LightningBolt : public QQuickItem {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QQuickItem* startObject READ StartObject WRITE SetStartObject NOTIFY shapeChanged)
  Q_PROPERTY(QQuickItem* endObject READ EndObject WRITE SetEndObject NOTIFY shapeChanged)
  Q_PROPERTY(QColor color MEMBER _color NOTIFY colorChanged)
  Q_PROPERTY(QColor glowColor MEMBER _glowColor NOTIFY glowColorChanged)
  /// Pixels across the bright core, and across the glow around it.
  Q_PROPERTY(double lineWidth MEMBER _lineWidth NOTIFY lookChanged)
  Q_PROPERTY(double glowWidth MEMBER _glowWidth NOTIFY lookChanged)
  Q_PROPERTY(int segments MEMBER _segments NOTIFY shapeChanged)
  /// The farthest, in pixels, that a point strays from the straight line, at the middle.
  Q_PROPERTY(double jaggedness MEMBER _jaggedness NOTIFY shapeChanged)
  /// Seconds between two shapes.
  Q_PROPERTY(double flickerInterval MEMBER _flickerInterval NOTIFY shapeChanged)

 public:
  explicit LightningBolt(QQuickItem* parent = nullptr);

  QQuickItem* StartObject() const { return _start; }
  void SetStartObject(QQuickItem* start);
  QQuickItem* EndObject() const { return _end; }
  void SetEndObject(QQuickItem* end);

  /// From the start to the end, in its own space; empty while it has nothing to reach from.
  const QList<QPointF>& Points() const { return _points; }
  /// A new shape now, as the next flicker would make.
  void Flicker();

 signals:
  void shapeChanged();
  void lookChanged();
  void colorChanged();
  void glowColorChanged();

 protected:
  QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData* data) override;
  void itemChange(ItemChange change, const ItemChangeData& value) override;

 private:
  void FollowVisibility();
  QPointF CentreOf(const QQuickItem* item) const;

  QPointer<QQuickItem> _start;
  QPointer<QQuickItem> _end;
  QColor _color = QColor("#fffbe0");
  QColor _glowColor = QColor(255, 214, 92, 110);
  double _lineWidth = 3;
  double _glowWidth = 10;
  int _segments = 9;
  double _jaggedness = 18;
  double _flickerInterval = 0.06;

  QList<QPointF> _points;
  Tween _flickers;
};
