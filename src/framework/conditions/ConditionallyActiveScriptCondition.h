// A condition that code or QML switches by hand.
#pragma once

#include "framework/conditions/ConditionallyActive.h"
#include "framework/conditions/Conditions.h"

// Being both a component and an `ICondition`, it can sit in the scene and serve in a condition
// tree. The tree does not watch it, so a toggle reaches just the components in its list.
class ConditionallyActiveScriptCondition : public Component, public ICondition {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QQmlListProperty<ConditionallyActive> toUpdateOnToggleChanged READ ToUpdate)
  /// The value it starts with.
  Q_PROPERTY(bool toggledOn MEMBER _toggledOn)

 public:
  bool IsMet() const override { return _toggledOn; }
  bool Toggled() const { return _toggledOn; }
  Q_INVOKABLE void Toggle() { SetToggled(!_toggledOn); }
  Q_INVOKABLE void SetToggled(bool tf);

 private:
  QQmlListProperty<ConditionallyActive> ToUpdate();

  QList<QPointer<ConditionallyActive>> _toUpdateOnToggleChanged;
  // Set directly by the QML property, which, unlike `SetToggled`, rechecks nothing.
  bool _toggledOn = true;
};
