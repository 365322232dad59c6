/*
 * Gives the picture's tween its colour type: the base hands values over as QVariant, and these
 * overrides convert them to QColor for the stored property id.
 */
#include "ui/materials/ColorTweenForImage.h"

#include "ui/materials/MaterialTweens.h"

Tween ColorTweenForImage::CreateTween(Material* mat, const QVariant& finalValue, double duration) {
  return MaterialTweens::ColorTo(mat, ShaderPropertyId(), finalValue.value<QColor>(), duration);
}

QVariant ColorTweenForImage::MaterialPropertyGetter(Material* mat) const {
  return mat->GetColor(ShaderPropertyId());
}

void ColorTweenForImage::MaterialPropertySetter(Material* mat, const QVariant& value) {
  mat->SetColor(ShaderPropertyId(), value.value<QColor>());
}

#include "moc_ColorTweenForImage.cpp"
