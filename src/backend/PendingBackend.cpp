// Placeholders until the gateway, start-up, sign-in and user data land. Each is replaced by its real definition.
#include "backend/auth/ProxyUser.h"
#include "backend/startup/BackendManager.h"
#include "backend/startup/BackendUtil.h"
#include "data/user_data/UserDataManager.h"

#define PENDING throw NotImplementedError(__func__)

Task<> Auth::InitializeAsync(BackendApp*) {
  PENDING;
}
Task<> Auth::WaitForAuthReadyAsync() {
  PENDING;
}
Task<> Auth::WaitForReadyAsync(CancellationToken) {
  PENDING;
}
Task<Auth::IProxyUser*> Auth::GetUser() {
  PENDING;
}
void Auth::DisableAuthFireAndForget() {
  PENDING;
}
Task<QStringList> Auth::FetchProvidersForEmailAsync(QString) {
  PENDING;
}
Task<> Auth::SendPasswordResetEmailAsync(QString) {
  PENDING;
}
Task<Auth::IProxyUser*> Auth::SignInWithCustomTokenAsync(QString, bool, bool) {
  PENDING;
}
Task<Auth::IProxyUser*> Auth::ProxyUser::CreateUserWithEmailAndPasswordAsync(QString, QString) {
  PENDING;
}
Task<Auth::IProxyUser*> Auth::ProxyUser::SignInWithEmailAndPasswordAsync(QString, QString) {
  PENDING;
}
Task<Auth::IProxyUser*> Auth::ProxyUser::SignInWithCredentialAsync(std::optional<ProviderCredential>) {
  PENDING;
}
Task<Auth::IProxyUser*> Auth::ProxyUser::SignInWithCustomTokenAsync(QString) {
  PENDING;
}
Task<> Auth::ProxyUser::ReauthenticateAsync(std::optional<ProviderCredential>) {
  PENDING;
}
Task<Auth::IProxyUser*> Auth::ProxyUser::LinkWithCredentialAsync(std::optional<ProviderCredential>) {
  PENDING;
}
Task<Auth::IProxyUser*> Auth::ProxyUser::UnlinkProviderAsync(QString) {
  PENDING;
}
Task<Auth::IProxyUser*> Auth::ProxyUser::SwitchToLimitedAccountAsync() {
  PENDING;
}
Task<> Auth::ProxyUser::SignOutAsync() {
  PENDING;
}
Task<> Auth::ProxyUser::ReloadAsync() {
  PENDING;
}
Task<QString> Auth::ProxyUser::GetUidAsync() {
  PENDING;
}
Task<QString> Auth::ProxyUser::GetUidAsync(bool) {
  PENDING;
}
Task<QString> Auth::ProxyUser::GetIdTokenAsync(bool) {
  PENDING;
}
Task<> Auth::ProxyUser::UpdateCurrentUserAsync(IdentityChangedEmitCondition) {
  PENDING;
}

bool UserDataManager::HasMultiplier() const {
  PENDING;
}
Task<std::shared_ptr<UserRewardConfig>> UserDataManager::GetUserRewardConfig(bool, UserRewardConfigExceptionHandler) {
  PENDING;
}
Task<std::shared_ptr<UserRewardConfig>> UserDataManager::GetUserRewardConfigCached(float, bool,
                                                                                   UserRewardConfigExceptionHandler) {
  PENDING;
}
Task<> UserDataManager::UpdateUserRewardConfig(bool, UserRewardConfigExceptionHandler) {
  PENDING;
}
void UserDataManager::UpdateUserRewardConfigFireAndForget(bool, UserRewardConfigExceptionHandler) {
  PENDING;
}
Task<std::shared_ptr<const UserCashoutConfig>> UserDataManager::UpdateUserCashoutConfig() {
  PENDING;
}
void UserDataManager::UpdateUserCashoutConfigFireAndForget() {
  PENDING;
}
std::shared_ptr<LevelCompletedResult> UserDataManager::GetLastLevelCompletedResult() const {
  PENDING;
}
void UserDataManager::ClearUser() {
  PENDING;
}
void UserDataManager::RaiseUserRewardUpdatedEvent() {
  PENDING;
}
const ULogPrefixer& UserDataManager::Log() {
  PENDING;
}
void UserDataManager::OnCreate() {
  PENDING;
}
void UserDataManager::OnEnable() {
  PENDING;
}
void UserDataManager::OnDisable() {
  PENDING;
}
void UserDataManager::OnApplicationFocus(bool) {
  PENDING;
}
