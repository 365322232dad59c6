// The sign-in gate in front of the cash-out flow: a signed-in player goes straight in, a guest signs in first and then
// comes back to the flow, and any other change of identity under the flow sends the player to the dashboard.
#pragma once

#include "backend/auth/Auth.h"
#include "backend/auth/UserSnapshot.h"
#include "engine/motion/Animator.h"
#include "framework/channels/Command.h"
#include "shell/navigation/UIController.h"

class AuthHandler;
class CashOut;
class CashOutProgressUI;
class CashOutUI;
class ZorvoPointsDashboardDisplay;

/// On the cash-out view's object, so that each visit starts without a snapshot.
class CashOutAuth : public Component {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(UIController* uiController MEMBER uiController)
  /// Without it, the scene's own.
  Q_PROPERTY(AuthHandler* authHandler MEMBER authHandler)
  Q_PROPERTY(CashOut* cashOut MEMBER cashOut)
  Q_PROPERTY(CashOutUI* cashOutUI MEMBER cashOutUI)
  Q_PROPERTY(Animator* cashOutScreenAnimator MEMBER cashOutScreenAnimator)
  Q_PROPERTY(ZorvoPointsDashboardDisplay* zorvoPointsDisplay MEMBER zorvoPointsDisplay)
  Q_PROPERTY(CashOutProgressUI* progressUi MEMBER progressUi)
  Q_PROPERTY(bool isAuthNeeded READ IsAuthNeeded NOTIFY isAuthNeededChanged)

 public:
  QPointer<UIController> uiController;
  QPointer<AuthHandler> authHandler;
  QPointer<CashOut> cashOut;
  QPointer<CashOutUI> cashOutUI;
  QPointer<Animator> cashOutScreenAnimator;
  QPointer<ZorvoPointsDashboardDisplay> zorvoPointsDisplay;
  QPointer<CashOutProgressUI> progressUi;

  bool IsAuthNeeded() const { return _isAuthNeeded; }

  /// The cash-out view has become visible.
  Q_INVOKABLE void InterfaceShown();
  /// The sign-in that the gate asked for has finished.
  Q_INVOKABLE void AuthenticatedNewUser();
  /// The sign-in view opened from the gate.
  Q_INVOKABLE void CashOutWindowOpened();
  /// From the gate's sign-in button: the sign-in view comes up over the flow, which waits for it.
  Q_INVOKABLE void OnSignInPressed();

 signals:
  void isAuthNeededChanged();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnIdentityChangedImmediate(Auth::IProxyUser& user);
  /// The sign-in view went away; without a sign-in the flow ends with it.
  void OnSignInViewGone();
  void GoToCashOut();
  void FinishedAuthGoToCashOut();
  void SetAuthNeeded(bool isNeeded);
  UIView* CashOutView() const;
  void ToDashboard();

  std::optional<Auth::UserSnapshot> _userSnapshot;
  std::unique_ptr<ICommand> _stopIgnoringIdentityChanges;
  bool _isAuthNeeded = false;
  bool _waitsForSignIn = false;
};
