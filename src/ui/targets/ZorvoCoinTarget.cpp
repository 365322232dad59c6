/*
 * Enters and leaves the points-coin list when the base class asks, and passes hits to its swell
 * effect, if set.
 */
#include "ui/targets/ZorvoCoinTarget.h"

#include "ui/targets/TargetList.h"

void ZorvoCoinTarget::Hit() {
  if (_scaleOnEventEffect) _scaleOnEventEffect->Hit();
}

void ZorvoCoinTarget::InsertIntoTargetList() {
  TargetList::AddZorvoPointCoinTarget(this, Order());
}

void ZorvoCoinTarget::RemoveFromTargetList() {
  TargetList::RemoveZorvoPointCoinTarget(this);
}

#include "moc_ZorvoCoinTarget.cpp"
