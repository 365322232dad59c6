/*
 * Keeps accounts, their provider links and their refresh tokens in SQLite, and hashes and checks
 * passwords with libsodium. The lookups share one column list and one row reader, so they yield
 * the same Account value, which never carries the password hash itself. Both ways of creating an
 * account end in Insert, which also gives the account its row in players. E-mail addresses pass
 * through NormalEmail on lookup and when an account stores its own, so that comparisons in SQL can
 * be exact. No method here opens a transaction; where several statements belong together, that is
 * left to the caller.
 */
#include "local/server/Accounts.h"

#include <sodium.h>

#include <QRegularExpression>

#include <stdexcept>

#include "local/server/SqliteDatabase.h"

namespace {

// AccountFrom reads these by position, 0 to 11, so a column added or moved here must be moved
// there too. The hash is reduced to whether there is one.
constexpr auto kAccountColumns =
    "uid, is_guest, device_guid, email, password_hash IS NOT NULL, user_name, display_name, avatar, created_at, "
    "registered_at, user_name_updated_at, display_name_updated_at";
constexpr int kUidLength = 28;
// Without the suffix: a guest's uid is these 20 characters plus "_L", 22 in all.
constexpr int kGuestUidLength = 20;
constexpr std::string_view kLetters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
constexpr std::string_view kLettersAndDigits = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
constexpr int kUserNameUidPart = 6;
// With the first number below this gives 1000 to 9999, so a default display name has four digits.
constexpr std::uint32_t kDisplayNumbers = 9000;
constexpr int kFirstDisplayNumber = 1000;

Account AccountFrom(const SqliteDatabase::Row& row) {
  Account account{.uid = row.Text(0),
                  .isGuest = row.Integer(1) != 0,
                  .deviceGuid = row.Text(2),
                  .email = row.Text(3),
                  .hasPassword = row.Integer(4) != 0,
                  .userName = row.Text(5),
                  .displayName = row.Text(6),
                  .avatar = row.Text(7),
                  .createdAtMs = row.Integer(8)};
  // Stays unset for a guest, which CreateGuest stores without a registration time.
  if (!row.IsNull(9)) account.registeredAtMs = row.Integer(9);
  // NULL until the player first changes the name; the creation time stands in for it, as Insert
  // also returns it.
  account.userNameUpdatedAtMs = row.IsNull(10) ? account.createdAtMs : row.Integer(10);
  account.displayNameUpdatedAtMs = row.IsNull(11) ? account.createdAtMs : row.Integer(11);
  return account;
}

// The condition becomes part of the SQL text, so it must be fixed text with a ? for each value,
// never a value itself.
std::string Select(const char* where) {
  return std::string("SELECT ") + kAccountColumns + " FROM accounts WHERE " + where;
}

// The upper bound of randombytes_uniform is exclusive, so the index stays within the alphabet,
// which must not be empty.
char RandomOf(std::string_view alphabet) {
  return alphabet[randombytes_uniform(static_cast<std::uint32_t>(alphabet.size()))];
}

// Empty text is stored as NULL, which no "email = ?" matches. A lookup with an address that
// NormalEmail refused thus does not hit an account created without one.
SqliteDatabase::Value Nullable(const QString& text) {
  if (text.isEmpty()) return nullptr;
  return text;
}

}  // namespace

std::optional<Account> Accounts::Find(const QString& uid) const {
  const auto row = _database.QueryOne(Select("uid = ?").c_str(), {uid});
  if (!row) return std::nullopt;
  return AccountFrom(*row);
}

std::optional<Account> Accounts::FindByEmail(const QString& email) const {
  const auto row = _database.QueryOne(Select("email = ?").c_str(), {NormalEmail(email)});
  if (!row) return std::nullopt;
  return AccountFrom(*row);
}

// When no link matches, the subquery yields NULL and the comparison finds no account.
std::optional<Account> Accounts::FindByProvider(const QString& providerId, const QString& providerUid) const {
  const auto row = _database.QueryOne(
      Select("uid = (SELECT uid FROM provider_links WHERE provider_id = ? AND provider_uid = ?)").c_str(),
      {providerId, providerUid});
  if (!row) return std::nullopt;
  return AccountFrom(*row);
}

// A guest counts as linked once its uid stands as luid in guest_links.
std::optional<Account> Accounts::FindUnlinkedGuest(const QString& deviceGuid) const {
  const auto row =
      _database.QueryOne(Select("is_guest AND device_guid = ? AND uid NOT IN (SELECT luid FROM guest_links) "
                                "ORDER BY created_at DESC LIMIT 1")
                             .c_str(),
                         {deviceGuid});
  if (!row) return std::nullopt;
  return AccountFrom(*row);
}

// The alphabet of NewUid has no underscore, so a standard uid can never end in the guest suffix
// and IsGuestUid tells the two apart by the text alone.
Account Accounts::CreateGuest(const QString& deviceGuid, qint64 nowMs) {
  QString uid = NewUid().left(kGuestUidLength) + kGuestSuffix;
  return Insert({.uid = std::move(uid), .isGuest = true, .deviceGuid = deviceGuid, .createdAtMs = nowMs}, {});
}

Account Accounts::CreateStandard(qint64 nowMs, const QString& email, const QString& passwordHash) {
  return Insert({.uid = NewUid(), .email = NormalEmail(email), .createdAtMs = nowMs, .registeredAtMs = nowMs},
                passwordHash);
}

// Fills in what a new account starts with and stores it. The user name comes from the uid: one
// that begins with "aB3dE9" gives "player_ab3de9".
Account Accounts::Insert(Account account, const QString& passwordHash) {
  account.hasPassword = !passwordHash.isEmpty();
  account.userName = "player_" + account.uid.left(kUserNameUidPart).toLower();
  account.displayName =
      "Player " + QString::number(kFirstDisplayNumber + static_cast<int>(randombytes_uniform(kDisplayNumbers)));
  account.avatar = _defaultAvatar;
  // Set only in the returned value. The INSERT leaves both columns out, and AccountFrom later
  // reads their NULL as the creation time, so the two agree.
  account.userNameUpdatedAtMs = account.displayNameUpdatedAtMs = account.createdAtMs;
  _database.Execute(
      "INSERT INTO accounts (uid, is_guest, device_guid, email, password_hash, user_name, display_name, avatar, "
      "created_at, registered_at) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
      {account.uid, std::int64_t(account.isGuest), Nullable(account.deviceGuid), Nullable(account.email),
       Nullable(passwordHash), account.userName, account.displayName, account.avatar, account.createdAtMs,
       account.registeredAtMs ? SqliteDatabase::Value(*account.registeredAtMs) : nullptr});
  // Erase deletes this row again, so both tables must gain and lose an account together.
  _database.Execute("INSERT INTO players (uid) VALUES (?)", {account.uid});
  return account;
}

// Also empty for an unknown uid. PasswordMatches refuses an empty hash, so the result can be
// handed to it unchecked.
QString Accounts::PasswordHash(const QString& uid) const {
  const auto row = _database.QueryOne("SELECT password_hash FROM accounts WHERE uid = ?", {uid});
  return row ? row->Text(0) : QString();
}

void Accounts::SetPassword(const QString& uid, const QString& email, const QString& passwordHash) {
  _database.Execute("UPDATE accounts SET email = ?, password_hash = ? WHERE uid = ?",
                    {NormalEmail(email), passwordHash, uid});
}

void Accounts::SetEmail(const QString& uid, const QString& email) {
  _database.Execute("UPDATE accounts SET email = ? WHERE uid = ?", {NormalEmail(email), uid});
}

// The e-mail goes with the password; from then on AddressOf answers with the first provider's
// address.
void Accounts::RemovePassword(const QString& uid) {
  _database.Execute("UPDATE accounts SET email = NULL, password_hash = NULL WHERE uid = ?", {uid});
}

// The first provider is the one linked earliest, since ProvidersOf sorts by rowid. The result is
// empty if that provider gave no address, even when a later one did.
QString Accounts::AddressOf(const Account& account) const {
  if (!account.email.isEmpty()) return account.email;
  const auto links = ProvidersOf(account.uid);
  return links.empty() ? QString() : links.front().email;
}

// Callers that have no account yet, such as SignUp, pass an empty uid. EXISTS yields 0 or 1, so
// the query answers with a single row.
bool Accounts::IsEmailTakenByAnother(const QString& email, const QString& uid) const {
  const QString normal = NormalEmail(email);
  const auto taken = _database.QueryOne(
      "SELECT EXISTS (SELECT 1 FROM accounts WHERE email = ?1 AND uid != ?2) OR "
      "EXISTS (SELECT 1 FROM provider_links WHERE email = ?1 AND uid != ?2)",
      {normal, uid});
  return taken && taken->Integer(0) != 0;
}

// The statements run one by one, the account's own row last, so a failure between them needs the
// caller's transaction to undo the rest. A new table that keeps something by uid needs a line
// here. The numbered ?1 lets one bound uid serve both sides of guest_links and referrals.
void Accounts::Erase(const QString& uid) {
  for (const char* statement :
       {"DELETE FROM one_time_codes WHERE uid = ?1", "DELETE FROM codes_sent WHERE uid = ?1",
        "DELETE FROM email_changes WHERE uid = ?1", "DELETE FROM cashout_requests WHERE uid = ?1",
        "DELETE FROM password_resets WHERE uid = ?1", "DELETE FROM refresh_tokens WHERE uid = ?1",
        "DELETE FROM provider_links WHERE uid = ?1", "DELETE FROM terms WHERE uid = ?1",
        "DELETE FROM guest_links WHERE uid = ?1 OR luid = ?1", "DELETE FROM quest_claims WHERE uid = ?1",
        "DELETE FROM quest_visits WHERE uid = ?1", "DELETE FROM follows WHERE uid = ?1",
        "DELETE FROM code_redemptions WHERE uid = ?1", "DELETE FROM referral_codes WHERE uid = ?1",
        // A referral names both players, so it goes with either; the points it gave stay in the ledger.
        "DELETE FROM referrals WHERE referred_uid = ?1 OR referrer_uid = ?1", "DELETE FROM players WHERE uid = ?1",
        "DELETE FROM accounts WHERE uid = ?1"}) {
    _database.Execute(statement, {uid});
  }
}

// The exception lets players keep their own name or change only its letter case.
bool Accounts::IsUserNameTaken(const QString& userName, const QString& exceptUid) const {
  return _database
      .QueryOne("SELECT 1 FROM accounts WHERE lower(user_name) = lower(?) AND uid <> ?", {userName, exceptUid})
      .has_value();
}

// Changes are judged against the account passed in, so it must be freshly read. Letter case counts
// as a change. An unchanged name gets its old stamp written back, which turns a NULL in the table
// into the creation time.
Account Accounts::UpdateProfile(const Account& account, const ProfileChoice& choice, qint64 nowMs) {
  Account updated = account;
  if (choice.userName != account.userName) updated.userNameUpdatedAtMs = nowMs;
  if (choice.displayName != account.displayName) updated.displayNameUpdatedAtMs = nowMs;
  updated.userName = choice.userName;
  updated.displayName = choice.displayName;
  updated.avatar = choice.avatar;
  _database.Execute(
      "UPDATE accounts SET user_name = ?, display_name = ?, avatar = ?, user_name_updated_at = ?, "
      "display_name_updated_at = ? WHERE uid = ?",
      {updated.userName, updated.displayName, updated.avatar, updated.userNameUpdatedAtMs,
       updated.displayNameUpdatedAtMs, updated.uid});
  return updated;
}

// Sorted in the order of linking, which AddressOf and the sign-in answers rely on when they take
// the first one.
std::vector<ProviderLink> Accounts::ProvidersOf(const QString& uid) const {
  std::vector<ProviderLink> links;
  for (const auto& row : _database.Query(
           "SELECT provider_id, provider_uid, email FROM provider_links WHERE uid = ? ORDER BY rowid", {uid})) {
    links.push_back({.providerId = row.Text(0), .providerUid = row.Text(1), .email = row.Text(2)});
  }
  return links;
}

// Stores the address as given. The caller lowers and trims it, because IsEmailTakenByAnother
// compares it with normalized text.
void Accounts::AddProvider(const QString& uid, const ProviderLink& link) {
  _database.Execute("INSERT INTO provider_links (provider_id, provider_uid, uid, email) VALUES (?, ?, ?, ?)",
                    {link.providerId, link.providerUid, uid, link.email});
}

bool Accounts::RemoveProvider(const QString& uid, const QString& providerId) {
  return _database.Execute("DELETE FROM provider_links WHERE uid = ? AND provider_id = ?", {uid, providerId}) > 0;
}

// Takes the hash, not the token, so the table alone does not yield a token that a client could
// present.
void Accounts::KeepRefreshToken(const QString& tokenHash, const QString& uid, qint64 nowMs) {
  _database.Execute("INSERT INTO refresh_tokens (token_hash, uid, created_at) VALUES (?, ?, ?)",
                    {tokenHash, uid, nowMs});
}

std::optional<QString> Accounts::OwnerOfRefreshToken(const QString& tokenHash) const {
  const auto row = _database.QueryOne("SELECT uid FROM refresh_tokens WHERE token_hash = ?", {tokenHash});
  if (!row) return std::nullopt;
  return row->Text(0);
}

// Asks for a single @, no blanks inside, and a dot within the part after the @. Trimming comes
// first, so blanks around the address do no harm. Normalizing twice changes nothing, which lets
// the storing methods repeat it.
QString Accounts::NormalEmail(const QString& email) {
  static const QRegularExpression kPlausible(R"(^[^@\s]+@[^@\s]+\.[^@\s]+$)");
  const QString normal = email.trimmed().toLower();
  return kPlausible.match(normal).hasMatch() ? normal : QString();
}

// The resulting text holds its own random salt and cost settings, so hashing the same password
// twice gives different texts. Compare through PasswordMatches, never by equality.
QString Accounts::HashPassword(const QString& password) {
  const QByteArray text = password.toUtf8();
  std::array<char, crypto_pwhash_STRBYTES> hash{};
  if (crypto_pwhash_str(hash.data(), text.constData(), text.size(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                        crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0) {
    throw std::runtime_error("out of memory while hashing a password");
  }
  return QString::fromLatin1(hash.data());
}

// An account without a password has an empty hash, which matches nothing, not even an empty
// password.
bool Accounts::PasswordMatches(const QString& hash, const QString& password) {
  const QByteArray stored = hash.toLatin1();
  const QByteArray text = password.toUtf8();
  return !stored.isEmpty() && crypto_pwhash_str_verify(stored.constData(), text.constData(), text.size()) == 0;
}

QString Accounts::NewUid() {
  // A leading letter: an id of digits alone is not a valid uid.
  std::string uid(1, RandomOf(kLetters));
  while (std::ssize(uid) < kUidLength) uid += RandomOf(kLettersAndDigits);
  return QString::fromStdString(uid);
}
