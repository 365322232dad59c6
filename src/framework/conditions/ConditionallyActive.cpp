/*
 * Evaluates one condition and switches two lists of scene objects by the answer: the first is
 * active while it holds, the second while it does not. The events subscribed to at creation all
 * end in `RecheckOn`, which drops those that the flags leave out. A recheck sets the targets
 * before it emits its signal, so listeners find the objects already switched.
 */
#include "framework/conditions/ConditionallyActive.h"

#include <QMetaMethod>

#include "engine/core/Console.h"
#include "engine/core/WeakListProperty.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"
#include "framework/FrameworkHooks.h"
#include "framework/conditions/Conditions.h"

namespace {

// Takes a copy, because a binding that reacts to the switch may refill the list.
void SetAllActive(QList<QPointer<QQuickItem>> targets, bool isActive) {
  for (const auto& target : std::as_const(targets)) SceneObject::SetActive(target, isActive);
}

}  // namespace

bool ConditionallyActive::IsConditionMet() const {
  return ICondition::Holds(_condition);
}

void ConditionallyActive::RecheckConditions() {
  const bool isMet = IsConditionMet();
  // With `_deactivatesMetTargets` off, an unmet condition leaves this list alone, so a target once
  // switched on stays on.
  if (isMet || _deactivatesMetTargets) SetAllActive(_conditionMetTargets, isMet);
  // Runs second, so an object in both lists is switched on and then off again when the condition
  // holds.
  if (!isMet || _deactivatesNotMetTargets) SetAllActive(_conditionNotMetTargets, !isMet);
  if (isMet) {
    emit conditionMet();
  } else {
    emit conditionNotMet();
  }
}

void ConditionallyActive::OnCreate() {
  const auto listen = [this](auto& event, ConditionCheck check) {
    // Subscribed whatever the flags say, because they are tested on arrival. A later change to
    // `recheckConditions` therefore needs no new subscription.
    event.Subscribe(this, [this, check] { RecheckOn(check); });
  };
  auto& hooks = FrameworkHooks::Get();
  listen(Scenes::Loaded, OnSceneLoaded);
  listen(Scenes::ActiveChanged, OnActiveSceneChanged);
  listen(Scenes::Unloaded, OnSceneUnloaded);
  listen(hooks.identityChanged, OnUserIdentityChange);
  listen(hooks.shakeToggleChanged, OnShakeToggleChanged);
  listen(hooks.userRewardConfigUpdated, OnUserRewardConfigUpdated);
  listen(hooks.remoteConfigBecameReady, OnRemoteConfigReady);

  // Only reported: without a condition every check counts as not met.
  if (!_condition) Console::Error("no condition set!", Item());
  if (!HasAnyEffect()) Console::Error("no targets or listeners set!", Item());
}

QQmlListProperty<QQuickItem> ConditionallyActive::MetTargets() {
  return WeakListProperty(this, _conditionMetTargets);
}

QQmlListProperty<QQuickItem> ConditionallyActive::NotMetTargets() {
  return WeakListProperty(this, _conditionNotMetTargets);
}

void ConditionallyActive::RecheckOn(ConditionCheck event) {
  // With flags 2 and 8 set, event 4 is dropped. `All` is -1, which has every bit set.
  if (_recheckConditions.testFlag(event)) RecheckConditions();
}

bool ConditionallyActive::HasAnyEffect() const {
  return !_conditionMetTargets.isEmpty() || !_conditionNotMetTargets.isEmpty() ||
         isSignalConnected(QMetaMethod::fromSignal(&ConditionallyActive::conditionMet)) ||
         isSignalConnected(QMetaMethod::fromSignal(&ConditionallyActive::conditionNotMet));
}

#include "moc_ConditionallyActive.cpp"
