#include "ui/materials/MaterialEffect.h"

#include "engine/motion/Tweens.h"
#include "engine/scene/Find.h"

namespace {

quint64 NextCreationOrder() {
  static quint64 made = 0;
  return ++made;
}

}  // namespace

MaterialEffect::MaterialEffect() : _creationOrder(NextCreationOrder()) {}

void MaterialEffect::DestroyStep() {
  TurnEffectOff();
  if (!_isOwnerOfMaterial || !_ownedInstance) return;
  // The sequences of all effects on this target carry the copy as their id.
  Tweens::Kill(_ownedInstance.get());
  _ownedInstance.reset();
  if (Target()) AssignMaterialToTarget(_originalMaterial);
  _originalMaterial = nullptr;
}

void MaterialEffect::OnEnable() {
  const bool hadCopy = _materialInstance;
  if (!hadCopy) ShareMaterial();
  TurnEffectOn(!hadCopy);
}

void MaterialEffect::OnDisable() {
  TurnEffectOff();
}

void MaterialEffect::OnDestroy() {
  DestroyStep();
}

void MaterialEffect::ShareMaterial() {
  QList<MaterialEffect*> sharing = Find::AllOn<MaterialEffect>({Item()});
  sharing.removeIf([this](const MaterialEffect* other) {
    return !HasSameTargetKind(*other) || other->Target() != Target() || other->IsDestroyed();
  });
  std::ranges::sort(sharing, {}, &MaterialEffect::_creationOrder);

  // One that came later finds the copy made before it and takes it as it is.
  if (const auto found = std::ranges::find_if(sharing, [](const auto* other) { return other->_materialInstance; });
      found != sharing.end()) {
    const MaterialEffect& holder = **found;
    _originalMaterial = holder._originalMaterial;
    _materialInstance = holder._materialInstance;
    _renderMaterial = holder._renderMaterial;
    return;
  }

  MaterialEffect& owner = *sharing.first();
  Material* previous = owner.GetMaterialForTarget();
  // A target that drew with no material gets an empty one, and none again in the end.
  owner._ownedInstance = previous ? previous->Copy() : Material().Copy();
  Material* copy = owner._ownedInstance.get();
  owner.AssignMaterialToTarget(copy);
  Material* rendering = owner.GetRenderingMaterial();
  for (MaterialEffect* effect : sharing) {
    effect->_isOwnerOfMaterial = effect == &owner;
    effect->_originalMaterial = previous;
    effect->_materialInstance = copy;
    effect->_renderMaterial = rendering;
  }
}

#include "moc_MaterialEffect.cpp"
