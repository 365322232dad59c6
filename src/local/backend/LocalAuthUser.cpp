#include "local/backend/LocalAuthUser.h"

#include "local/backend/LocalAuth.h"

Json LocalAuthUser::CredentialJson(const ProviderCredential& credential) {
  return {{"providerId", credential.providerId}, {"secret", credential.secret}, {"email", credential.email}};
}

Task<QString> LocalAuthUser::TokenAsync(bool forceRefresh) {
  return Auth().IdTokenAsync(_session, forceRefresh);
}

Task<> LocalAuthUser::ReloadAsync() {
  return Auth().ReloadAsync(_session);
}

Task<> LocalAuthUser::ReauthenticateAsync(ProviderCredential credential) {
  co_await Auth().AccountOperationAsync(_session, "reauthenticate", {{"credential", CredentialJson(credential)}});
}

Task<> LocalAuthUser::LinkWithCredentialAsync(ProviderCredential credential) {
  co_await Auth().AccountOperationAsync(_session, "link", {{"credential", CredentialJson(credential)}});
}

Task<> LocalAuthUser::UnlinkAsync(QString providerId) {
  co_await Auth().AccountOperationAsync(_session, "unlink", {{"providerId", providerId}});
}

LocalAuth& LocalAuthUser::Auth() const {
  if (!_auth) throw InvalidOperationError("The authentication service has shut down");
  return *_auth;
}
