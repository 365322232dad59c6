/*
 * Keeps a player with a limited account at the entrance of the cash-out flow until they have a
 * standard one. InterfaceShown takes a snapshot of the user and either starts the screens or
 * leaves the account step showing. The sign-in button then raises _waitsForSignIn, and either a
 * newly fetched reward config or the closing of the sign-in view settles that wait. The snapshot
 * is what later identity changes are compared with; while it is empty, no change sends anybody
 * away.
 */
#include "cashout/CashOutAuth.h"

#include "accounts/signin/AuthHandler.h"
#include "backend/auth/IProxyUser.h"
#include "cashout/CashOut.h"
#include "cashout/CashOutProgressUI.h"
#include "cashout/CashOutUI.h"
#include "data/models/UserRewardConfig.h"
#include "data/user_data/UserDataManager.h"
#include "engine/views/UIMessages.h"
#include "shell/sound/SoundEffects.h"
#include "ui/widgets/ZorvoPointsDashboardDisplay.h"

namespace {

const ULogPrefixer& Log() {
  static const auto log = ULogPrefixer::Get<CashOutAuth>();
  return log;
}

}  // namespace

void CashOutAuth::OnEnable() {
  Auth::IdentityChangedImmediate(WhileEnabled(), [this](Auth::IProxyUser& user) { OnIdentityChangedImmediate(user); });
  // The handler found here is kept in the member, so OnDisable disconnects from the same object.
  if (!authHandler) authHandler = AuthHandler::Instance();
  if (authHandler) {
    connect(authHandler, &AuthHandler::newUserRewardConfigFetched, this, [this] {
      // A config can also be fetched when no sign-in was asked for; such a signal passes by.
      if (_waitsForSignIn) AuthenticatedNewUser();
    });
  }
  if (UIView* signIn = uiController ? uiController->GetUIView(UIController::View::Auth) : nullptr) {
    connect(signIn, &UIView::visibilityChanged, this, [this, signIn] {
      if (signIn->GetVisibility() == UIView::Visibility::NotVisible) OnSignInViewGone();
    });
  }
}

void CashOutAuth::OnDisable() {
  _userSnapshot.reset();
  _waitsForSignIn = false;
  // The connections to the handler and to the sign-in view are cut by hand. Left in place, the
  // next OnEnable would add a second set and each signal would run its slot twice.
  if (authHandler) disconnect(authHandler, nullptr, this, nullptr);
  if (UIView* signIn = uiController ? uiController->GetUIView(UIController::View::Auth) : nullptr) {
    disconnect(signIn, nullptr, this, nullptr);
  }
}

void CashOutAuth::InterfaceShown() {
  // A snapshot means that the visit is already under way. After a sign-in AuthenticatedNewUser has
  // started the screens itself, and showing the view again must not start them twice.
  if (_userSnapshot) return;
  const Auth::UserSnapshot snapshot = Auth::User().Snapshot();
  if (!snapshot.IsAuthenticated || snapshot.UncorrectedUserId.isEmpty()) {
    Log().LogError("unexpectedly a guest user; need to wait for limited or standard auth");
    return ToDashboard();
  }
  _userSnapshot = snapshot;
  SetAuthNeeded(Auth::User().IsLimitedAccount());
  if (!IsAuthNeeded()) {
    if (progressUi) progressUi->SetAuthRequired(false);
    _stopIgnoringIdentityChanges.reset();
    GoToCashOut();
    return;
  }
  // The sign-in is itself a change of identity, which CashOutUI would otherwise answer by going to
  // the dashboard.
  if (cashOutUI) _stopIgnoringIdentityChanges = cashOutUI->TemporarilyIgnoreIdentityChanges();
  if (progressUi) {
    progressUi->SetAuthRequired(true);
    progressUi->SetAccountSetup();
  }
}

void CashOutAuth::OnSignInPressed() {
  SoundEffects::PlayIfPresent(&SoundEffects::uiButton1);
  _waitsForSignIn = true;
  // The flow waits under the sign-in view and goes on where it was once the player has signed in.
  UIController::DisableSceneObjectWhenHidden(CashOutView(), false);
  if (uiController) {
    uiController->ChangeShowAnimation(UIController::View::Auth, UIController::ShowAnimation::FromBottom);
    uiController->ChangeHideAnimation(UIController::View::CashOut, UIController::HideAnimation::ToTop);
    uiController->ToAuth();
  }
  CashOutWindowOpened();
}

void CashOutAuth::AuthenticatedNewUser() {
  Auth::IProxyUser& user = Auth::User();
  // A limited account does not pass. If it is the same user, the wait stays on and a later config
  // can still end it; another limited user goes back to the dashboard.
  if (user.IsLimitedAccount()) {
    if (user.IsSame(_userSnapshot)) return Log().LogWarning("same user is authenticated after sign in");
    Log().LogWarning("authenticated new user, but they're still limited! back to dash");
    return ToDashboard();
  }
  Log().Log("authenticated new standard user");
  // Lowered before the views change, so that the sign-in view going away now is not taken for a
  // player giving up.
  _waitsForSignIn = false;
  UIController::DisableSceneObjectWhenHidden(CashOutView(), true);
  // The move empties the member, so the command runs once at most.
  if (const auto command = std::move(_stopIgnoringIdentityChanges)) command->Execute();
  _userSnapshot = user.Snapshot();
  SetAuthNeeded(false);
  if (progressUi) progressUi->SetAuthRequired(false);
  FinishedAuthGoToCashOut();
}

void CashOutAuth::CashOutWindowOpened() {
  if (Auth::User().IsStandardAccount()) return;
  if (AuthHandler* handler = authHandler ? authHandler.data() : AuthHandler::Instance()) handler->CheckLastLogin();
}

void CashOutAuth::OnIdentityChangedImmediate(Auth::IProxyUser& user) {
  // For a standard account neither the points display nor the comparison with the snapshot runs.
  if (user.IsStandardAccount()) return;
  if (zorvoPointsDisplay) {
    const auto urc = UserDataManager::Instance()->GetUserRewardConfigCachedValue();
    if (urc) {
      zorvoPointsDisplay->SetPoints(urc->ZorvoPoints());
    } else {
      zorvoPointsDisplay->SetUnknown();
    }
  }
  // Before the flow has taken its snapshot there is nobody to send away: the view is only being enabled.
  if (!_userSnapshot || user.IsSame(_userSnapshot)) return;
  Log().LogError("user identity changed; booting them out of cash out flow");
  ToDashboard();
}

void CashOutAuth::OnSignInViewGone() {
  // Reads and clears the wait in one step: a view that closes after a finished sign-in finds it
  // false and changes nothing.
  if (!std::exchange(_waitsForSignIn, false)) return;
  // The player left the sign-in without signing in; the flow they left goes with it.
  UIView* view = CashOutView();
  UIController::DisableSceneObjectWhenHidden(view, true);
  // If the view is hidden by now, there is no hiding left to come that would deactivate it, so
  // that happens here.
  if (view && view->GetVisibility() == UIView::Visibility::NotVisible) SceneObject::SetActive(view->Item(), false);
}

void CashOutAuth::GoToCashOut() {
  // The screens start over on the platform page, which loads the configuration, and come in a moment later; the
  // steps show that page, also after the account step of a guest who has just signed in.
  if (progressUi) progressUi->SetChoosePlatform();
  if (!cashOutUI) return;
  // The reset comes first, so that the delayed trigger meets the restarted animator.
  cashOutUI->ResetAnimator(true);
  StartRoutine(cashOutUI->WaitAndShow());
}

void CashOutAuth::FinishedAuthGoToCashOut() {
  if (uiController) {
    uiController->ChangeShowAnimation(UIController::View::CashOut, UIController::ShowAnimation::FromBottom);
    uiController->ToCashOut();
  }
  GoToCashOut();
}

void CashOutAuth::SetAuthNeeded(bool isNeeded) {
  if (std::exchange(_isAuthNeeded, isNeeded) != isNeeded) emit isAuthNeededChanged();
}

UIView* CashOutAuth::CashOutView() const {
  return uiController ? uiController->GetUIView(UIController::View::CashOut) : nullptr;
}

void CashOutAuth::ToDashboard() {
  // Dropped before leaving, so that a further identity change does not send the player away again
  // and the next visit takes its own snapshot.
  _userSnapshot.reset();
  if (uiController) uiController->ToDashboard();
}

#include "moc_CashOutAuth.cpp"
