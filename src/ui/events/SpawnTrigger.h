// Makes an instance of a template when switched on, when destroyed or when told to, under the parent it is set to.
#pragma once

#include <QPointer>
#include <QQmlComponent>
#include <QQuickItem>

#include "engine/scene/Component.h"

/// What goes with its own object is no place for what it spawns as it is destroyed: the instance then goes under the
/// nearest object above that stays, and when the whole scene goes, nothing is spawned.
class SpawnTrigger : public Component {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(TriggerType triggerType MEMBER triggerType)
  Q_PROPERTY(bool singleUse MEMBER singleUse)
  Q_PROPERTY(ParentType parentType MEMBER parentType)
  Q_PROPERTY(QQmlComponent* thingToSpawn MEMBER thingToSpawn)

 public:
  enum class TriggerType { SpawnOnEnable = 0, SpawnOnDestroy = 1, SpawnOnTrigger = 2 };
  Q_ENUM(TriggerType)
  /// `NoParent` is the top of the active scene, `ParentToRoot` the top object of its own hierarchy.
  enum class ParentType { NoParent = 0, ParentToThis = 1, ParentToOurParent = 2, ParentToRoot = 3 };
  Q_ENUM(ParentType)

  TriggerType triggerType = TriggerType::SpawnOnEnable;
  bool singleUse = false;
  ParentType parentType = ParentType::NoParent;
  QPointer<QQmlComponent> thingToSpawn;

  Q_INVOKABLE void Trigger();

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnDestroy() override;

 private:
  void Spawn();
  /// Null for the top of the active scene.
  QQuickItem* ChosenParent() const;
  /// The chosen parent, or the nearest object above it that is not going; none when all of it goes.
  std::optional<QQuickItem*> LivingParent() const;

  bool _spawned = false;
};
