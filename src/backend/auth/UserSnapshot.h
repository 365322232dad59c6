// An identity as it was at one moment, by which a request tells that the account changed while it was in flight.
#pragma once

#include "backend/auth/Auth.h"

/// A value: made by `Create` or `Guest` and never changed. Its equality is not transitive: a guest without a uid
/// equals every guest.
class Auth::UserSnapshot {
 public:
  static UserSnapshot Create();
  static UserSnapshot Guest();

  QString UncorrectedUserId;
  bool IsAuthenticated = false;
  bool IsLimitedAccount = false;
  QString Email;
  QString DisplayName;
  std::vector<ProviderInfo> ProviderData;

  /// Nothing counts as the same as a guest, and as different from a standard account.
  bool Equals(const UserSnapshot* other) const;
  bool Equals(const std::optional<UserSnapshot>& other) const { return Equals(other ? &*other : nullptr); }
  QString ToString() const;
};

/// The general equality of two values that may be absent: both absent are equal.
bool operator==(const std::optional<Auth::UserSnapshot>& first, const std::optional<Auth::UserSnapshot>& second);
