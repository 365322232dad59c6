/*
 * Simulates Google sign-in with the device's account chooser. Interactive and silent sign-in share
 * the configuration check and report through Answer, which journals the outcome and runs the
 * callback on the device's thread. The account picked interactively is kept, and silent sign-in
 * answers from it.
 */
#include "local/services/LocalGoogleSignIn.h"

#include "data/config/Constants.h"
#include "local/backend/ProviderToken.h"
#include "local/device/DevicePanel.h"

namespace {

using Status = GoogleSignIn::SignInError::Status;

GoogleSignIn::Account SignedIn(const AccountChooser::Account& account) {
  const QString token = ProviderToken::Issue({.providerId = Constants::Providers::kGoogleProviderId,
                                              .subject = account.id,
                                              .email = account.email,
                                              .name = account.name});
  return {.idToken = token, .email = account.email, .displayName = account.name};
}

}  // namespace

void LocalGoogleSignIn::SignIn(Callback done) {
  // A missing configuration is reported before the chooser opens, and deferred so that the
  // callback does not run inside this call.
  if (auto refusal = ConfigurationError()) {
    return _device.Later(0, [this, done, refusal] { Answer(done, {.error = refusal}); });
  }
  DevicePanel::Attach(_device);
  _device.GoogleAccounts().Open([this, done](AccountChooser::Outcome outcome) {
    if (outcome.failed) return Answer(done, {.error = SignInError(Status::NetworkError, "A network error occurred.")});
    // An outcome with neither account nor error means that the player cancelled.
    if (!outcome.account) return Answer(done, {});
    // Replaced only on success: a cancelled or failed attempt leaves the earlier account available
    // to SignInSilently.
    _signedIn = SignedIn(*outcome.account);
    Answer(done, {.account = _signedIn});
  });
}

void LocalGoogleSignIn::SignInSilently(Callback done) {
  // The outcome is settled now and only its delivery is deferred, so a SignOut made in between
  // does not change this answer.
  Outcome outcome;
  if (auto refusal = ConfigurationError()) {
    outcome.error = refusal;
  } else if (_signedIn) {
    outcome.account = _signedIn;
  } else {
    outcome.error = SignInError(Status::SignInRequired, "The player has to sign in.");
  }
  _device.Later(0, [this, done, outcome] { Answer(done, outcome); });
}

void LocalGoogleSignIn::SignOut() {
  _signedIn.reset();
}

void LocalGoogleSignIn::Disconnect() {
  _signedIn.reset();
}

void LocalGoogleSignIn::Answer(Callback done, Outcome outcome) {
  // The account is looked at first, then the error; an outcome with neither is journalled as
  // "cancelled".
  _device.GetJournal().Record("google_sign_in", {{"outcome", outcome.account ? "account"
                                                             : outcome.error ? "error"
                                                                             : "cancelled"}});
  _device.OnDeviceThread([done = std::move(done), outcome = std::move(outcome)] { done(outcome); });
}

std::optional<GoogleSignIn::SignInError> LocalGoogleSignIn::ConfigurationError() const {
  // All three are needed: a configuration, a web client id that is not empty, and the request for
  // an ID token.
  if (!_configuration || _configuration->webClientId.isEmpty() || !_configuration->requestIdToken) {
    return SignInError(Status::DeveloperError, "The sign-in is not configured for an ID token of this app.");
  }
  return std::nullopt;
}
