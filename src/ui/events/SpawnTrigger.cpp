/*
 * Enabling, destruction or an explicit call leads to Spawn, whichever the trigger type names.
 * Spawn checks the single-use mark and the template, looks for a parent that is not going away,
 * and instantiates the thing there.
 */
#include "ui/events/SpawnTrigger.h"

#include "engine/core/Console.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Stage.h"
#include "ui/extensions/EngineObjectExtensions.h"

namespace {

/// The object just below the scene, on the way up from `item`.
QQuickItem* TopOf(QQuickItem* item) {
  // For a scene holding A, which holds B, starting at B gives A. With no scene above, it ends at
  // the topmost ancestor.
  while (QQuickItem* parent = SceneObject::ParentOf(item)) {
    if (qobject_cast<Scene*>(parent)) break;
    item = parent;
  }
  return item;
}

}  // namespace

void SpawnTrigger::OnCreate() {
  if (!thingToSpawn) Console::Error("No thing to spawn", this);
}

void SpawnTrigger::OnEnable() {
  if (triggerType == TriggerType::SpawnOnEnable) Spawn();
}

void SpawnTrigger::OnDestroy() {
  if (triggerType == TriggerType::SpawnOnDestroy) Spawn();
}

void SpawnTrigger::Trigger() {
  if (triggerType != TriggerType::SpawnOnTrigger) {
    Console::Error("Trigger called, but trigger type is not SpawnOnTrigger", this);
    return;
  }
  Spawn();
}

void SpawnTrigger::Spawn() {
  if (singleUse && _spawned) return;
  if (!thingToSpawn) return;
  // An empty optional means no spawn at all; a null pointer inside it means a spawn without a
  // parent.
  const std::optional<QQuickItem*> parent = LivingParent();
  if (!parent) {
    Console::Warning("SpawnTrigger: nothing is spawned into a scene that is going", this);
    return;
  }
  // Set after the checks, so a refused attempt does not use up a single-use trigger, and before
  // instantiating, so a spawn set off from within is turned away.
  _spawned = true;
  EngineObjectExtensions::InstantiateWithTemplateLink(thingToSpawn, *parent);
}

QQuickItem* SpawnTrigger::ChosenParent() const {
  switch (parentType) {
    case ParentType::NoParent: return nullptr;
    case ParentType::ParentToThis: return Item();
    case ParentType::ParentToOurParent: return SceneObject::ParentOf(Item());
    case ParentType::ParentToRoot: return TopOf(Item());
  }
  return nullptr;
}

std::optional<QQuickItem*> SpawnTrigger::LivingParent() const {
  QQuickItem* parent = ChosenParent();
  if (!parent) {
    if (SceneObject::IsGoing(Scenes::Active())) return std::nullopt;
    return nullptr;
  }
  while (parent && SceneObject::IsGoing(parent)) parent = SceneObject::ParentOf(parent);
  // A parent that is going is passed over for its nearest ancestor that stays; running out of
  // ancestors, or reaching the stage, leaves no place to spawn.
  if (!parent || parent == Stage::Get()) return std::nullopt;
  return parent;
}

#include "moc_SpawnTrigger.cpp"
