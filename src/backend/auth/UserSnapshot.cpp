#include "backend/auth/UserSnapshot.h"

#include "backend/auth/IProxyUser.h"
#include "engine/core/Text.h"
#include "framework/environment/EnvironmentHelper.h"

Auth::UserSnapshot Auth::UserSnapshot::Create() {
  const auto backendUser = InternalUser();
  if (!backendUser) return Guest();
  const IProxyUser& user = User();
  return {.UncorrectedUserId = backendUser->UserId(),
          .IsAuthenticated = true,
          .IsLimitedAccount = user.IsLimitedAccount(),
          .Email = user.Email(),
          .DisplayName = user.DisplayName(),
          .ProviderData = user.ProviderData()};
}

Auth::UserSnapshot Auth::UserSnapshot::Guest() {
  const bool guestsEnabled = EnvironmentHelper::IsLimitedAccountEnabled();
  return {.IsAuthenticated = guestsEnabled, .IsLimitedAccount = guestsEnabled, .DisplayName = "Guest"};
}

bool Auth::UserSnapshot::Equals(const UserSnapshot* other) const {
  if (!other) return IsLimitedAccount;
  if (other == this) return true;
  if (EnvironmentHelper::IsLimitedAccountEnabled() && IsLimitedAccount && other->IsLimitedAccount &&
      (UncorrectedUserId.isEmpty() || other->UncorrectedUserId.isEmpty())) {
    return true;
  }
  return UncorrectedUserId.compare(other->UncorrectedUserId, Qt::CaseInsensitive) == 0;
}

QString Auth::UserSnapshot::ToString() const {
  return Format("UserSnapshot '{0}' L:{1}", UncorrectedUserId.isEmpty() ? "<empty>" : UncorrectedUserId,
                IsLimitedAccount);
}

bool operator==(const std::optional<Auth::UserSnapshot>& first, const std::optional<Auth::UserSnapshot>& second) {
  if (!first || !second) return !first && !second;
  return first->Equals(&*second);
}
