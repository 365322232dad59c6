// An item that is drawn at a sorting layer and order of its own wherever it sits, as a particle system or a line
// effect is; what it holds is its drawing, and its material is what that drawing binds to.
#pragma once

#include <QPointer>

#include "engine/scene/Material.h"
#include "engine/scene/SortingCanvas.h"

/// A canvas that always overrides sorting: unlike a canvas, a renderer never takes its place from the one above it.
class SortingRenderer : public SortingCanvas {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(Material* material READ GetMaterial WRITE SetMaterial NOTIFY materialChanged)

 public:
  explicit SortingRenderer(QQuickItem* parent = nullptr);

  /// Null when it draws with none, or once its material is gone.
  Material* GetMaterial() const { return _material; }
  void SetMaterial(Material* material);

 signals:
  void materialChanged();

 private:
  QPointer<Material> _material;
};
