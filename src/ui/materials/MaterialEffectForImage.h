// A material effect on a picture that draws through a material.
#pragma once

#include "ui/materials/MaterialImage.h"
#include "ui/materials/MaterialPropertyTween.h"

class MaterialEffectForImage : public MaterialPropertyTween {
  Q_OBJECT
  QML_ANONYMOUS
  Q_PROPERTY(MaterialImage* target MEMBER target)

 public:
  QPointer<MaterialImage> target;

 protected:
  void AssignMaterialToTarget(Material* mat) override {
    if (target) target->SetMaterial(mat);
  }
  Material* GetMaterialForTarget() const override { return target ? target->GetMaterial() : nullptr; }
  /// A picture here draws with its own material: nothing masks it with another.
  Material* GetRenderingMaterial() const override { return GetMaterialForTarget(); }
  const QObject* Target() const override { return target; }
  bool HasSameTargetKind(const MaterialEffect& other) const override {
    return dynamic_cast<const MaterialEffectForImage*>(&other);
  }
};
