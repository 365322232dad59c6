/*
 * Enters the streak counter in TargetList under its Order(), and takes it out again.
 */
#include "ui/targets/StreakCoinTarget.h"

#include "ui/targets/TargetList.h"

void StreakCoinTarget::InsertIntoTargetList() {
  TargetList::AddStreakCoinTarget(this, Order());
}

void StreakCoinTarget::RemoveFromTargetList() {
  TargetList::RemoveStreakCoinTarget(this);
}

#include "moc_StreakCoinTarget.cpp"
