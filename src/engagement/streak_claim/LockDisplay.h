// The padlock on the streak-point claim button: shut while the points cannot be claimed, it jiggles when tried and
// springs open when they can.
#pragma once

#include <QPointer>
#include <QQmlEngine>

#include "engine/motion/Animator.h"
#include "engine/scene/Component.h"

class LockDisplay : public Component {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(bool locked READ IsLocked WRITE SetLocked NOTIFY lockedChanged)
  Q_PROPERTY(Animator* ownAnimator MEMBER ownAnimator)

 public:
  static constexpr auto UnlockedHash = "Unlocked";
  static constexpr auto JiggleHash = "Jiggle";

  bool IsLocked() const { return _locked; }
  void SetLocked(bool locked);
  /// Only a shut lock jiggles.
  Q_INVOKABLE void Jiggle();

  /// Animation events of the opening clip.
  Q_INVOKABLE void OnUnlockStarted();
  Q_INVOKABLE void OnUnlockLoopMovingUp();

  /// Developer commands.
  Q_INVOKABLE void LockTest() { SetLocked(true); }
  Q_INVOKABLE void UnlockTest() { SetLocked(false); }
  Q_INVOKABLE void JiggleTest() { Jiggle(); }

  QPointer<Animator> ownAnimator;

 signals:
  void lockedChanged();
  void onJiggle();
  void onUnlockStarted();
  void onUnlock();

 protected:
  void OnEnable() override;

 private:
  void ShowLockState();

  bool _locked = true;
};
