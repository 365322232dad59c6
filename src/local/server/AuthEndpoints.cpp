/*
 * Answers the sign-in requests of the app: signing up and in, refreshing, and linking or unlinking
 * sign-in methods. A handler reads its fields from the request body, checks them, works on the
 * Accounts store and returns JSON; a refusal is thrown as AuthFailure. The ways of signing in meet
 * in SessionFor, which makes the ID token, the refresh token and the user record. Handlers that
 * change the account build their answer with UserOf afterwards, so that it shows the new state. An
 * address is checked against both accounts and provider links before it is given to an account.
 */
#include "local/server/AuthEndpoints.h"

#include "local/server/PasswordPolicy.h"
#include "local/server/PasswordResets.h"
#include "local/server/ServerSettings.h"
#include "local/server/SqliteDatabase.h"
#include "local/server/TokenSigner.h"

namespace AuthEndpoints {
namespace {

using Json = nlohmann::ordered_json;

/// The providers that the local server stands in for. Their credential's secret names the account at the provider.
const QStringList kProviders = {"google.com", "facebook.com", "apple.com"};
/// The service's own entry, which leads the provider list of every standard account.
constexpr auto kServiceProvider = "zorvo";

// A missing key and a null both give an empty text, so callers need to check for emptiness only; a
// value of another type is refused.
QString Field(const Json& object, const char* key) {
  const auto found = object.find(key);
  if (found == object.end() || found->is_null()) return {};
  if (!found->is_string()) throw AuthFailure("INVALID_ARGUMENT", std::string(key) + " must be a text");
  return QString::fromStdString(found->get<std::string>());
}

/// A valid address, in lower case.
QString ValidEmail(const QString& text) {
  const QString email = Accounts::NormalEmail(text);
  if (email.isEmpty()) throw AuthFailure("INVALID_EMAIL", "The email address is badly formatted.");
  return email;
}

// Checks only that there is a password. Signing in and reauthenticating use this, as the strength
// rule applies just when a password is set.
QString ValidPassword(QString password) {
  if (password.isEmpty()) throw AuthFailure("MISSING_PASSWORD", "A password is required.");
  return password;
}

/// A password that an account is to keep from now on, which meets the rule.
QString StrongPassword(QString password) {
  // ValidPassword runs first, so an absent password is reported as missing and not as weak.
  if (!PasswordPolicy::IsStrong(ValidPassword(password))) throw AuthFailure("WEAK_PASSWORD", PasswordPolicy::kRule);
  return password;
}

struct Credential {
  QString providerId;
  // The password for the "password" provider; for the others, the id of the account at the
  // provider, stored as provider_uid.
  QString secret;
  QString email;

  bool IsPassword() const { return providerId == Accounts::kPasswordProvider; }
};

// An empty password passes here and is caught later by ValidPassword or StrongPassword. For other
// providers the secret must not be empty, as it is the key by which FindByProvider looks up the
// link.
Credential CredentialOf(const AuthRequest& request) {
  const auto found = request.body.find("credential");
  if (found == request.body.end() || !found->is_object()) {
    throw AuthFailure("INVALID_ARGUMENT", "credential must be an object");
  }
  Credential credential{Field(*found, "providerId"), Field(*found, "secret"), Field(*found, "email")};
  if (!credential.IsPassword() && (!kProviders.contains(credential.providerId) || credential.secret.isEmpty())) {
    throw AuthFailure("INVALID_CREDENTIAL", "The credential is malformed or comes from an unknown provider.");
  }
  return credential;
}

// Follows the same rule as Accounts::AddressOf, but on links that UserOf has already read. They
// must be in the order of linking, as ProvidersOf returns them.
QString EmailOf(const Account& account, const std::vector<ProviderLink>& providers) {
  if (!account.email.isEmpty() || providers.empty()) return account.email;
  return providers.front().email;
}

// Reads the account by uid instead of taking the caller's Account, which was loaded before the
// handler changed anything.
Json UserOf(ServerContext& server, const QString& uid) {
  const std::optional<Account> account = server.AccountStore().Find(uid);
  // Reached when a token outlives its account: a custom token is verified without looking the
  // account up.
  if (!account) throw AuthFailure("USER_NOT_FOUND", "There is no user record for this identifier.", 404);
  const auto links = server.AccountStore().ProvidersOf(uid);
  Json providers = Json::array();
  // Guests lack this entry, and Link refuses them, so their list stays empty.
  if (!account->isGuest) {
    providers.push_back({{"providerId", kServiceProvider}, {"uid", Utf8(uid)}, {"email", ""}, {"displayName", ""}});
  }
  if (account->hasPassword) {
    providers.push_back({{"providerId", Accounts::kPasswordProvider},
                         {"uid", Utf8(account->email)},
                         {"email", Utf8(account->email)},
                         {"displayName", ""}});
  }
  for (const ProviderLink& link : links) {
    providers.push_back({{"providerId", Utf8(link.providerId)},
                         {"uid", Utf8(link.providerUid)},
                         {"email", Utf8(link.email)},
                         {"displayName", ""}});
  }
  return {{"uid", Utf8(uid)},
          {"email", Utf8(EmailOf(*account, links))},
          {"displayName", ""},
          {"providers", std::move(providers)}};
}

// The lifetime, in seconds, goes both into the token and into the answer, so the client's idea of
// the expiry matches the token's.
Json IdTokenFor(ServerContext& server, const QString& uid) {
  const std::int64_t lifetime = server.settings.Integer("idTokenLifetimeSeconds");
  return {{"idToken", Utf8(server.tokens.Mint(TokenSigner::Use::Id, uid, server.NowSeconds(), lifetime))},
          {"expiresIn", lifetime}};
}

/// A new sign-in of the account: an ID token and a refresh token.
Json SessionFor(ServerContext& server, const QString& uid) {
  // The client gets the token itself and the table only its hash; Refresh hashes what it is sent
  // in the same way to find the owner.
  const QString refreshToken = TokenSigner::NewRefreshToken();
  server.AccountStore().KeepRefreshToken(TokenSigner::HashOfRefreshToken(refreshToken), uid, server.nowMs);
  Json session = IdTokenFor(server, uid);
  session["refreshToken"] = Utf8(refreshToken);
  session["user"] = UserOf(server, uid);
  return session;
}

// FindByEmail looks only at an account's own address, so one that is known just through a provider
// counts as not found. An account that has an address but no password ends in WRONG_PASSWORD,
// because an empty hash matches nothing.
Account WithPassword(ServerContext& server, const QString& email, const QString& password) {
  const std::optional<Account> account = server.AccountStore().FindByEmail(email);
  if (!account) throw AuthFailure("USER_NOT_FOUND", "There is no user record for this e-mail address.");
  if (!Accounts::PasswordMatches(server.AccountStore().PasswordHash(account->uid), password)) {
    throw AuthFailure("WRONG_PASSWORD", "The password is invalid.");
  }
  return *account;
}

Json SignUp(const AuthRequest& request) {
  const QString email = ValidEmail(Field(request.body, "email"));
  const QString password = StrongPassword(Field(request.body, "password"));
  Accounts accounts = request.server.AccountStore();
  // An address belongs to one account, whether as its own or through a provider's account.
  if (accounts.IsEmailTakenByAnother(email, {})) {
    throw AuthFailure("EMAIL_ALREADY_IN_USE", "The email address is already in use by another account.");
  }
  // Hashing is slow on purpose, so it comes after the checks that may refuse the request.
  const Account account = accounts.CreateStandard(request.server.nowMs, email, Accounts::HashPassword(password));
  return SessionFor(request.server, account.uid);
}

Json SignInWithPassword(const AuthRequest& request) {
  const QString email = ValidEmail(Field(request.body, "email"));
  const QString password = ValidPassword(Field(request.body, "password"));
  return SessionFor(request.server, WithPassword(request.server, email, password).uid);
}

Json SignInWithCustomToken(const AuthRequest& request) {
  // FinishEmailChange mints tokens for this same use after an e-mail change.
  const auto uid = request.server.tokens.Verify(TokenSigner::Use::CustomSignIn, Field(request.body, "token"),
                                                request.server.NowSeconds());
  if (!uid) throw AuthFailure("INVALID_CUSTOM_TOKEN", "The custom token is malformed, expired or not ours.");
  return SessionFor(request.server, *uid);
}

// Signs in with a password or a provider. A provider's account seen for the first time gets a new
// standard account, so this endpoint also registers.
Json SignInWithCredential(const AuthRequest& request) {
  const Credential credential = CredentialOf(request);
  ServerContext& server = request.server;
  if (credential.IsPassword()) {
    const QString email = ValidEmail(credential.email);
    return SessionFor(server, WithPassword(server, email, ValidPassword(credential.secret)).uid);
  }
  Accounts accounts = server.AccountStore();
  // Must come before the address check: the address of a returning user is already held by their
  // own account and would be refused below.
  if (const auto linked = accounts.FindByProvider(credential.providerId, credential.secret)) {
    return SessionFor(server, linked->uid);
  }
  if (!credential.email.isEmpty() && accounts.IsEmailTakenByAnother(credential.email, {})) {
    throw AuthFailure("ACCOUNT_EXISTS_WITH_DIFFERENT_CREDENTIAL",
                      "An account already exists with the same e-mail address but other sign-in credentials.");
  }
  // Made without an address of its own; the provider's goes into the link, where AddressOf and
  // EmailOf find it.
  const Account account = accounts.CreateStandard(server.nowMs);
  // Lower case and trimmed, since IsEmailTakenByAnother and ProvidersForEmail search the links by
  // normalized address.
  accounts.AddProvider(account.uid, {credential.providerId, credential.secret, credential.email.trimmed().toLower()});
  return SessionFor(server, account.uid);
}

// Gives a new ID token but no new refresh token: the one sent stays in the table and can be used
// again. Erasing the account deletes its tokens, so a refresh then fails here.
Json Refresh(const AuthRequest& request) {
  const auto owner = request.server.AccountStore().OwnerOfRefreshToken(
      TokenSigner::HashOfRefreshToken(Field(request.body, "refreshToken")));
  if (!owner) throw AuthFailure("INVALID_REFRESH_TOKEN", "The refresh token is no longer valid.", 401);
  Json answer = IdTokenFor(request.server, *owner);
  answer["user"] = UserOf(request.server, *owner);
  return answer;
}

Json CurrentAccount(const AuthRequest& request) {
  return {{"user", UserOf(request.server, request.Caller().uid)}};
}

// Proves that the credential belongs to the signed-in user. It makes no tokens and changes
// nothing, so success is an empty object and every failure is thrown.
Json Reauthenticate(const AuthRequest& request) {
  const Credential credential = CredentialOf(request);
  const Account& caller = request.Caller();
  if (credential.IsPassword()) {
    if (Accounts::NormalEmail(credential.email) != caller.email) {
      throw AuthFailure("USER_MISMATCH", "The credential does not belong to the signed-in user.");
    }
    // Called for its exceptions alone; the account it returns is the caller's.
    WithPassword(request.server, caller.email, ValidPassword(credential.secret));
  } else {
    const auto owner = request.server.AccountStore().FindByProvider(credential.providerId, credential.secret);
    // A provider account linked to nobody and one linked to somebody else get the same answer.
    if (!owner || owner->uid != caller.uid) {
      throw AuthFailure("USER_MISMATCH", "The credential does not belong to the signed-in user.");
    }
  }
  return Json::object();
}

// Adds a sign-in method to the caller's account: a password together with its address, or one
// account at a provider.
Json Link(const AuthRequest& request) {
  const Credential credential = CredentialOf(request);
  const Account& caller = request.Caller();
  if (caller.isGuest) throw AuthFailure("OPERATION_NOT_ALLOWED", "A guest account holds no sign-in providers.");
  Accounts accounts = request.server.AccountStore();
  if (credential.IsPassword()) {
    if (caller.hasPassword) throw AuthFailure("PROVIDER_ALREADY_LINKED", "The account already has a password.");
    const QString email = ValidEmail(credential.email);
    const QString password = StrongPassword(credential.secret);
    // The caller is excepted, so an address that the account already goes by through a provider
    // can become its own.
    if (accounts.IsEmailTakenByAnother(email, caller.uid)) {
      throw AuthFailure("EMAIL_ALREADY_IN_USE", "The email address is already in use by another account.");
    }
    // Sets address and hash together, so an address the account already had is replaced by the
    // credential's.
    accounts.SetPassword(caller.uid, email, Accounts::HashPassword(password));
  } else {
    const auto links = accounts.ProvidersOf(caller.uid);
    // One link per provider and account, which lets Unlink name a link by its provider id alone.
    if (std::ranges::any_of(links,
                            [&](const ProviderLink& link) { return link.providerId == credential.providerId; })) {
      throw AuthFailure("PROVIDER_ALREADY_LINKED", "The account already has this provider.");
    }
    // The caller's own link to this provider was ruled out above, so a match belongs to another
    // account.
    if (accounts.FindByProvider(credential.providerId, credential.secret)) {
      throw AuthFailure("CREDENTIAL_ALREADY_IN_USE", "This credential is already associated with another account.");
    }
    const QString email = Accounts::NormalEmail(credential.email);
    // A credential may come without an address, and then there is nothing to compare.
    if (!email.isEmpty() && accounts.IsEmailTakenByAnother(email, caller.uid)) {
      throw AuthFailure("EMAIL_ALREADY_IN_USE", "The email address is already in use by another account.");
    }
    accounts.AddProvider(caller.uid, {credential.providerId, credential.secret, credential.email.trimmed().toLower()});
  }
  return {{"user", UserOf(request.server, caller.uid)}};
}

Json Unlink(const AuthRequest& request) {
  const QString providerId = Field(request.body, "providerId");
  const Account& caller = request.Caller();
  Accounts accounts = request.server.AccountStore();
  // Removing the password also clears the account's own address. Without a password the request
  // falls through to RemoveProvider, which finds no link of that id, as CredentialOf keeps
  // "password" apart from the linked providers. The service's own entry is no link either and ends
  // in NO_SUCH_PROVIDER.
  if (providerId == Accounts::kPasswordProvider && caller.hasPassword) {
    accounts.RemovePassword(caller.uid);
  } else if (!accounts.RemoveProvider(caller.uid, providerId)) {
    throw AuthFailure("NO_SUCH_PROVIDER", "The account has no such provider.");
  }
  return {{"user", UserOf(request.server, caller.uid)}};
}

/// The sign-in methods of the account whose address it is, and the providers whose accounts go by the address.
Json ProvidersForEmail(const AuthRequest& request) {
  const QString email = ValidEmail(Field(request.body, "email"));
  const Accounts accounts = request.server.AccountStore();
  QStringList ids;
  const auto account = accounts.FindByEmail(email);
  // An address alone is not enough: after an e-mail change an account can have one without a
  // password.
  if (account && account->hasPassword) ids << Accounts::kPasswordProvider;
  QStringList linked;
  if (account) {
    // All providers of the account count, even those whose own address differs from the one asked
    // for.
    for (const ProviderLink& link : accounts.ProvidersOf(account->uid)) linked << link.providerId;
  }
  // In the order they were linked, as a real service answers.
  for (const auto& row : request.server.database.Query(
           "SELECT provider_id FROM provider_links WHERE email = ? ORDER BY rowid", {email})) {
    linked << row.Text(0);
  }
  // A link of this account that carries the same address was found by both searches. With a
  // password and such a google.com link, the list holds google.com twice, and the answer becomes
  // password, google.com.
  linked.removeDuplicates();
  ids << linked;
  Json providers = Json::array();
  for (const QString& id : ids) providers.push_back(Utf8(id));
  return {{"providers", std::move(providers)}};
}

Json SendPasswordReset(const AuthRequest& request) {
  const QString email = ValidEmail(Field(request.body, "email"));
  const auto account = request.server.AccountStore().FindByEmail(email);
  // Only an account with a password has one to reset; an account that signs in through providers
  // alone is answered like an unknown address.
  if (!account || !account->hasPassword) {
    throw AuthFailure("USER_NOT_FOUND", "There is no user record for this e-mail address.");
  }
  PasswordResets(request.server).Send(account->uid, email);
  return Json::object();
}

}  // namespace

// The names are the endpoints that clients call. The four marked needsUser are the ones that read
// request.Caller(); the others work from the request body alone, so that they can serve someone
// not signed in. A new handler that reads the caller needs the mark too.
AuthEndpointTable All() {
  return {{"signUp", {.run = SignUp}},
          {"signInWithPassword", {.run = SignInWithPassword}},
          {"signInWithCustomToken", {.run = SignInWithCustomToken}},
          {"signInWithCredential", {.run = SignInWithCredential}},
          {"refresh", {.run = Refresh}},
          {"account", {.needsUser = true, .run = CurrentAccount}},
          {"reauthenticate", {.needsUser = true, .run = Reauthenticate}},
          {"link", {.needsUser = true, .run = Link}},
          {"unlink", {.needsUser = true, .run = Unlink}},
          {"providersForEmail", {.run = ProvidersForEmail}},
          {"sendPasswordReset", {.run = SendPasswordReset}}};
}

}  // namespace AuthEndpoints
