/*
 * Gives the renderer's tween its colour type. The base checks that there is a material before it
 * calls these overrides, so they use mat without a check of their own.
 */
#include "ui/materials/ColorTweenForRenderer.h"

#include "ui/materials/MaterialTweens.h"

Tween ColorTweenForRenderer::CreateTween(Material* mat, const QVariant& finalValue, double duration) {
  return MaterialTweens::ColorTo(mat, ShaderPropertyId(), finalValue.value<QColor>(), duration);
}

QVariant ColorTweenForRenderer::MaterialPropertyGetter(Material* mat) const {
  return mat->GetColor(ShaderPropertyId());
}

void ColorTweenForRenderer::MaterialPropertySetter(Material* mat, const QVariant& value) {
  mat->SetColor(ShaderPropertyId(), value.value<QColor>());
}

#include "moc_ColorTweenForRenderer.cpp"
