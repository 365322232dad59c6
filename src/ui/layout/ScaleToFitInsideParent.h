// Scales its item uniformly so that the item's preferred size fits inside its parent, and centres it there.
#pragma once

#include <QList>
#include <QMetaObject>
#include <QSizeF>

#include "engine/scene/Component.h"

/// The preferred size is the item's implicit size. While it is on, it owns the item's position, scale and transform
/// origin; switched off, it lets go and the item keeps them. It refits when switched on, when the item's size or
/// preferred size changes, and when the parent or the parent's size changes.
class ScaleToFitInsideParent : public Component {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(double minScale MEMBER minScale)
  Q_PROPERTY(double maxScale MEMBER maxScale)

 public:
  double minScale = 0;
  double maxScale = 1000;

  /// Never NaN: an item or parent without size gives a scale of 0 or the least positive one, within the bounds.
  static double FitScale(QSizeF preferred, QSizeF parent, double minScale, double maxScale);

  /// Fits at once.
  Q_INVOKABLE void SetDirty() { Fit(); }

 protected:
  void OnEnable() override;
  void OnStart() override;
  void OnDisable() override;

 private:
  /// A canvas at the top of its canvases is sized by the screen, so it may only be scaled at the top of its scene.
  bool IsValid() const;
  void Fit();
  void FollowParent();

  bool _hasParent = false;
  bool _isFitting = false;
  QList<QMetaObject::Connection> _followed;
  QList<QMetaObject::Connection> _parent;
};
