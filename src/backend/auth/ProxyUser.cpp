#include "backend/auth/ProxyUser.h"

#include "backend/auth/AuthState.h"
#include "framework/environment/EnvironmentHelper.h"

namespace {

[[noreturn]] void ThrowNoUser(const char* field) {
  throw InvalidOperationError(QString("no user available; cannot retrieve ") + field);
}

bool GuestsEnabled() {
  return EnvironmentHelper::IsLimitedAccountEnabled();
}

}  // namespace

bool Auth::ProxyUser::IsAuthenticated() const {
  return InternalUser() || GuestsEnabled();
}

bool Auth::ProxyUser::IsLimitedAccount() const {
  const auto backendUser = InternalUser();
  if (!backendUser) return GuestsEnabled();
  return GuestsEnabled() && HasLimitedAccountSuffix(backendUser->UserId());
}

QString Auth::ProxyUser::Email() const {
  if (const auto backendUser = InternalUser()) return backendUser->Email();
  if (GuestsEnabled()) return {};
  ThrowNoUser("Email");
}

QString Auth::ProxyUser::DisplayName() const {
  if (const auto backendUser = InternalUser()) return backendUser->DisplayName();
  if (GuestsEnabled()) return {};
  ThrowNoUser("DisplayName");
}

std::vector<ProviderInfo> Auth::ProxyUser::ProviderData() const {
  if (const auto backendUser = InternalUser()) {
    return IsLimitedAccount() ? std::vector<ProviderInfo>() : backendUser->ProviderData();
  }
  if (GuestsEnabled()) return {};
  ThrowNoUser("ProviderData");
}

QString Auth::ProxyUser::ToString() const {
  const auto backendUser = InternalUser();
  return "ProxyUser " + (backendUser ? backendUser->UserId() : QString("null"));
}
