/*
 * Switching writes opposite states to the two elements and then emits both signals, while enabling
 * steps in only when their states agree.
 */
#include "ui/layout/LayoutElementSwitcher.h"

bool LayoutElementSwitcher::IsPrimaryToggled() const {
  return primaryLayoutElement && primaryLayoutElement->IsEnabled();
}

void LayoutElementSwitcher::SetPrimaryToggled(bool isPrimary) {
  if (primaryLayoutElement) primaryLayoutElement->SetEnabled(isPrimary);
  if (secondaryLayoutElement) secondaryLayoutElement->SetEnabled(!isPrimary);
  emit onPrimaryToggled(isPrimary);
  emit onSecondaryToggled(!isPrimary);
}

void LayoutElementSwitcher::OnEnable() {
  if (!primaryLayoutElement || !secondaryLayoutElement) return;
  if (primaryLayoutElement->IsEnabled() != secondaryLayoutElement->IsEnabled()) return;
  // Both on turns the secondary off, and both off turns it on; the primary is not touched, so only
  // the secondary's signal goes out.
  const bool secondary = !primaryLayoutElement->IsEnabled();
  secondaryLayoutElement->SetEnabled(secondary);
  emit onSecondaryToggled(secondary);
}

#include "moc_LayoutElementSwitcher.cpp"
