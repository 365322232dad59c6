/*
 * Simulates Facebook's start and login on the device. Both login calls end in LogIn, which hides
 * the game, opens the account chooser and, once it closes, shows the game again and reports the
 * result. The account remembered there is what the profile and the logged-in state are read from,
 * until a logout or an unsuccessful login clears it.
 */
#include "local/services/LocalFacebookSignIn.h"

#include "data/config/AppSettings.h"
#include "data/config/Constants.h"
#include "local/backend/ProviderToken.h"
#include "local/device/DevicePanel.h"

void LocalFacebookSignIn::Init(std::function<void()> onInitComplete, std::function<void(bool isGameShown)> onHideApp) {
  _onHideApp = std::move(onHideApp);
  // IsInitialized stays false until this deferred call runs, and turns true just before the
  // callback, which can therefore rely on it.
  _device.Later(0, [this, onInitComplete = std::move(onInitComplete)] {
    _isInitialized = true;
    if (onInitComplete) onInitComplete();
  });
}

void LocalFacebookSignIn::ActivateApp() {
  _device.GetJournal().Record("facebook_sign_in", {{"call", "activateApp"}});
}

QString LocalFacebookSignIn::AppId() const {
  const auto apps = AppSettings::AdNetworkApps();
  // A negative index or one past the last app gives an empty id. The signed size keeps the
  // comparison with an int free of unsigned conversion.
  return _appIndex >= 0 && _appIndex < std::ssize(apps) ? apps[_appIndex].appId : QString();
}

void LocalFacebookSignIn::LogInWithReadPermissions(QStringList /*permissions*/, LoginCallback done) {
  LogIn("logInWithReadPermissions", std::move(done));
}

void LocalFacebookSignIn::LogInWithTracking(Tracking tracking, QStringList /*permissions*/, QString /*nonce*/,
                                            LoginCallback done) {
  // The tracking choice changes only the name in the journal; the permissions and the nonce have
  // no effect on the login.
  LogIn(tracking == Tracking::Enabled ? "logInWithTracking" : "logInLimited", std::move(done));
}

void LocalFacebookSignIn::LogIn(QString kind, LoginCallback done) {
  _device.GetJournal().Record("facebook_sign_in", {{"call", kind}});
  // False tells the app that the game is hidden behind the login; the matching true comes before
  // the result is delivered.
  if (_onHideApp) _onHideApp(false);
  DevicePanel::Attach(_device);
  _device.FacebookAccounts().Open([this, done = std::move(done)](AccountChooser::Outcome outcome) {
    // The result is put off once more, so the app's callback does not run inside the chooser's
    // own.
    _device.Later(0, [this, done, outcome] {
      if (_onHideApp) _onHideApp(true);
      LoginResult result;
      if (outcome.account) {
        _loggedIn = outcome.account;
        const QString token = ProviderToken::Issue({.providerId = Constants::Providers::kFacebookProviderId,
                                                    .subject = outcome.account->id,
                                                    .email = outcome.account->email,
                                                    .name = outcome.account->name});
        // Both fields carry the same token, so the app can sign in with whichever its login kind
        // uses.
        result.authenticationToken = token;
        result.accessToken = token;
      } else {
        // A login that does not succeed leaves nobody logged in.
        _loggedIn.reset();
        // Exactly one of the two is reported: a failure sets the error and leaves cancelled false,
        // while closing the chooser sets cancelled and no error.
        result.cancelled = !outcome.failed;
        if (outcome.failed) result.error = "The login could not reach the network.";
      }
      done(result);
    });
  });
}

std::optional<FacebookSignIn::Profile> LocalFacebookSignIn::CurrentProfile() const {
  if (!_loggedIn) return std::nullopt;
  // An empty email becomes no email at all, so callers need not test for both.
  return Profile{.name = _loggedIn->name,
                 .email = _loggedIn->email.isEmpty() ? std::nullopt : std::optional(_loggedIn->email)};
}

void LocalFacebookSignIn::LogOut() {
  _loggedIn.reset();
}
