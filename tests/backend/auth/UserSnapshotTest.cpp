/*
 * Checks when two user snapshots count as the same user, and what the user object reports while
 * nobody is signed in. Equality follows special rules for guests, so it is not a plain comparison
 * of fields.
 */
#include "backend/auth/IProxyUser.h"
#include "support/Driver.h"

namespace {

using Snapshot = Auth::UserSnapshot;

Snapshot Guest(const QString& uid) {
  Snapshot snapshot = Snapshot::Guest();
  snapshot.UncorrectedUserId = uid;
  return snapshot;
}

Snapshot Standard(const QString& uid) {
  return {.UncorrectedUserId = uid, .IsAuthenticated = true, .IsLimitedAccount = false};
}

TEST(UserSnapshot, AGuestWithoutAnAccountIsEveryGuest) {
  const Snapshot unsigned_ = Snapshot::Guest();
  // This equality is not transitive: the guest without an id equals both a_L and b_L, which differ
  // from each other. Snapshots must not be grouped or hashed by it.
  EXPECT_TRUE(unsigned_.Equals(Guest("a_L")));
  EXPECT_TRUE(Guest("a_L").Equals(unsigned_));
  EXPECT_FALSE(Guest("a_L").Equals(Guest("b_L")));
  EXPECT_FALSE(unsigned_.Equals(Standard("a")));
  EXPECT_TRUE(Standard("Abc").Equals(Standard("aBC")));
  EXPECT_FALSE(Standard("abc").Equals(Standard("abd")));
}

TEST(UserSnapshot, NothingIsTheSameOnlyAsAGuest) {
  EXPECT_TRUE(Snapshot::Guest().Equals(nullptr));
  EXPECT_FALSE(Standard("a").Equals(nullptr));
  // The general equality of two values that may be absent does not follow that rule.
  EXPECT_FALSE(std::optional(Snapshot::Guest()) == std::nullopt);
  EXPECT_TRUE(std::optional<Snapshot>() == std::nullopt);
}

TEST(UserSnapshot, NobodySignedInReadsAsAGuest) {
  Driver app;
  const Auth::IProxyUser& user = Auth::User();
  // Authenticated is true even with nobody signed in; the limited flag is what tells a guest from
  // a standard account.
  EXPECT_TRUE(user.IsAuthenticated());
  EXPECT_TRUE(user.IsLimitedAccount());
  EXPECT_FALSE(user.IsStandardAccount());
  EXPECT_EQ(user.Email(), "");
  EXPECT_TRUE(user.ProviderData().empty());
  EXPECT_EQ(user.Snapshot().ToString(), "UserSnapshot '<empty>' L:True");
  EXPECT_TRUE(user.IsSame(nullptr));
}

}  // namespace
