// A scale of its own on an item, axis by axis, about the item's transform origin and over any scale the item has.
#pragma once

#include <QPointer>
#include <QQuickItem>
#include <QVector3D>

/// The depth axis is kept but has nothing to stretch in a flat scene.
class AxisScale final : public QQuickTransform {
  Q_OBJECT

 public:
  /// The item owns it.
  explicit AxisScale(QQuickItem* item);
  /// The item's own, made on first use: an item has one local scale, whoever sets it. Null for a null item.
  static AxisScale* Of(QQuickItem* item);

  QVector3D Scale() const { return _scale; }
  void SetScale(QVector3D scale);

  void applyTo(QMatrix4x4* matrix) const override;

 private:
  QPointer<QQuickItem> _item;
  QVector3D _scale{1, 1, 1};
};
