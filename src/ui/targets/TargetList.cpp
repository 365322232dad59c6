/*
 * Routes each kind of target to its own tracker in the one shared instance, so points and streak
 * counters never compete with each other.
 */
#include "ui/targets/TargetList.h"

#include "ui/targets/StreakCoinTarget.h"
#include "ui/targets/ZorvoCoinTarget.h"

void TargetList::AddZorvoPointCoinTarget(ZorvoCoinTarget* target, int order) {
  Instance()->_zorvoPointCoinTargets.AddTarget(target, order);
}

void TargetList::AddStreakCoinTarget(StreakCoinTarget* target, int order) {
  Instance()->_streakCoinTargets.AddTarget(target, order);
}

void TargetList::RemoveZorvoPointCoinTarget(const ZorvoCoinTarget* target) {
  // Checked before Instance() is reached, which would otherwise make the list just to remove from
  // it, or throw during shutdown.
  if (IsCreated() && !IsShuttingDown()) Instance()->_zorvoPointCoinTargets.RemoveTarget(target);
}

void TargetList::RemoveStreakCoinTarget(const StreakCoinTarget* target) {
  if (IsCreated() && !IsShuttingDown()) Instance()->_streakCoinTargets.RemoveTarget(target);
}

bool TargetList::GetTargetZorvoPointCoin(ZorvoCoinTarget*& target) {
  // Unlike removing, asking makes the list if there is none yet.
  return Instance()->_zorvoPointCoinTargets.GetTarget(target);
}

bool TargetList::GetTargetStreakCoin(StreakCoinTarget*& target) {
  return Instance()->_streakCoinTargets.GetTarget(target);
}

#include "moc_TargetList.cpp"
