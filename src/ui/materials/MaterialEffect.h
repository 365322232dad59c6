// The base of effects that animate a material of a picture or a renderer without changing the material that others
// share: the first effect switched on for a target gives it a copy, which all effects on that target then animate,
// and the copy's maker gives the target its previous material back when it is destroyed.
#pragma once

#include <memory>

#include "engine/scene/Component.h"
#include "engine/scene/Material.h"

/// Of the effects of one kind on one object and one target, the one made first makes the copy.
class MaterialEffect : public Component {
  Q_OBJECT
  QML_ANONYMOUS

 public:
  MaterialEffect();

  /// The material that the effect animates, for code that reads or sets its other values. Null while it has none.
  Material* RenderMaterial() const { return _renderMaterial; }

 protected:
  /// Run when the component is destroyed.
  virtual void DestroyStep();
  virtual void AssignMaterialToTarget(Material* mat) = 0;
  virtual Material* GetMaterialForTarget() const = 0;
  /// What the target draws with.
  virtual Material* GetRenderingMaterial() const = 0;
  virtual void TurnEffectOn(bool justCreatedMaterial) = 0;
  virtual void TurnEffectOff() = 0;

  /// What the effect animates, and whether `other` is of the same kind of target.
  virtual const QObject* Target() const = 0;
  virtual bool HasSameTargetKind(const MaterialEffect& other) const = 0;

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void ShareMaterial();

  /// The order in which effects were made: a total order on which all effects of a target agree.
  quint64 _creationOrder;
  QPointer<Material> _renderMaterial;
  QPointer<Material> _materialInstance;
  QPointer<Material> _originalMaterial;
  bool _isOwnerOfMaterial = false;
  std::unique_ptr<Material> _ownedInstance;
};
