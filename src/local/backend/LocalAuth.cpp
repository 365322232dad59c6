/*
 * Keeps one signed-in account, sends its operations to the server and stores the sign-in between
 * runs. Each server call passes through RequestAsync, which journals the outcome and turns errors
 * into AuthError. A successful sign-in fills a new AuthSession and hands it to Become, which
 * installs it, saves it and raises StateChanged. Calls for a user carry the session that they
 * began with, and comparing its pointer with _session tells whether that user is still the current
 * one after a wait.
 */
#include "local/backend/LocalAuth.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include "engine/core/Console.h"
#include "engine/tasks/Wait.h"
#include "engine/time/Scheduler.h"
#include "local/backend/ProviderToken.h"

namespace {

using Code = AuthError::AuthErrorCode;

/// An ID token is fetched again this long before it expires.
constexpr double kRefreshMarginSeconds = 300;
constexpr auto kNetworkFailure =
    "A network error (such as timeout, interrupted connection or unreachable host) has occurred.";

Code CodeOf(const QString& status) {
  static const std::map<QString, Code> kCodes = {
      {"INVALID_CUSTOM_TOKEN", Code::InvalidCustomToken},
      {"CUSTOM_TOKEN_MISMATCH", Code::CustomTokenMismatch},
      {"USER_DISABLED", Code::UserDisabled},
      {"ACCOUNT_EXISTS_WITH_DIFFERENT_CREDENTIAL", Code::AccountExistsWithDifferentCredentials},
      {"EMAIL_ALREADY_IN_USE", Code::EmailAlreadyInUse},
      {"REQUIRES_RECENT_LOGIN", Code::RequiresRecentLogin},
      {"CREDENTIAL_ALREADY_IN_USE", Code::CredentialAlreadyInUse},
      {"INVALID_EMAIL", Code::InvalidEmail},
      {"WRONG_PASSWORD", Code::WrongPassword},
      {"TOO_MANY_REQUESTS", Code::TooManyRequests},
      {"USER_NOT_FOUND", Code::UserNotFound},
      {"PROVIDER_ALREADY_LINKED", Code::ProviderAlreadyLinked},
      {"USER_MISMATCH", Code::UserMismatch},
      {"MISSING_PASSWORD", Code::MissingPassword}};
  const auto found = kCodes.find(status);
  // A status that is not in the table becomes the general Failure; the server's message still
  // reaches the app with it.
  return found == kCodes.end() ? Code::Failure : found->second;
}

/// The server no longer knows the session.
bool IsRevocation(const QString& status) {
  return status == "INVALID_REFRESH_TOKEN" || status == "USER_NOT_FOUND";
}

// Overwrites the whole profile: a field missing from the JSON ends up empty, and the provider list
// is rebuilt so that repeated answers add no duplicates. Save writes the same keys, which lets
// Restore read its file through here.
void FillUser(AuthSession& session, const Json& user) {
  session.uid = user.value("uid", QString());
  session.email = user.value("email", QString());
  session.displayName = user.value("displayName", QString());
  session.providers.clear();
  for (const Json& provider : user.value("providers", Json::array())) {
    session.providers.push_back({.providerId = provider.value("providerId", QString()),
                                 .uid = provider.value("uid", QString()),
                                 .email = provider.value("email", QString()),
                                 .displayName = provider.value("displayName", QString())});
  }
}

void FillIdToken(AuthSession& session, const Json& answer) {
  session.idToken = answer.value("idToken", QString());
  // Turns the lifetime into a moment on the real-time clock. Without expiresIn the token counts as
  // expired at once, so the next use fetches another.
  session.idTokenExpiresAt = Time::Now(TimeBase::Real) + answer.value("expiresIn", 0.0);
}

/// The account that the token names, at the provider that issued it; invalid for any other token.
ProviderCredential CredentialFrom(const QString& providerId, const QString& token) {
  const auto claims = ProviderToken::Read(token);
  if (!claims || claims->providerId != providerId) return {.providerId = providerId, .isValid = false};
  return {.providerId = providerId, .secret = claims->subject, .email = claims->email};
}

Json ProvidersJson(const std::vector<ProviderInfo>& providers) {
  Json list = Json::array();
  for (const ProviderInfo& provider : providers) {
    list.push_back({{"providerId", provider.providerId},
                    {"uid", provider.uid},
                    {"email", provider.email},
                    {"displayName", provider.displayName}});
  }
  return list;
}

}  // namespace

LocalAuth::LocalAuth(Journal& journal, QString sessionFile, QUrl server, QString client)
    : _journal(journal), _sessionFile(std::move(sessionFile)), _client(std::move(client)), _link(std::move(server)) {
  // Restores without raising StateChanged, since nobody can have subscribed yet. CurrentUser is
  // right from here on, and Start gives the first notice.
  Restore();
}

LocalAuth::~LocalAuth() {
  Owner::End(this);
}

void LocalAuth::Start() {
  // Only the first call announces the state; exchange sets the flag and tests it in one step.
  if (std::exchange(_isStarted, true)) return;
  NoticeNextFrame();
}

std::shared_ptr<AuthUser> LocalAuth::CurrentUser() const {
  return _user;
}

Task<std::shared_ptr<AuthUser>> LocalAuth::SignInWithCustomTokenAsync(QString token) {
  return SignInAsync("signInWithCustomToken", {{"token", token}});
}

Task<std::shared_ptr<AuthUser>> LocalAuth::SignInWithEmailAndPasswordAsync(QString email, QString password) {
  return SignInAsync("signInWithPassword", {{"email", email}, {"password", password}});
}

Task<std::shared_ptr<AuthUser>> LocalAuth::CreateUserWithEmailAndPasswordAsync(QString email, QString password) {
  return SignInAsync("signUp", {{"email", email}, {"password", password}});
}

Task<std::shared_ptr<AuthUser>> LocalAuth::SignInWithCredentialAsync(ProviderCredential credential) {
  return SignInAsync("signInWithCredential", {{"credential", LocalAuthUser::CredentialJson(credential)}});
}

// Works without the server: it drops the session, deletes the kept file and raises StateChanged
// later, after the caller has returned. With nobody signed in there is no notice.
void LocalAuth::SignOut() {
  if (!_session) return;
  SetSession(nullptr);
  Save();
  NoticeNextFrame();
}

Task<QStringList> LocalAuth::FetchProvidersForEmailAsync(QString email) {
  const Json answer = co_await RequestAsync("providersForEmail", {{"email", email}});
  QStringList providers;
  for (const Json& provider : answer.value("providers", Json::array())) {
    if (provider.is_string()) providers << provider.get<QString>();
  }
  co_return providers;
}

Task<> LocalAuth::SendPasswordResetEmailAsync(QString email) {
  co_await RequestAsync("sendPasswordReset", {{"email", email}});
}

ProviderCredential LocalAuth::GoogleCredential(const QString& idToken, const QString& /*accessToken*/) const {
  return CredentialFrom("google.com", idToken);
}

ProviderCredential LocalAuth::FacebookCredential(const QString& accessToken) const {
  return CredentialFrom("facebook.com", accessToken);
}

ProviderCredential LocalAuth::OAuthCredential(const QString& providerId, const QString& idToken,
                                              const QString& /*rawNonce*/, const QString& accessToken) const {
  // The ID token is preferred; the access token is read only when that one is empty.
  return CredentialFrom(providerId, idToken.isEmpty() ? accessToken : idToken);
}

// Returns the kept token while it has more than the margin left, else asks for a new one. A token
// good for 3600 seconds is reused for about 3300; one that lives 300 seconds or less is fetched
// anew at each call.
Task<QString> LocalAuth::IdTokenAsync(std::shared_ptr<AuthSession> session, bool forceRefresh) {
  if (session != _session) {
    // Waiting a frame here and on the cached path keeps the result from coming within the call
    // itself, as with a real request.
    co_await Wait::NextFrame();
    throw AuthError(Code::Failure, "The user is signed out.");
  }
  const bool isFresh =
      !session->idToken.isEmpty() && Time::Now(TimeBase::Real) < session->idTokenExpiresAt - kRefreshMarginSeconds;
  if (isFresh && !forceRefresh) {
    co_await Wait::NextFrame();
    co_return session->idToken;
  }
  // The session goes along so that a refresh token the server refuses as revoked signs this user
  // out.
  const Json answer = co_await RequestAsync("refresh", {{"refreshToken", session->refreshToken}}, {}, session);
  FillIdToken(*session, answer);
  if (answer.contains("user")) FillUser(*session, answer["user"]);
  co_return session->idToken;
}

Task<> LocalAuth::ReloadAsync(std::shared_ptr<AuthSession> session) {
  co_await AccountOperationAsync(std::move(session), "account", Json::object());
}

Task<Json> LocalAuth::AccountOperationAsync(std::shared_ptr<AuthSession> session, QString operation, Json body) {
  // Fetches a valid ID token first, so one operation may make two server calls, and a failed
  // refresh stops it before the operation is sent.
  const QString idToken = co_await IdTokenAsync(session, false);
  Json answer = co_await RequestAsync(std::move(operation), std::move(body), idToken, session);
  if (answer.contains("user")) {
    // Updates the session in place, so the user object built on it shares the new profile. The
    // file is written only if that session is still current, as Save stores _session and another
    // account may have signed in during the wait.
    FillUser(*session, answer["user"]);
    if (session == _session) Save();
  }
  co_return answer;
}

Task<std::shared_ptr<AuthUser>> LocalAuth::SignInAsync(QString operation, Json body) {
  // A failure throws here, before anything is replaced, so whoever was signed in stays signed in.
  const Json answer = co_await RequestAsync(std::move(operation), std::move(body));
  auto session = std::make_shared<AuthSession>();
  FillUser(*session, answer.value("user", Json::object()));
  FillIdToken(*session, answer);
  session->refreshToken = answer.value("refreshToken", QString());
  Become(std::move(session));
  co_return CurrentUser();
}

// Ends in one of three ways: the body on success, NetworkRequestFailed when no answer arrived, or
// the code for the server's status. The journal entry is written before any throw, so failures are
// recorded too, and it leaves out the request body, which may hold passwords or tokens.
Task<Json> LocalAuth::RequestAsync(QString operation, Json body, QString idToken,
                                   std::shared_ptr<AuthSession> endsWhenRevoked) {
  const ServerLink::Answer answer = co_await _link.PostAsync("/auth/" + operation, std::move(body), idToken);

  Json entry = {{"service", "auth"}, {"operation", operation}};
  if (!_client.isEmpty()) entry["client"] = _client;
  entry["outcome"] = answer.Succeeded() ? "ok" : "error";
  if (answer.Succeeded() && answer.body.contains("user")) entry["uid"] = answer.body["user"].value("uid", "");
  if (!answer.Succeeded()) entry["error"] = {{"status", answer.ErrorStatus()}, {"message", answer.ErrorMessage()}};
  _journal.Record("server_call", entry);

  if (answer.Succeeded()) co_return answer.body;
  if (answer.kind != ServerLink::Answer::Kind::Answered) throw AuthError(Code::NetworkRequestFailed, kNetworkFailure);
  const QString status = answer.ErrorStatus();
  // The pointer check matters when accounts change during a request: a late USER_NOT_FOUND for the
  // earlier account must not sign out the new one. Sign-ins pass no session, so the same status
  // for a mistyped email leaves the current user alone. Become runs before the throw, so the
  // caller already finds the user signed out.
  if (endsWhenRevoked && endsWhenRevoked == _session && IsRevocation(status)) Become(nullptr);
  throw AuthError(CodeOf(status), answer.ErrorMessage());
}

void LocalAuth::Become(std::shared_ptr<AuthSession> session) {
  SetSession(std::move(session));
  Save();
  Notice();
}

// The one place that changes _session and _user, so both are set or both are null. Each session
// gets its own user object.
void LocalAuth::SetSession(std::shared_ptr<AuthSession> session) {
  _session = std::move(session);
  _user = _session ? std::make_shared<LocalAuthUser>(*this, _session) : nullptr;
}

void LocalAuth::NoticeNextFrame() {
  // Requests made before the notice has gone out share it: a Start and a SignOut in the same frame
  // raise StateChanged once.
  if (!_pendingNotice) _pendingNotice = Scheduler::When([] { return true; }, [this] { Notice(); });
}

void LocalAuth::Notice() {
  // Cleared before the event is raised, so a handler that signs out can book a further notice.
  _pendingNotice.reset();
  Console::Guarded([&] { StateChanged.Raise(); });
}

void LocalAuth::Save() const {
  if (!_session) {
    // Being signed out is kept as the absence of the file, which Restore takes as normal and
    // passes over without a warning.
    QFile::remove(_sessionFile);
    return;
  }
  // The ID token is not stored. After a restart it is empty, so the first use fetches one with the
  // refresh token.
  const Json record = {{"uid", _session->uid},
                       {"email", _session->email},
                       {"displayName", _session->displayName},
                       {"providers", ProvidersJson(_session->providers)},
                       {"refreshToken", _session->refreshToken}};
  QDir().mkpath(QFileInfo(_sessionFile).path());
  QSaveFile file(_sessionFile);
  // Permissions are narrowed to the owner before the refresh token is written. QSaveFile replaces
  // the old file only on commit, so a failure at any step leaves the earlier record as it was; the
  // session in memory goes on either way.
  if (!file.open(QIODevice::WriteOnly) || !file.setPermissions(QFile::ReadOwner | QFile::WriteOwner) ||
      file.write(QByteArray::fromStdString(record.dump())) < 0 || !file.commit()) {
    Console::Report("The signed-in account cannot be kept: " + file.errorString());
  }
}

void LocalAuth::Restore() {
  QFile file(_sessionFile);
  if (!file.open(QIODevice::ReadOnly)) return;
  const Json record = Json::parse(file.readAll().toStdString(), nullptr, /*allow_exceptions=*/false);
  // Unparsable text yields a discarded value, which is not an object, so this one check covers
  // broken JSON as well as missing or mistyped fields. Without a refresh token the session could
  // never get an ID token.
  if (!record.is_object() || !record.value("uid", Json()).is_string() ||
      !record.value("refreshToken", Json()).is_string()) {
    Console::Warning("The kept sign-in is damaged, so nobody is signed in");
    return;
  }
  auto session = std::make_shared<AuthSession>();
  FillUser(*session, record);
  session->refreshToken = record["refreshToken"].get<QString>();
  // SetSession and not Become: the file already holds this record, and the notice is left to
  // Start.
  SetSession(std::move(session));
}

#include "moc_LocalAuth.cpp"
