/*
 * Plays a sister app's sign-in service for one connection. bindService checks the request and
 * answers later through the callback; once bound, requestAuthToken and signOut wait the service's
 * delay and then fill the caller's result on the device's thread. The shared State carries the
 * binding between these steps, so that a late answer can see that the connection was unbound.
 * Calls are journalled before they are checked, so refused ones appear too.
 */
#include "local/device/LocalShareServiceConnection.h"

#include "engine/core/Errors.h"

namespace {

enum TokenStatus { kTokenSuccess = 1, kTokenFailure = 2 };
enum SignOutStatus { kSignedOutStandard = 1, kSignedOutLimited = 2, kNobodySignedIn = 4 };

using TokenResult = std::shared_ptr<AndroidSide::ICustomAuthTokenResult>;
using SignOutResult = std::shared_ptr<AndroidSide::ISignOutResult>;

// The lambda copies its arguments, since it runs later. The status is set last, when the other
// fields are already in place.
void AnswerToken(SimulatedDevice& device, TokenResult result, QString packageName, QString uid, QString token) {
  device.OnDeviceThread([=] {
    result->SetUid(uid);
    result->SetPackageName(packageName);
    result->SetCustomToken(token);
    result->SetStatus(kTokenSuccess);
  });
}

void RefuseToken(SimulatedDevice& device, TokenResult result, QString packageName, QString error) {
  device.OnDeviceThread([=] {
    result->SetPackageName(packageName);
    result->SetError(error);
    result->SetStatus(kTokenFailure);
  });
}

// Looks at the account only when the delay is over, so a sign-out in the meantime leads to a
// refusal. The callback holds the account, which keeps it alive until the mint ends, and the uid
// is the one from before the mint.
void MintToken(SimulatedDevice& device, SisterApp& app, TokenResult result) {
  const std::shared_ptr<SisterAppAccount> account = app.IsInstalled() ? app.Account() : nullptr;
  if (!account || account->Uid().isEmpty()) return RefuseToken(device, result, app.BundleId(), "not signed in");
  const QString uid = account->Uid();
  account->MintCustomTokenAsync().OnFinished(
      &device, [&device, account, result, packageName = app.BundleId(), uid](const Task<QString>& mint) {
        if (mint.Succeeded()) return AnswerToken(device, result, packageName, uid, mint.Result());
        RefuseToken(device, result, packageName, MessageOf(mint.Failure()));
      });
}

// The uid and the kind of account are read before SignOut, as they come from the account that it
// ends. With nobody signed in, the result gets an empty uid and status 4.
void SignOutOf(SimulatedDevice& device, SisterApp& app, SignOutResult result) {
  const bool isSignedIn = app.IsInstalled() && app.IsSignedIn();
  const QString uid = isSignedIn ? app.Account()->Uid() : QString();
  const int status = !isSignedIn                         ? kNobodySignedIn
                     : app.Account()->IsLimitedAccount() ? kSignedOutLimited
                                                         : kSignedOutStandard;
  app.SignOut();
  device.OnDeviceThread([=, packageName = app.BundleId()] {
    result->SetUid(uid);
    result->SetPackageName(packageName);
    result->SetStatus(status);
  });
}

}  // namespace

bool LocalShareServiceConnection::bindService(const QString& action, const QString& packageName,
                                              const QString& serviceClass,
                                              std::shared_ptr<AndroidSide::ICallback> callback) {
  // Stored first, because Record reads it for the journal entry.
  _state->packageName = packageName;
  Record("bindService");
  SisterApp* app = _device.Sister(packageName);
  using Binding = SisterApp::Service::Binding;
  // The action must be the package name with a suffix: for "a.b" only "a.b.shared" is accepted. A
  // refusal leaves State without an app, so a later unbindService has nothing to release.
  if (!app || !app->IsInstalled() || app->service.binding == Binding::Missing || action != packageName + ".shared" ||
      serviceClass != SisterApp::kServiceClass) {
    return false;
  }

  _state->app = app;
  app->Bind();
  // True says only that the request was accepted. Here no callback follows and isBound stays
  // false, so requestAuthToken would throw.
  if (app->service.binding == Binding::NeverCallsBack) return true;
  const bool binds = app->service.binding == Binding::Binds;
  _device.Later(app->service.bindSeconds, [&device = _device, state = _state, callback, binds] {
    if (state->isUnbound) return;
    // Set before the callback is sent, so that the callback finds it settled. The callback is also
    // called when the binding failed; isBoundToService tells the two apart.
    state->isBound = binds;
    device.OnDeviceThread([callback] { callback->Call(); });
  });
  return true;
}

void LocalShareServiceConnection::requestAuthToken(std::shared_ptr<AndroidSide::ICustomAuthTokenResult> result) {
  SisterApp& app = BoundApp("requestAuthToken");
  // The caller gets neither a result nor an error, as from a service that hangs.
  if (!app.service.answers) return;
  // The app is held weakly: if it is gone when the delay ends, the request stays unanswered.
  _device.Later(app.service.answerSeconds, [&device = _device, app = QPointer(&app), result] {
    if (app) MintToken(device, *app, result);
  });
}

void LocalShareServiceConnection::signOut(std::shared_ptr<AndroidSide::ISignOutResult> result) {
  SisterApp& app = BoundApp("signOut");
  if (!app.service.answers) return;
  _device.Later(app.service.answerSeconds, [&device = _device, app = QPointer(&app), result] {
    if (app) SignOutOf(device, *app, result);
  });
}

void LocalShareServiceConnection::unbindService() {
  Record("unbindService");
  // The exchange lets a second call return early, so that one Bind is matched by one Unbind.
  if (!_state->app || std::exchange(_state->isUnbound, true)) return;
  _state->isBound = false;
  _state->app->Unbind();
}

SisterApp& LocalShareServiceConnection::BoundApp(const char* call) const {
  Record(call);
  // Both are tested because the app can vanish while isBound is still true.
  if (!_state->isBound || !_state->app) throw InvalidOperationError("the connection is not bound to the service");
  return *_state->app;
}

void LocalShareServiceConnection::Record(const char* call) const {
  _device.GetJournal().Record("share_service", {{"app", _state->packageName}, {"call", call}});
}
