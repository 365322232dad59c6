// Placeholders until the gateway, start-up, sign-in and user data land. Each is replaced by its real definition.
#include "backend/startup/BackendManager.h"
#include "backend/startup/BackendUtil.h"
#include "data/user_data/UserDataManager.h"

// __func__ expands inside the function that uses the macro, so the error names that function. The
// throw also means that a body with a result type needs no return statement.
#define PENDING throw NotImplementedError(__func__)

bool UserDataManager::HasMultiplier() const {
  PENDING;
}
// With no co_await or co_return in its body this is a plain function, not a coroutine: the error
// leaves at the call itself and no task is ever returned. The same holds for the other functions
// here that return a Task.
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
