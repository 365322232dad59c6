// A material effect on a renderer, such as the colour of a line effect or of a particle system.
#pragma once

#include "engine/scene/SortingRenderer.h"
#include "ui/materials/MaterialPropertyTween.h"

class MaterialEffectForRenderer : public MaterialPropertyTween {
  Q_OBJECT
  QML_ANONYMOUS
  Q_PROPERTY(SortingRenderer* target MEMBER target)

 public:
  QPointer<SortingRenderer> target;

 protected:
  void AssignMaterialToTarget(Material* mat) override {
    if (target) target->SetMaterial(mat);
  }
  Material* GetMaterialForTarget() const override { return target ? target->GetMaterial() : nullptr; }
  Material* GetRenderingMaterial() const override { return GetMaterialForTarget(); }
  const QObject* Target() const override { return target; }
  bool HasSameTargetKind(const MaterialEffect& other) const override {
    return dynamic_cast<const MaterialEffectForRenderer*>(&other);
  }
};
