/*
 * Holds a switch and, when its value really changes, has the listed components that still live
 * check their conditions again.
 */
#include "framework/conditions/ConditionallyActiveScriptCondition.h"

#include "engine/core/WeakListProperty.h"

void ConditionallyActiveScriptCondition::SetToggled(bool tf) {
  // Stores the new value before any dependent rechecks, since that check may read it back through
  // `IsMet`.
  if (std::exchange(_toggledOn, tf) == tf) return;
  // A copy, because a listener may refill the list.
  for (const auto dependents = _toUpdateOnToggleChanged; const auto& dependent : dependents) {
    if (IsLive(dependent)) dependent->RecheckConditions();
  }
}

QQmlListProperty<ConditionallyActive> ConditionallyActiveScriptCondition::ToUpdate() {
  return WeakListProperty(this, _toUpdateOnToggleChanged);
}

#include "moc_ConditionallyActiveScriptCondition.cpp"
