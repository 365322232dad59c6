/*
 * Keeps sorting overridden by answering the canvas's own change signal, and reports when its
 * material is replaced or destroyed.
 */
#include "engine/scene/SortingRenderer.h"

SortingRenderer::SortingRenderer(QQuickItem* parent) : SortingCanvas(parent) {
  connect(this, &SortingCanvas::sortingChanged, this, [this] {
    // This raises sortingChanged again, but the flag is true by then, so the recursion ends.
    if (!OverridesSorting()) SetOverrideSorting(true);
  });
}

void SortingRenderer::SetMaterial(Material* material) {
  if (_material == material) return;
  if (_material) disconnect(_material, &QObject::destroyed, this, nullptr);
  _material = material;
  if (material) connect(material, &QObject::destroyed, this, &SortingRenderer::materialChanged);
  emit materialChanged();
}

#include "moc_SortingRenderer.cpp"
