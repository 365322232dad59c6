/*
 * Swaps the material and announces it.
 */
#include "ui/materials/MaterialImage.h"

void MaterialImage::SetMaterial(Material* material) {
  if (_material == material) return;
  if (_material) disconnect(_material, &QObject::destroyed, this, nullptr);
  _material = material;
  // When the material dies, bindings are told to read again and get null.
  if (material) connect(material, &QObject::destroyed, this, &MaterialImage::materialChanged);
  emit materialChanged();
}

#include "moc_MaterialImage.cpp"
