// Signs this app into the standard account that another of the maker's apps on the device uses, records this app's
// own account for them, and signs them out when the account here changes.
#pragma once

#include "engine/tasks/Task.h"

namespace SharedSignIn {

/// Once, from the backend start-up.
void Initialize();
/// True when this app is now signed into a standard account taken from another app. Runs under the sign-in lock.
Task<bool> AttemptSharedSignInTask(CancellationSource cts);
/// Signs the other apps out of every account but `newUid`. Never fails.
Task<> SignOutOtherAccountsAsync(QString newUid);

void EnableAttemptOnAppFocus(bool isEnabled);
bool ShouldAttemptOnAppFocus();
bool WillAttemptSharedSignInOnFocus();
bool IsSharedSignInAttemptInProgress();

}  // namespace SharedSignIn
