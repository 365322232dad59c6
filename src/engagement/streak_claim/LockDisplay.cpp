/*
 * Holds the lock flag and shows its inverse on the animator. A hidden animator is not told, but
 * the flag is kept, and `OnEnable` sends it again.
 */
#include "engagement/streak_claim/LockDisplay.h"

#include "engine/scene/SceneObject.h"
#include "framework/logging/ULog.h"

void LockDisplay::SetLocked(bool locked) {
  _locked = locked;
  emit lockedChanged();
  ShowLockState();
}

void LockDisplay::OnEnable() {
  ShowLockState();
}

void LockDisplay::ShowLockState() {
  if (ownAnimator && SceneObject::IsActiveInHierarchy(ownAnimator->Item())) {
    ownAnimator->SetBool(UnlockedHash, !_locked);
  }
}

void LockDisplay::Jiggle() {
  if (!_locked) {
    ULog::LogWarning("Tried to jiggle an unlocked lock!");
    return;
  }
  // Without an animator the signal below still goes out.
  if (ownAnimator) ownAnimator->SetTrigger(JiggleHash);
  emit onJiggle();
}

void LockDisplay::OnUnlockStarted() {
  emit onUnlockStarted();
}

void LockDisplay::OnUnlockLoopMovingUp() {
  emit onUnlock();
}

#include "moc_LockDisplay.cpp"
