// Keeps exactly one of two layout elements switched on, and tells each switch.
#pragma once

#include <QPointer>

#include "engine/scene/Component.h"

/// The elements are components, as a rule a layout element each, such as `LayoutElementSafePadding`.
class LayoutElementSwitcher : public Component {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(Component* primaryLayoutElement MEMBER primaryLayoutElement)
  Q_PROPERTY(Component* secondaryLayoutElement MEMBER secondaryLayoutElement)
  /// Writing it tells both events, even when nothing changes.
  Q_PROPERTY(bool IsPrimaryToggled READ IsPrimaryToggled WRITE SetPrimaryToggled)

 public:
  QPointer<Component> primaryLayoutElement;
  QPointer<Component> secondaryLayoutElement;

  bool IsPrimaryToggled() const;
  void SetPrimaryToggled(bool isPrimary);

  Q_INVOKABLE void Toggle() { SetPrimaryToggled(!IsPrimaryToggled()); }
  Q_INVOKABLE void Toggle(bool isPrimary) { SetPrimaryToggled(isPrimary); }

 signals:
  void onPrimaryToggled(bool isOn);
  void onSecondaryToggled(bool isOn);

 protected:
  /// Makes the two differ, by the primary's state, when both are on or both off.
  void OnEnable() override;
};
