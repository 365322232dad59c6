// The accounts that the server knows: guests made for a device and standard accounts, their sign-in methods and
// their refresh tokens.
#pragma once

#include <QString>

#include <optional>
#include <vector>

class SqliteDatabase;

struct Account {
  QString uid;
  bool isGuest = false;
  QString deviceGuid;
  /// Lower case; empty without an e-mail sign-in.
  QString email;
  bool hasPassword = false;
  QString userName;
  QString displayName;
  QString avatar;
  qint64 createdAtMs = 0;
  std::optional<qint64> registeredAtMs;
  /// When the player last chose each name; the account's creation until then.
  qint64 userNameUpdatedAtMs = 0;
  qint64 displayNameUpdatedAtMs = 0;
};

/// What a player chooses of their public profile.
struct ProfileChoice {
  QString userName;
  QString displayName;
  QString avatar;
};

struct ProviderLink {
  QString providerId;
  QString providerUid;
  QString email;
};

class Accounts {
 public:
  /// The provider id of e-mail and password sign-in.
  static constexpr auto kPasswordProvider = "password";
  /// A guest's uid ends so.
  static constexpr auto kGuestSuffix = "_L";

  Accounts(SqliteDatabase& database, QString defaultAvatar)
      : _database(database), _defaultAvatar(std::move(defaultAvatar)) {}

  std::optional<Account> Find(const QString& uid) const;
  std::optional<Account> FindByEmail(const QString& email) const;
  /// The account that a provider's account is linked to.
  std::optional<Account> FindByProvider(const QString& providerId, const QString& providerUid) const;
  /// The device's newest guest whose points have not gone to a standard account.
  std::optional<Account> FindUnlinkedGuest(const QString& deviceGuid) const;

  Account CreateGuest(const QString& deviceGuid, qint64 nowMs);
  /// With an e-mail and password hash, or with neither for an account that a provider signs into.
  Account CreateStandard(qint64 nowMs, const QString& email = {}, const QString& passwordHash = {});

  /// Empty when the account has no password.
  QString PasswordHash(const QString& uid) const;
  void SetPassword(const QString& uid, const QString& email, const QString& passwordHash);
  /// The address of an account, with or without a password.
  void SetEmail(const QString& uid, const QString& email);
  void RemovePassword(const QString& uid);

  /// The address that the account is known by: its own, else its first provider's; empty for neither.
  QString AddressOf(const Account& account) const;
  /// Whether an account other than `uid` holds the address, as its own or through a provider.
  bool IsEmailTakenByAnother(const QString& email, const QString& uid) const;
  /// Removes the account with everything that is kept of it: providers, sessions, points, codes. The caller holds
  /// the transaction.
  void Erase(const QString& uid);
  /// Whether another account has this user name in any letter case. User names are ASCII.
  bool IsUserNameTaken(const QString& userName, const QString& exceptUid) const;
  /// A name that changes is stamped with `nowMs`.
  Account UpdateProfile(const Account& account, const ProfileChoice& choice, qint64 nowMs);

  std::vector<ProviderLink> ProvidersOf(const QString& uid) const;
  void AddProvider(const QString& uid, const ProviderLink& link);
  /// False when the account had no such provider.
  bool RemoveProvider(const QString& uid, const QString& providerId);

  void KeepRefreshToken(const QString& tokenHash, const QString& uid, qint64 nowMs);
  std::optional<QString> OwnerOfRefreshToken(const QString& tokenHash) const;

  static bool IsGuestUid(const QString& uid) { return uid.endsWith(kGuestSuffix); }
  /// Lower case without surrounding blanks; empty when it is no plausible address.
  static QString NormalEmail(const QString& email);
  static QString HashPassword(const QString& password);
  static bool PasswordMatches(const QString& hash, const QString& password);

 private:
  static QString NewUid();

  Account Insert(Account account, const QString& passwordHash);

  SqliteDatabase& _database;
  QString _defaultAvatar;
};
