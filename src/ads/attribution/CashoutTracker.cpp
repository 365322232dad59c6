/*
 * Fires the cash-out milestone from either of two sources: events raised in this app, or the
 * cash-out config fetched once a standard account is in use. Both lead to Trigger, where the
 * stored flag lets only the first through. The subscriptions are tied to a lifetime that is
 * renewed when the tracker is disabled.
 */
#include "ads/attribution/CashoutTracker.h"

#include "accounts/verification/CashOutVerification.h"
#include "backend/auth/Auth.h"
#include "backend/auth/IProxyUser.h"
#include "cashout/CashOut.h"
#include "data/user_data/UserDataManager.h"
#include "framework/tasks/TaskExtensions.h"

void CashoutTracker::OnEventHandlerInitialized() {
  if (!HaveTokenForCurrentGame()) return SetEnabled(false);
  // Loaded before subscribing, so a milestone fired in an earlier run costs no subscription and no
  // server request.
  LoadState(_state, "OnEventHandlerInitialized");
  if (_state.triggered) return SetEnabled(false);
  Auth::IdentityChangedImmediate(_watching, [this](Auth::IProxyUser& user) { OnAuthStateChanged(user); });
  CashOut::OnCashoutComplete.Subscribe(_watching, [this](bool, const CashOut::CashoutPlatform&) { OnCashout(); });
  CashOutVerification::OnVerified.Subscribe(_watching, this, &CashoutTracker::OnCashout);
}

void CashoutTracker::OnAuthStateChanged(Auth::IProxyUser& user) {
  if (!user.IsStandardAccount()) return;
  if (_state.triggered) return SetEnabled(false);
  CheckCashoutStatusFireAndForget();
}

void CashoutTracker::OnCashout() {
  if (!_state.triggered) Trigger();
  SetEnabled(false);
}

void CashoutTracker::CheckCashoutStatusFireAndForget() {
  // The logger is captured by value, so reporting an error does not need the tracker itself.
  TaskExtensions::FireAndForget(CheckCashoutStatus(), [log = Log()](const std::exception_ptr& error) {
    try {
      std::rethrow_exception(error);
    } catch (const CancelledError&) {
      log.LogWarning("CheckCashoutStatus cancelled");
    } catch (...) {
      log.Log(error, "CheckCashoutStatus");
    }
  });
}

Task<> CashoutTracker::CheckCashoutStatus() {
  if (_state.triggered) co_return;
  Log().LogVerbose("checking cashout status");
  const auto config = co_await UserDataManager::Instance()->UpdateUserCashoutConfig();
  // Without a config the flag stays unset, and a later identity change can ask again.
  if (!config) {
    Log().LogError("cashout config is null; unable to determine cashout status");
  } else if (!config->HasCashedOutBefore()) {
    Log().LogVerbose("user has not cashed out before");
  } else {
    Log().LogVerbose("have not triggered and user cashed out before to " + config->LastWithdrawEmail().value_or(""));
    Trigger();
  }
}

void CashoutTracker::Trigger() {
  // Tested again because a cash-out in the app can fire the milestone while the server's answer is
  // awaited.
  if (_state.triggered) return;
  _state.triggered = true;
  SaveState(_state);
  DownFunnelEvent::Trigger();
}

#include "moc_CashoutTracker.cpp"
