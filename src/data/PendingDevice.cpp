// Placeholders until the identifiers, the Android-side bridges and shared sign-in land. Each is replaced by its real
// definition.
#include "backend/shared_sign_in/SharedSignIn.h"
#include "data/android/AndroidExitReasonReporter.h"
#include "data/android/AndroidUtil.h"
#include "data/identifiers/UserTrackingManager.h"

// A macro rather than a helper function, because __func__ has to expand inside the body that
// fails: the error from AdvertisingId() then carries "AdvertisingId", without the class name.
#define PENDING throw NotImplementedError(__func__)

// With no co_await or co_return in it, this is an ordinary function: it throws at the call itself,
// not when the task is awaited.
Task<> UserTrackingManager::WaitForReadyAsync() {
  PENDING;
}
QString UserTrackingManager::AdvertisingId() const {
  PENDING;
}
bool UserTrackingManager::AdvertiserIdTracking() const {
  PENDING;
}
QString UserTrackingManager::AppSetId() const {
  PENDING;
}
QString UserTrackingManager::Idfv() const {
  PENDING;
}
QString UserTrackingManager::AppDeviceGuid() {
  PENDING;
}
QString UserTrackingManager::ZorvoDeviceGuid() {
  PENDING;
}
QString UserTrackingManager::Luid() {
  PENDING;
}
void UserTrackingManager::SetLuid(const QString&, bool) {
  PENDING;
}
void UserTrackingManager::RegenerateZorvoDeviceGuid() {
  PENDING;
}

// The throw leaves before a value is due, so no object is needed to back the returned reference.
const AndroidUtil::DeviceCaps& AndroidUtil::Capabilities() {
  PENDING;
}
void AndroidExitReasonReporter::CheckAndReportUnusualExits() {
  PENDING;
}

void SharedSignIn::Initialize() {
  PENDING;
}
Task<bool> SharedSignIn::AttemptSharedSignInTask(CancellationSource) {
  PENDING;
}
Task<> SharedSignIn::SignOutOtherAccountsAsync(QString) {
  PENDING;
}
void SharedSignIn::EnableAttemptOnAppFocus(bool) {
  PENDING;
}
// This query and the two after it throw rather than answer false, so a caller cannot mistake the
// error for a real "no".
bool SharedSignIn::ShouldAttemptOnAppFocus() {
  PENDING;
}
bool SharedSignIn::WillAttemptSharedSignInOnFocus() {
  PENDING;
}
bool SharedSignIn::IsSharedSignInAttemptInProgress() {
  PENDING;
}
