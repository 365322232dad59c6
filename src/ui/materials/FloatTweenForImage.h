// Eases a number of the material of a picture.
#pragma once

#include "ui/materials/MaterialEffectForImage.h"

// Keeps both end numbers as doubles in the base's QVariant fields, from which the base builds its
// sequence.
class FloatTweenForImage : public MaterialEffectForImage {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(double fromValue READ FromValue WRITE SetFromValue)
  Q_PROPERTY(double toValue READ ToValue WRITE SetToValue)

 public:
  // Gives both fields a number from the start, so that neither is an invalid QVariant.
  FloatTweenForImage() { _fromValue = _toValue = 0.0; }

  double FromValue() const { return _fromValue.toDouble(); }
  void SetFromValue(double value) { _fromValue = value; }
  double ToValue() const { return _toValue.toDouble(); }
  // Takes effect when a sequence is next built, not on a restart of the one that is kept.
  void SetToValue(double value) { _toValue = value; }

 protected:
  Tween CreateTween(Material* mat, const QVariant& finalValue, double duration) override;
  QVariant MaterialPropertyGetter(Material* mat) const override;
  void MaterialPropertySetter(Material* mat, const QVariant& value) override;
};
