/*
 * Serves the app's backend over HTTP on the loopback address. The constructor prepares the folder,
 * settings and database, registers the routes and only then listens. A typical handler opens a
 * transaction, takes a ServerContext with one fixed time, finds the caller by ID token, runs an
 * operation or a page and commits before it answers. Failures travel as exceptions: a Refusal from
 * here or a failure from an operation becomes a JSON error, and anything unexpected is logged and
 * answered with 500. State holds what the handlers share.
 */
#include "local/server/LocalServer.h"

#include <nlohmann/json.hpp>
#include <sodium.h>

#include <QDateTime>
#include <QDir>
#include <QHttpServer>
#include <QHttpServerRequest>
#include <QHttpServerResponse>
#include <QUrlQuery>

#include "local/server/AuthEndpoints.h"
#include "local/server/LnurlWithdraw.h"
#include "local/server/MediaFiles.h"
#include "local/server/MessagePages.h"
#include "local/server/PasswordResets.h"
#include "local/server/Quests.h"
#include "local/server/ReferralPages.h"
#include "local/server/RemoteConfigEndpoint.h"
#include "local/server/RequestSignature.h"
#include "local/server/ServerFunctions.h"
#include "local/server/ServerSchema.h"
#include "local/server/ServerSettings.h"
#include "local/server/SqliteDatabase.h"
#include "local/server/Streaks.h"
#include "local/server/TokenSigner.h"
#include "local/server/WebPages.h"

namespace {

using Json = nlohmann::ordered_json;

constexpr auto kDatabaseFile = "server.sqlite3";
constexpr auto kKeyFile = "signing.key";
// 1,048,576 bytes. A body of exactly this size still passes.
constexpr qsizetype kLargestBody = 1 << 20;
// Given to ServerSettings::Load when the server serves the device lab; otherwise an empty object
// takes its place.
const Json kDeviceLabSettings = {{"messages", {{"firstMessages", false}}}};

/// A request refused before or instead of its operation.
struct Refusal {
  // A Refusal is not a std::exception, so a handler that can meet one needs a catch for it besides
  // the general one.
  int httpStatus;
  std::string status;
  std::string message;
  // Extra fields for the error object, such as "retryAfterSeconds" of a fetch that came too soon.
  Json details = Json::object();
};

// Maps an operation's status to its HTTP code. A status that the table lacks becomes 500, so a new
// one that blames the client needs an entry here.
int HttpStatusOf(const std::string& status) {
  static const std::map<std::string, int> kStatuses = {
      {"INVALID_ARGUMENT", 400},   {"FAILED_PRECONDITION", 400}, {"OUT_OF_RANGE", 400},   {"UNAUTHENTICATED", 401},
      {"PERMISSION_DENIED", 403},  {"NOT_FOUND", 404},           {"ALREADY_EXISTS", 409}, {"ABORTED", 409},
      {"RESOURCE_EXHAUSTED", 429}, {"UNIMPLEMENTED", 501},       {"UNAVAILABLE", 503},    {"DEADLINE_EXCEEDED", 504}};
  const auto found = kStatuses.find(status);
  return found == kStatuses.end() ? 500 : found->second;
}

QHttpServerResponse JsonResponse(const Json& body, int httpStatus = 200) {
  return {"application/json", QByteArray::fromStdString(body.dump()),
          static_cast<QHttpServerResponse::StatusCode>(httpStatus)};
}

QHttpServerResponse ErrorResponse(const Refusal& refusal) {
  Json error = {{"status", refusal.status}, {"message", refusal.message}};
  // The details land beside "status" and "message", not in an object of their own, so a detail
  // with one of those two names would replace it.
  error.update(refusal.details);
  return JsonResponse({{"error", std::move(error)}}, refusal.httpStatus);
}

/// The body of a POST, as an object.
Json BodyOf(const QHttpServerRequest& request) {
  if (request.method() != QHttpServerRequest::Method::Post) {
    throw Refusal{405, "INVALID_ARGUMENT", "only POST is served"};
  }
  if (request.body().size() > kLargestBody) throw Refusal{413, "INVALID_ARGUMENT", "the body is too large"};
  // Without exceptions, broken JSON yields a discarded value, which is no object either. Bad
  // syntax, a list and a bare number therefore all end in the refusal below.
  Json body = Json::parse(request.body().toStdString(), nullptr, /*allow_exceptions=*/false);
  if (!body.is_object()) throw Refusal{400, "INVALID_ARGUMENT", "the body must be a JSON object"};
  return body;
}

// Tells three cases apart: no header gives nothing, which the caller may accept; another scheme is
// refused with the status that the endpoint uses; "Bearer abc" gives "abc". The scheme is matched
// with its capital and its blank.
std::optional<QString> BearerOf(const QHttpServerRequest& request, const char* refusalStatus) {
  const QByteArray header = request.value("Authorization");
  if (header.isEmpty()) return std::nullopt;
  constexpr QByteArrayView kScheme = "Bearer ";
  if (!header.startsWith(kScheme)) throw Refusal{401, refusalStatus, "the Authorization header must be a bearer token"};
  return QString::fromLatin1(header.mid(kScheme.size()));
}

/// Only the simulated phone may read the outbox, which holds every player's codes and reset links: any other process
/// on this computer can reach the loopback address too.
void CheckMailboxKey(const QHttpServerRequest& request, const QString& key) {
  const QByteArray expected = key.toUtf8();
  const QByteArray given = BearerOf(request, "UNAUTHENTICATED").value_or(QString()).toUtf8();
  // An empty expected key matches nobody, so a server started without one keeps the mailbox shut.
  // The sizes must agree before the comparison, because sodium_memcmp reads the same number of
  // bytes from both. It takes the same time wherever the first difference lies, unlike an ordinary
  // comparison.
  if (expected.isEmpty() || given.size() != expected.size() ||
      sodium_memcmp(given.constData(), expected.constData(), expected.size()) != 0) {
    throw Refusal{401, "UNAUTHENTICATED", "the mailbox is the simulated phone's own"};
  }
}

/// Every platform offers currencies of the catalogue, each with its payout, and Lightning pays in sats.
void CheckCashoutSettings(const ServerSettings& settings) {
  // Zero is allowed for these three; the accounts for each address below start at 1.
  for (const char* path : {"economy/cashoutWaitMinutes", "cashout/processingMinutes", "cashout/addressReuseDays"}) {
    if (settings.Integer(path) < 0) throw SettingsError(std::string(path) + " must be 0 or more");
  }
  if (settings.Integer("cashout/accountsPerAddress") < 1) {
    throw SettingsError("cashout/accountsPerAddress must be 1 or more");
  }
  const Json& currencies = settings.At("cashout/currencies");
  const Json& payouts = settings.At("cashout/payouts");
  // A platform named "Tippet" must stand under the key "tippet", so that a name in lower case
  // finds its entry. Presence and type are tested before each value is read, so a missing field
  // ends in a SettingsError with a clear text.
  for (const auto& [key, platform] : settings.At("cashout/platforms").items()) {
    if (!platform.contains("name") || !platform["name"].is_string() ||
        QString::fromStdString(platform["name"]).toLower().toStdString() != key || !platform.contains("currencies") ||
        !platform["currencies"].is_array()) {
      throw SettingsError("each platform needs its name, in lower case as its key, and a list of currencies");
    }
    for (const Json& currency : platform["currencies"]) {
      // A platform lists currencies by their key in cashout/currencies, not by their symbol.
      if (!currency.is_string() || !currencies.contains(currency.get<std::string>())) {
        throw SettingsError("a platform offers a currency that is not in cashout/currencies");
      }
    }
  }
  // The second half of the chain: the key leads to the currency, and its symbol leads to the
  // payout. Currencies that no platform offers are checked too. A missing field reads as null,
  // which fails the type test just as a wrong type does.
  for (const auto& [key, currency] : currencies.items()) {
    const Json symbol = currency.value("symbol", Json());
    if (!symbol.is_string() || !currency.value("name", Json()).is_string()) {
      throw SettingsError("each currency needs a name and a symbol");
    }
    const std::string payout = symbol.get<std::string>();
    // `perQrv` may be a fraction, but `decimals` must be a whole number.
    if (!payouts.contains(payout) || !payouts[payout].value("perQrv", Json()).is_number() ||
        !payouts[payout].value("decimals", Json()).is_number_integer()) {
      throw SettingsError("each currency needs its payout in cashout/payouts, with perQrv and decimals");
    }
  }
  // The loop above looks for SATS only if a listed currency has that symbol, so it is asked for
  // separately.
  if (!payouts.contains("SATS")) throw SettingsError("cashout/payouts needs SATS, which Lightning pays in");
}

void CheckAvatarSettings(const ServerSettings& settings) {
  // Both helpers test for the key before they read it, because reading a missing key of a const
  // JSON object is undefined.
  const auto isText = [](const Json& item, const char* key) { return item.contains(key) && item[key].is_string(); };
  const auto isWhole = [](const Json& item, const char* key) {
    return item.contains(key) && item[key].is_number_integer();
  };
  for (const Json& category : settings.At("avatars")) {
    if (!isText(category, "category") || !category.contains("avatars") || !category["avatars"].is_array()) {
      throw SettingsError("each avatar category needs a category and a list of avatars");
    }
    for (const Json& avatar : category["avatars"]) {
      if (!isText(avatar, "hash") || !isWhole(avatar, "sort")) throw SettingsError("each avatar needs hash and sort");
    }
  }
}

/// Reads every value that answers use, so that a broken settings file stops the start rather than a request.
void CheckSettings(const ServerSettings& settings) {
  // The values are dropped: these reads are here for the failure they cause at the start when a
  // setting cannot be read as its type.
  for (const char* path :
       {"idTokenLifetimeSeconds", "customTokenLifetimeSeconds", "remoteConfigFetchesPerMinute", "economy/pointsPerGame",
        "economy/rewardPeriodMinutes", "economy/gamesPerRewardPeriod", "economy/minCashoutPoints",
        "economy/ratingAvailableAfterGames", "economy/secondsBetweenAds", "economy/guestLinksPerDay"}) {
    settings.Integer(path);
  }
  settings.Number("economy/exchangeRate");
  settings.Number("economy/keltrumExchangeRate");
  settings.Flag("economy/surveysEnabled");
  settings.Flag("messages/firstMessages");
  settings.Text("requestSigningConstant");
  // Here 0 is refused as well: a code or a reset link needs at least one minute, one try and one
  // issue an hour.
  for (const char* path : {"codes/lifetimeMinutes", "codes/tries", "codes/perHour", "passwordReset/lifetimeMinutes"}) {
    if (settings.Integer(path) < 1) throw SettingsError(std::string(path) + " must be 1 or more");
  }
  if (!settings.At("countries").is_object()) throw SettingsError("countries must be an object");
  for (const auto& [code, name] : settings.At("countries").items()) {
    if (!name.is_string() || code.empty()) throw SettingsError("each country needs a code and a name");
  }
  settings.Text("upgrade/lowestAppVersion");
  if (!settings.At("apps").is_array()) throw SettingsError("apps must be a list");
  // This comes before CheckCashoutSettings, which walks the platforms and currencies by key and so
  // relies on their being objects.
  for (const char* path : {"adUnits", "cashout/platforms", "cashout/currencies", "cashout/lightningWalletRecs",
                           "cashout/lightningWalletWhitelist", "remoteConfig", "abTests"}) {
    if (!settings.At(path).is_object()) throw SettingsError(std::string(path) + " must be an object");
  }
  for (const char* path : {"adUnits/rewarded", "adUnits/interstitial", "adUnits/banner"}) settings.Text(path);
  CheckAvatarSettings(settings);
  Streaks::CheckSettings(settings);
  Quests::CheckSettings(settings);
  CheckCashoutSettings(settings);
}

/// The device lab's QA account exists only where the lab's settings name it; no address or password is built in.
void CreateQaAccountIfSet(const ServerContext& server) {
  // Normalised before it is tested and looked up, so that the account is searched for and stored
  // under the same form of the address. Both variables must be set; either one alone creates
  // nothing.
  const QString email = Accounts::NormalEmail(qEnvironmentVariable("ZORVO_QA_EMAIL"));
  const QString password = qEnvironmentVariable("ZORVO_QA_PASSWORD");
  if (email.isEmpty() || password.isEmpty()) return;
  Accounts accounts = server.AccountStore();
  // An account that exists keeps what its player has made of it since, its password included.
  if (accounts.IsEmailTakenByAnother(email, {})) return;
  accounts.CreateStandard(server.nowMs, email, Accounts::HashPassword(password));
}

}  // namespace

struct LocalServer::State {
  // Members are initialised in the order of their declaration below, not of this list. `settings`
  // must stay declared before `remoteConfig`, which reads its limit from it. The data folder must
  // exist by now, since the database and the key file lie in it. A clock in the options replaces
  // the system's.
  explicit State(const Options& options)
      : now(options.nowMs ? options.nowMs : [] { return QDateTime::currentMSecsSinceEpoch(); }),
        settings(
            ServerSettings::Load(options.dataFolder, options.servesDeviceLab ? kDeviceLabSettings : Json::object())),
        database(QDir(options.dataFolder).filePath(kDatabaseFile)),
        tokens(TokenSigner::ForKeyFile(QDir(options.dataFolder).filePath(kKeyFile))),
        remoteConfig(static_cast<int>(settings.Integer("remoteConfigFetchesPerMinute"))),
        mailboxKey(options.mailboxKey) {}

  // Reads the clock once for each context, so what one request writes bears a single time. The
  // base URL is empty until the constructor has started to listen; links built before that would
  // lack their host.
  ServerContext ContextNow() { return {database, settings, tokens, now(), url.toString(QUrl::StripTrailingSlash)}; }

  /// The account whose ID token the request carries; none without one.
  std::optional<Account> CallerOf(ServerContext& context, const QHttpServerRequest& request,
                                  const char* refusalStatus) {
    const auto token = BearerOf(request, refusalStatus);
    if (!token) return std::nullopt;
    const auto uid = tokens.Verify(TokenSigner::Use::Id, *token, context.NowSeconds());
    // A token can verify and still name no account, for instance one that has been removed since;
    // that is refused like a bad token. A request without a token is not refused here: the handler
    // decides whether it needs a user.
    std::optional<Account> caller = uid ? context.AccountStore().Find(*uid) : std::nullopt;
    if (!caller) throw Refusal{401, refusalStatus, "the ID token is malformed, expired or not ours"};
    return caller;
  }

  // Milliseconds since the epoch; ContextNow is where it is called.
  std::function<qint64()> now;
  ServerSettings settings;
  SqliteDatabase database;
  TokenSigner tokens;
  FunctionTable functions = ServerFunctions::All();
  AuthEndpointTable authEndpoints = AuthEndpoints::All();
  // Kept here rather than made for each request, because it is asked how long a caller must wait
  // between fetches.
  RemoteConfigEndpoint remoteConfig;
  QString mailboxKey;
  // Set at the end of the constructor, when the port is known.
  QUrl url;
};

LocalServer::LocalServer(Options options, QObject* parent) : QObject(parent) {
  // The folder holds the signing key and the players' data, so it is closed to other users of the
  // computer. The permissions are set at each start, also on a folder that was there before. If
  // either step fails, the server does not start.
  if (!QDir().mkpath(options.dataFolder) ||
      !QFile::setPermissions(options.dataFolder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner)) {
    throw std::runtime_error("cannot make the data folder " + options.dataFolder.toStdString());
  }
  // The order of these four steps is fixed: State loads the settings and opens the database, the
  // settings are checked before anything uses them further, and the tables must be ready before
  // the QA account is looked up or written.
  _state = std::make_unique<State>(options);
  CheckSettings(_state->settings);
  ServerSchema::Prepare(_state->database);
  CreateQaAccountIfSet(_state->ContextNow());

  _http = std::make_unique<QHttpServer>();
  // The handlers capture `this` and reach everything through _state, which therefore exists before
  // the first route is made.
  _http->route("/functions/<arg>",
               [this](const QString& name, const QHttpServerRequest& request) { return CallFunction(name, request); });
  _http->route("/auth/<arg>", [this](const QString& operation, const QHttpServerRequest& request) {
    return CallAuth(operation, request);
  });
  _http->route("/remoteConfig/fetch", [this](const QHttpServerRequest& request) { return FetchRemoteConfig(request); });
  // The simulated phone's mailbox reads the mail that the server sent; no real backend serves this.
  _http->route("/device/mailbox", [this](const QHttpServerRequest& request) { return ReadMailbox(request); });
  // A wallet reads a Lightning cash-out's withdrawal and claims it with GET, as such links are followed.
  _http->route("/lnurl/withdraw/<arg>/claim",
               [this](const QString& key, const QHttpServerRequest& request) { return Withdraw(key, request, true); });
  _http->route("/lnurl/withdraw/<arg>",
               [this](const QString& key, const QHttpServerRequest& request) { return Withdraw(key, request, false); });
  _http->route(PasswordResets::kPath, [this](const QHttpServerRequest& request) { return ResetPassword(request); });
  // The page whose answer tells a client that it can reach the internet.
  _http->route("/generate_204", [] { return QHttpServerResponse(QHttpServerResponder::StatusCode::NoContent); });
  // The notification centre's pages, for a signed-in player only.
  for (const char* home : {"/nc", "/nc/"}) {
    // Kind and id stay empty here, which ServeMessages takes as the home page. The path is
    // registered with and without its last "/", as are the single messages below.
    _http->route(home, [this](const QHttpServerRequest& request) { return ServeMessages({}, {}, request); });
  }
  for (const char* one : {"/nc/<arg>/<arg>", "/nc/<arg>/<arg>/"}) {
    _http->route(one, [this](const QString& kind, const QString& mid, const QHttpServerRequest& request) {
      return ServeMessages(kind, mid, request);
    });
  }
  WebPages::Route(*_http, _state->settings);
  // A quest's page, opened in the phone's browser through the link that the player's quest carries.
  _http->route("/quests/<arg>/visit", QHttpServerRequest::Method::Get,
               [this](const QString& quest, const QHttpServerRequest& request) { return VisitQuest(quest, request); });
  // The referral panel's pages, which the app's web view loads with the player's ID token.
  // The app's web view ends a page's path with "/" when it adds its query.
  for (const QString& ending : {QString(), QString("/")}) {
    _http->route(ReferralPages::kInfoPath + ending,
                 [this](const QHttpServerRequest& request) { return ServeReferralPage("info", request); });
    _http->route(ReferralPages::kLedgerPath + ending,
                 [this](const QHttpServerRequest& request) { return ServeReferralPage("ledger", request); });
  }
  MediaFiles::Route(*_http, _state->settings);
  // Paths that no route takes get an error of the same shape as ErrorResponse makes, so a client
  // can read both alike.
  _http->setMissingHandler([](const QHttpServerRequest&, QHttpServerResponder&& responder) {
    responder.write(QByteArray(R"({"error":{"status":"NOT_FOUND","message":"no such path"}})"), "application/json",
                    QHttpServerResponder::StatusCode::NotFound);
  });

  // Port 0 in the options lets the system choose a free one, so the URL is built from the port
  // that listen returns. A returned 0 means that listening failed, for example because the port is
  // taken.
  const quint16 port = _http->listen(QHostAddress::LocalHost, options.port);
  if (port == 0) throw std::runtime_error("cannot listen on 127.0.0.1:" + std::to_string(options.port));
  _state->url = QUrl(QString("http://127.0.0.1:%1").arg(port));
}

// Defined here, where State is a complete type, as the unique_ptr needs in order to delete it.
LocalServer::~LocalServer() = default;

QUrl LocalServer::Url() const {
  return _state->url;
}

// Runs one callable function. The checks go from cheap to costly: body, name and "data" field
// first, then, inside the transaction, the caller, the signature and the closed service. The
// function itself runs last, and its result is wrapped in "result".
QHttpServerResponse LocalServer::CallFunction(const QString& name, const QHttpServerRequest& request) {
  try {
    const Json body = BodyOf(request);
    const auto found = _state->functions.find(name);
    if (found == _state->functions.end()) throw Refusal{404, "NOT_FOUND", "no function is named " + name.toStdString()};
    if (!body.contains("data") || !body["data"].is_object()) {
      throw Refusal{400, "INVALID_ARGUMENT", "the body must hold the request fields as \"data\""};
    }
    const Json& data = body["data"];

    SqliteDatabase::Transaction transaction(_state->database);
    ServerContext context = _state->ContextNow();
    const std::optional<Account> caller = _state->CallerOf(context, request, "UNAUTHENTICATED");
    // The token was already examined above: a function that needs no user still refuses a request
    // whose token is broken, but accepts one that carries none.
    if (found->second.needsUser && !caller)
      throw Refusal{401, "UNAUTHENTICATED", "this function needs a signed-in user"};

    // Some calls are signed without the uid even while somebody is signed in.
    QStringList uids = {QString()};
    // The caller's uid goes to the front, so the signature may be made with it or without it.
    if (caller) uids.prepend(caller->uid);
    // Both bad verdicts end as 400, but with different texts: one says that the signature does not
    // match, the other that the data holds values which cannot be signed.
    switch (RequestSignature::Check(data, uids, _state->settings.Text("requestSigningConstant"))) {
      case RequestSignature::Verdict::Valid: break;
      case RequestSignature::Verdict::Forged:
        throw Refusal{400, "INVALID_ARGUMENT", "Data is not valid: the signature does not match"};
      case RequestSignature::Verdict::Unsignable:
        throw Refusal{400, "INVALID_ARGUMENT", "Data is not valid: a value is null, a list or a map of non-texts"};
    }

    // The operator closes the service to every client, as geofencing or a VPN check would.
    if (const QString closed = _state->settings.Text("serviceUnavailableCode"); !closed.isEmpty()) {
      // Sent as a result with HTTP 200, not as an error, so clients must look for this field in
      // any answer. The function has not run, and nothing is committed.
      return JsonResponse({{"result", {{"serviceUnavailableCode", closed.toStdString()}}}});
    }
    // The commit comes after the function has returned and before the answer is built. A function
    // that throws skips it, and a commit that throws turns the answer into a 500 instead of a
    // false success.
    Json result = found->second.run({context, data, caller});
    transaction.Commit();
    return JsonResponse({{"result", std::move(result)}});
  } catch (const Refusal& refusal) {
    return ErrorResponse(refusal);
  } catch (const FunctionFailure& failure) {
    // The function names only a status; the HTTP code is derived from it, so NOT_FOUND goes out as
    // 404.
    return ErrorResponse({HttpStatusOf(failure.status), failure.status, failure.what()});
  } catch (const std::exception& error) {
    // The cause goes to the log alone; the client learns only that the server failed.
    qWarning("zorvo-local-server: %s failed: %s", qPrintable(name), error.what());
    return ErrorResponse({500, "INTERNAL", "the server failed"});
  }
}

// Runs one sign-in operation, much as CallFunction does, with three differences: the fields stand
// at the top of the body instead of under "data", the answer is not wrapped in "result", and a bad
// or missing token is reported as INVALID_ID_TOKEN.
QHttpServerResponse LocalServer::CallAuth(const QString& operation, const QHttpServerRequest& request) {
  try {
    const Json body = BodyOf(request);
    const auto found = _state->authEndpoints.find(operation);
    if (found == _state->authEndpoints.end()) {
      throw Refusal{404, "NOT_FOUND", "no operation is named " + operation.toStdString()};
    }

    SqliteDatabase::Transaction transaction(_state->database);
    ServerContext context = _state->ContextNow();
    const std::optional<Account> caller = _state->CallerOf(context, request, "INVALID_ID_TOKEN");
    if (found->second.needsUser && !caller) throw Refusal{401, "INVALID_ID_TOKEN", "this operation needs an ID token"};

    Json answer = found->second.run({context, body, caller});
    transaction.Commit();
    return JsonResponse(answer);
  } catch (const Refusal& refusal) {
    return ErrorResponse(refusal);
  } catch (const AuthFailure& failure) {
    // Unlike a FunctionFailure, an AuthFailure brings its own HTTP status, so the status table is
    // not asked.
    return ErrorResponse({failure.httpStatus, failure.code, failure.what()});
  } catch (const std::exception& error) {
    qWarning("zorvo-local-server: %s failed: %s", qPrintable(operation), error.what());
    return ErrorResponse({500, "INTERNAL", "the server failed"});
  }
}

QHttpServerResponse LocalServer::FetchRemoteConfig(const QHttpServerRequest& request) {
  try {
    // Called for its checks alone: the request must be a POST with a JSON object, but no field of
    // it is used.
    BodyOf(request);
    SqliteDatabase::Transaction transaction(_state->database);
    ServerContext context = _state->ContextNow();
    const std::optional<Account> caller = _state->CallerOf(context, request, "UNAUTHENTICATED");
    // A fetch works without a token, and such callers go to the limiter under one common empty
    // uid. A broken token is refused, not treated as none.
    const QString uid = caller ? caller->uid : QString();
    // The limiter is asked before the entries are built. If it returns, say, 20, the client gets a
    // 429 with "retryAfterSeconds": 20 beside the status.
    if (const auto wait = _state->remoteConfig.SecondsToWait(uid, context.nowMs)) {
      throw Refusal{429, "RESOURCE_EXHAUSTED", "too many fetches; try again later", {{"retryAfterSeconds", *wait}}};
    }
    Json answer = {{"entries", RemoteConfigEndpoint::EntriesFor(_state->settings, uid)}};
    transaction.Commit();
    return JsonResponse(answer);
  } catch (const Refusal& refusal) {
    return ErrorResponse(refusal);
  } catch (const std::exception& error) {
    qWarning("zorvo-local-server: a remote settings fetch failed: %s", error.what());
    return ErrorResponse({500, "INTERNAL", "the server failed"});
  }
}

// The common frame of the pages that depend on who is asking. It opens the transaction, finds the
// caller and hands both to `page`, which decides what somebody without an account sees. `what`
// appears only in the log.
QHttpServerResponse LocalServer::ServePlayerPage(const QHttpServerRequest& request, const char* what,
                                                 const PlayerPage& page) {
  try {
    if (request.method() != QHttpServerRequest::Method::Get) {
      throw Refusal{405, "INVALID_ARGUMENT", "only GET is served"};
    }
    SqliteDatabase::Transaction transaction(_state->database);
    ServerContext context = _state->ContextNow();
    std::optional<Account> caller;
    try {
      // The inner catch turns a refused token into no caller, because a web view should show a
      // page rather than a JSON error.
      caller = _state->CallerOf(context, request, "UNAUTHENTICATED");
    } catch (const Refusal&) {  // NOLINT(bugprone-empty-catch): a stale or foreign token sees the page of none.
    }
    // The page is built inside the transaction and sent only once the commit has gone through.
    QHttpServerResponse answer = page(context, caller);
    transaction.Commit();
    return answer;
  } catch (const Refusal& refusal) {
    return ErrorResponse(refusal);
  } catch (const std::exception& error) {
    qWarning("zorvo-local-server: %s failed: %s", what, error.what());
    return ErrorResponse({500, "INTERNAL", "the server failed"});
  }
}

QHttpServerResponse LocalServer::ServeMessages(const QString& kind, const QString& mid,
                                               const QHttpServerRequest& request) {
  // An unknown kind is a 404 before the token is looked at. An empty kind is the home page, which
  // the routes "/nc" and "/nc/" pass.
  if (!kind.isEmpty() && kind != "popup" && kind != "push") return ErrorResponse({404, "NOT_FOUND", "no such page"});
  // Capturing by reference works because ServePlayerPage calls the lambda before it returns; it
  // must not be kept for later.
  return ServePlayerPage(request, "a messages page", [&](ServerContext& context, const std::optional<Account>& caller) {
    if (!caller) return MessagePages::Refused();
    return kind.isEmpty() ? MessagePages::Home(context, *caller)
                          : MessagePages::One(context, *caller, kind, mid, request.query());
  });
}

QHttpServerResponse LocalServer::ReadMailbox(const QHttpServerRequest& request) {
  try {
    // Comes before the body is read, so a request without the key learns nothing about its fields.
    // The bearer token here is the mailbox key, not a player's ID token.
    CheckMailboxKey(request, _state->mailboxKey);
    const Json body = BodyOf(request);
    // Reads an optional whole number. A missing or null field counts as 0; a text or a fraction
    // such as 1.5 is refused with 400 instead of being rounded. The Refusal thrown here is caught
    // by the handler around it.
    const auto number = [&](const char* key) {
      const auto found = body.find(key);
      if (found == body.end() || found->is_null()) return std::int64_t(0);
      if (!found->is_number_integer()) throw Refusal{400, "INVALID_ARGUMENT", std::string(key) + " must be a number"};
      return found->get<std::int64_t>();
    };
    const std::int64_t after = number("after");
    const std::int64_t since = number("since");
    SqliteDatabase::Transaction transaction(_state->database);
    Json mails = Json::array();
    for (const SentMail& sent : _state->ContextNow().Mail().Read(after, since)) {
      Json mail = {{"id", sent.id},
                   {"sentAt", sent.sentAtMs},
                   {"to", Utf8(sent.mail.to)},
                   {"kind", Utf8(sent.mail.kind)},
                   {"subject", Utf8(sent.mail.subject)},
                   {"text", Utf8(sent.mail.text)}};
      // Code and link are left out when the mail has none, so a reader must test for the field and
      // not for an empty text.
      if (!sent.mail.code.isEmpty()) mail["code"] = Utf8(sent.mail.code);
      if (!sent.mail.link.isEmpty()) mail["link"] = Utf8(sent.mail.link);
      mails.push_back(std::move(mail));
    }
    transaction.Commit();
    return JsonResponse({{"mails", std::move(mails)}});
  } catch (const Refusal& refusal) {
    return ErrorResponse(refusal);
  } catch (const std::exception& error) {
    qWarning("zorvo-local-server: reading the mailbox failed: %s", error.what());
    return ErrorResponse({500, "INTERNAL", "the server failed"});
  }
}

QHttpServerResponse LocalServer::ServeReferralPage(const QString& page, const QHttpServerRequest& request) {
  // The caller is passed on even when there is none; the referral page answers that case itself,
  // where ServeMessages refuses it.
  return ServePlayerPage(request, "a referral page", [&](ServerContext& context, const std::optional<Account>& caller) {
    return ReferralPages::Respond(page, context, caller);
  });
}

// Shows a quest's page and counts the visit. The browser that opens the link sends no ID token, so
// the player, the day and the key come from the link's query, and Quests decides whether they
// count.
QHttpServerResponse LocalServer::VisitQuest(const QString& quest, const QHttpServerRequest& request) {
  try {
    SqliteDatabase::Transaction transaction(_state->database);
    ServerContext context = _state->ContextNow();
    const QUrlQuery query = request.query();
    const Quests::Visit visit = Quests(context).Visited(quest, query.queryItemValue("player", QUrl::FullyDecoded),
                                                        query.queryItemValue("day"), query.queryItemValue("key"));
    // Committed before the outcome is examined, so this one commit serves the counted, the
    // uncounted and the unknown quest alike.
    transaction.Commit();
    if (visit.page.isEmpty()) {
      return WebPages::Respond("Page not found", "<p>There is no such quest.</p>",
                               QHttpServerResponse::StatusCode::NotFound);
    }
    // A link that does not count still shows the page, with another hint below it; only a quest
    // without a page gives a 404.
    return WebPages::RespondWith(visit.page, visit.counted
                                                 ? "Go back to the app: today's quest for this page is done."
                                                 : "This link is not today's. Open the quest from the app again "
                                                   "to count your visit.");
  } catch (const std::exception& error) {
    qWarning("zorvo-local-server: a quest's page failed: %s", error.what());
    return ErrorResponse({500, "INTERNAL", "the server failed"});
  }
}

QHttpServerResponse LocalServer::ResetPassword(const QHttpServerRequest& request) {
  try {
    // The body is not passed through BodyOf, which would demand a POST with JSON, so the size
    // limit is repeated here. Respond gets the whole request and deals with its method and fields.
    if (request.body().size() > kLargestBody) throw Refusal{413, "INVALID_ARGUMENT", "the body is too large"};
    SqliteDatabase::Transaction transaction(_state->database);
    ServerContext context = _state->ContextNow();
    QHttpServerResponse page = PasswordResets(context).Respond(request);
    transaction.Commit();
    return page;
  } catch (const Refusal& refusal) {
    return ErrorResponse(refusal);
  } catch (const std::exception& error) {
    qWarning("zorvo-local-server: a password reset failed: %s", error.what());
    return ErrorResponse({500, "INTERNAL", "the server failed"});
  }
}

// Serves both steps of a Lightning withdrawal, the offer and the claim. No ID token is read: the
// key in the path stands for the right to withdraw. A claimed or cancelled withdrawal is an
// ordinary answer with HTTP 200 and status "ERROR", since LnurlWithdraw returns its refusals.
QHttpServerResponse LocalServer::Withdraw(const QString& key, const QHttpServerRequest& request, bool isClaim) {
  try {
    if (request.method() != QHttpServerRequest::Method::Get)
      throw Refusal{405, "INVALID_ARGUMENT", "only GET is served"};
    SqliteDatabase::Transaction transaction(_state->database);
    ServerContext context = _state->ContextNow();
    const LnurlWithdraw withdraw(context);
    const QUrlQuery query = request.query();
    // The query's "+" stays a "+", not a blank: a key is hex and an invoice is bech32, so neither may hold one.
    const Json answer = isClaim ? withdraw.Claim(key, query.queryItemValue("k1", QUrl::FullyDecoded),
                                                 query.queryItemValue("pr", QUrl::FullyDecoded))
                                : withdraw.Offer(key);
    // A claim is committed before the wallet hears "OK".
    transaction.Commit();
    return JsonResponse(answer);
  } catch (const Refusal& refusal) {
    return ErrorResponse(refusal);
  } catch (const std::exception& error) {
    qWarning("zorvo-local-server: a Lightning withdrawal failed: %s", error.what());
    // Keeps the "status" and "reason" form of the withdrawal's other errors, so that a wallet can
    // read it, instead of the "error" object that the app's endpoints send.
    return JsonResponse({{"status", "ERROR"}, {"reason", "the server failed"}}, 500);
  }
}

#include "moc_LocalServer.cpp"
