#include "framework/conditions/ConditionallyActiveScriptCondition.h"

#include "framework/conditions/WeakListProperty.h"

void ConditionallyActiveScriptCondition::SetToggled(bool tf) {
  if (std::exchange(_toggledOn, tf) == tf) return;
  for (const auto& dependent : std::as_const(_toUpdateOnToggleChanged)) {
    if (IsLive(dependent)) dependent->RecheckConditions();
  }
}

QQmlListProperty<ConditionallyActive> ConditionallyActiveScriptCondition::ToUpdate() {
  return WeakListProperty(this, _toUpdateOnToggleChanged);
}

#include "moc_ConditionallyActiveScriptCondition.cpp"
