// Blends a graphic's colour from one colour to another as a factor goes from 0 to 1.
#pragma once

#include <QColor>
#include <QPointer>
#include <QQuickItem>

#include "ui/effects/ChangeByFactor.h"

/// The graphic is any item with a `color`: a `Rectangle`, a `Label`, a shape.
class ChangeColorByFactor : public ChangeByFactor {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QQuickItem* targetGraphic MEMBER targetGraphic)
  Q_PROPERTY(QColor minColor MEMBER minColor)
  Q_PROPERTY(QColor maxColor MEMBER maxColor)

 public:
  QPointer<QQuickItem> targetGraphic;
  QColor minColor;
  QColor maxColor;

  /// Channel by channel, alpha too.
  static QColor Blend(const QColor& from, const QColor& to, double f);

 protected:
  void ApplyFactor(double normalizedFactor) override;
};
