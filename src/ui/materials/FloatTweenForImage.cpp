/*
 * Gives the picture's tween its number type: values pass through the base as QVariant and become
 * doubles here, read and written under one shader property id.
 */
#include "ui/materials/FloatTweenForImage.h"

#include "ui/materials/MaterialTweens.h"

Tween FloatTweenForImage::CreateTween(Material* mat, const QVariant& finalValue, double duration) {
  return MaterialTweens::FloatTo(mat, ShaderPropertyId(), finalValue.toDouble(), duration);
}

QVariant FloatTweenForImage::MaterialPropertyGetter(Material* mat) const {
  return mat->GetFloat(ShaderPropertyId());
}

void FloatTweenForImage::MaterialPropertySetter(Material* mat, const QVariant& value) {
  mat->SetFloat(ShaderPropertyId(), value.toDouble());
}

#include "moc_FloatTweenForImage.cpp"
