/*
 * Decides once, as it is made, whether the window must open, then waits in two stages: until the
 * terms are agreed, and until the handler's window is no longer displayed.
 */
#include "shell/consent/AttWindowWaiter.h"

#include "devtools/test_loops/TestLoops.h"
#include "engine/core/Console.h"
#include "framework/environment/EnvironmentHelper.h"
#include "shell/consent/AttWindowHandler.h"
#include "shell/consent/PrivacyManager.h"
#include "shell/consent/TermsAgreement.h"

AttWindowWaiter::AttWindowWaiter(AttWindowHandler* handlerInstance) : _handlerInstance(handlerInstance) {
  if (!handlerInstance) throw ArgumentNullError("handlerInstance");
  _shouldOpen = EnvironmentHelper::IsIos() && !PrivacyManager::IsTrackingAllowed() &&
                PrivacyManager::CanAskTrackingPermission() && !TestLoops::IsTestScenario();
  _waitingForTermsAgreement = !TermsAgreement::AreTermsAgreed();
  if (_shouldOpen && !_waitingForTermsAgreement) handlerInstance->SetActivePanel(true);
}

bool AttWindowWaiter::KeepWaiting() {
  // The QPointer turns null when the handler is destroyed, which ends the wait.
  if (!_shouldOpen || !_handlerInstance) return false;
  if (_waitingForTermsAgreement) {
    if (!TermsAgreement::AreTermsAgreed()) return true;
    _waitingForTermsAgreement = false;
    _handlerInstance->SetActivePanel(true);
    // The window has only just been opened, so IsDisplayed is first asked on the next frame.
    return true;
  }
  return EnvironmentHelper::IsIos() && _handlerInstance && _handlerInstance->IsDisplayed();
}
