// Tweens of one value of a material, which end with the material.
#pragma once

#include "engine/motion/Tweens.h"
#include "engine/scene/Material.h"

namespace MaterialTweens {

inline Tween ColorTo(Material* material, int propertyId, const QColor& to, double seconds) {
  return Tweens::To<QColor>(
      material, [=] { return material->GetColor(propertyId); },
      [=](const QColor& color) { material->SetColor(propertyId, color); }, to, seconds);
}

inline Tween FloatTo(Material* material, int propertyId, double to, double seconds) {
  return Tweens::To<double>(
      material, [=] { return material->GetFloat(propertyId); },
      [=](double value) { material->SetFloat(propertyId, value); }, to, seconds);
}

}  // namespace MaterialTweens
