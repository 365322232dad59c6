// Eases a colour of the material of a renderer.
#pragma once

#include "ui/materials/MaterialEffectForRenderer.h"

// Keeps both end colours in the base's QVariant fields, which the base hands back to the overrides
// below when it builds or restores.
class ColorTweenForRenderer : public MaterialEffectForRenderer {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QColor fromValue READ FromValue WRITE SetFromValue)
  Q_PROPERTY(QColor toValue READ ToValue WRITE SetToValue)

 public:
  // Both start as a valid colour with zero alpha, where a plain QColor() would be invalid.
  ColorTweenForRenderer() { _fromValue = _toValue = QColor(Qt::transparent); }

  QColor FromValue() const { return _fromValue.value<QColor>(); }
  // Only stores the value: a sequence already built keeps its own colours.
  void SetFromValue(const QColor& value) { _fromValue = value; }
  QColor ToValue() const { return _toValue.value<QColor>(); }
  void SetToValue(const QColor& value) { _toValue = value; }

 protected:
  Tween CreateTween(Material* mat, const QVariant& finalValue, double duration) override;
  QVariant MaterialPropertyGetter(Material* mat) const override;
  void MaterialPropertySetter(Material* mat, const QVariant& value) override;
};
