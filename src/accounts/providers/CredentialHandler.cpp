#include "accounts/providers/CredentialHandler.h"

#include "accounts/providers/FacebookAuth.h"
#include "accounts/providers/GoogleAuth.h"
#include "accounts/settings/ChangeEmail.h"
#include "accounts/signin/AuthHandler.h"
#include "backend/functions/CloudFunctions.h"
#include "backend/startup/BackendUtil.h"
#include "data/config/Constants.h"
#include "engine/core/Console.h"
#include "engine/storage/Preferences.h"
#include "engine/tasks/Tasks.h"
#include "framework/logging/ULog.h"
#include "framework/server/DictionaryExtensions.h"
#include "shell/alerts/Alert.h"

namespace {

using Code = AuthError::AuthErrorCode;

constexpr auto kEmailProviderName = "Email";
constexpr auto kAppleProviderName = "Apple";

/// The failure as a task reports it: the error that the operation threw sits inside.
std::exception_ptr AsTaskFailure(const std::exception_ptr& error) {
  return std::make_exception_ptr(AggregateError({error}));
}

QString ProviderIdOf(const CredentialHandler::Credential& credential) {
  return credential ? credential->providerId : QString("null");
}

/// The display name of the first real sign-in method of an account, by the ids that the service lists for it.
QString FirstProviderName(const QStringList& providerIds) {
  for (const QString& id : providerIds) {
    if (id == Constants::Providers::kServiceProviderId) continue;
    if (id == Constants::Providers::kGoogleProviderId) return "Google";
    if (id == Constants::Providers::kFacebookProviderId) return "Facebook";
    if (id == Constants::Providers::kPasswordProviderId) return kEmailProviderName;
    return {};
  }
  return {};
}

}  // namespace

const ULogPrefixer& CredentialHandler::Log() {
  static const auto log = ULogPrefixer::Get("CredHandler");
  return log;
}

QString CredentialHandler::LastEmailSignedIn() {
  return Preferences::GetString(kLAST_EMAIL_SIGNED_IN);
}

void CredentialHandler::SetLastEmailSignedIn(const QString& email) {
  Preferences::SetString(kLAST_EMAIL_SIGNED_IN, email);
  Preferences::Save();
  Log().LogLong("LastEmailSignedIn set to '" + LastEmailSignedIn() + "'");
}

QString CredentialHandler::LastProviderNameSignedIn() {
  return Preferences::GetString(kLAST_PROVIDER_SIGNED_IN);
}

void CredentialHandler::SetLastProviderNameSignedIn(const QString& providerName) {
  Preferences::SetString(kLAST_PROVIDER_SIGNED_IN, providerName);
  Preferences::Save();
  Log().LogLong("LastProviderNameSignedIn set to '" + LastProviderNameSignedIn() + "'");
}

void CredentialHandler::OnStart() {
  SubscribeTo<::GoogleAuth>();
  SubscribeTo<::FacebookAuth>();
  ChangeEmail::OnPasswordReauth.Subscribe(this, &CredentialHandler::ReauthenticateUser);
  AuthHandler::OnSignUp.Subscribe(this, &CredentialHandler::SignUp);
  AuthHandler::OnLogin.Subscribe(this, &CredentialHandler::Login);
}

template <class Provider>
void CredentialHandler::SubscribeTo() {
  Provider::OnAuth.Subscribe(this, &CredentialHandler::OnAuth);
  Provider::OnLink.Subscribe(this, &CredentialHandler::LinkAccount);
  Provider::OnUnlink.Subscribe(this, &CredentialHandler::UnlinkAccount);
  Provider::OnLoginAndLink.Subscribe(this, &CredentialHandler::LoginAndLink);
  Provider::OnReauth.Subscribe(this, &CredentialHandler::ReauthenticateUser);
}

// Operations.

void CredentialHandler::OnAuth(Credential credential, QString provider, QString email) {
  ProviderName = std::move(provider);
  HandleCredential(std::move(credential), std::move(email));
}

void CredentialHandler::HandleCredential(Credential credential, QString email) {
  HandleCredentialAsync(Tasks::Started([&] { return Auth::User().SignInWithCredentialAsync(credential); }), email);
}

void CredentialHandler::SignUp(QString email, QString password) {
  SignUpAsync(Tasks::Started([&] { return Auth::User().CreateUserWithEmailAndPasswordAsync(email, password); }), email);
}

void CredentialHandler::Login(QString email, QString password) {
  LoginAsync(Tasks::Started([&] { return Auth::User().SignInWithEmailAndPasswordAsync(email, password); }), email);
}

void CredentialHandler::LoginWithCustomToken(QString token, bool isReauthenticating, QString providerName) {
  LoginWithCustomTokenAsync(Tasks::Started([&] { return Auth::User().SignInWithCustomTokenAsync(token); }),
                            isReauthenticating, providerName);
}

void CredentialHandler::LoginAndLink(Credential credential, QString provider, QString email, QString password) {
  ProviderName = provider;
  LoginAndLinkAsync(Tasks::Started([&] { return Auth::User().SignInWithEmailAndPasswordAsync(email, password); }),
                    std::move(credential), provider, email);
}

void CredentialHandler::LinkAccount(Credential credential, QString providerName) {
  Log().Log("LinkAccount(" + providerName + ")");
  Log().Log("credential provider: " + ProviderIdOf(credential));
  ProviderName = providerName;
  LinkAccountAsync(Tasks::Started([&] { return Auth::User().LinkWithCredentialAsync(credential); }), providerName);
}

void CredentialHandler::UnlinkAccount(Credential /*credential*/, QString providerID) {
  Log().Log("UnlinkAccount() (" + providerID + ")");
  UnlinkAccountAsync(Tasks::Started([&] { return Auth::User().UnlinkProviderAsync(providerID); }), providerID);
}

void CredentialHandler::ReauthenticateUser(Credential credential, QString provider) {
  Log().Log("ReauthenticateUser for " + provider);
  Log().Log("credential provider: " + ProviderIdOf(credential));
  ProviderName = provider;
  if (Auth::User().IsLimitedAccount()) return Log().LogError("ReauthenticateUser() => User is a limited account");
  ReauthenticateAsync(Tasks::Started([&] { return Auth::User().ReauthenticateAsync(credential); }));
}

// Continuations.

Task<std::optional<QString>> CredentialHandler::CompletedUid(Task<Auth::IProxyUser*> operation,
                                                             std::function<void()> afterSuccess) {
  const Task<Auth::IProxyUser*> done = co_await operation.Settled();
  if (!HandleTaskCompletion(done)) co_return std::nullopt;
  if (afterSuccess) afterSuccess();
  Auth::IProxyUser* user = done.Result();
  const QString uid = co_await user->GetUidAsync();
  Log().LogLong("signed in: " + user->DisplayName() + " (" + uid + ")");
  co_return uid;
}

void CredentialHandler::StoreSignIn(const QString& email, const QString& providerName) {
  SetLastEmailSignedIn(email);
  SetLastProviderNameSignedIn(providerName);
}

Task<> CredentialHandler::HandleCredentialAsync(Task<Auth::IProxyUser*> operation, QString email) {
  const auto uid = co_await CompletedUid(std::move(operation));
  if (!uid) co_return;
  ULog::LogEvent("account_auth", "provider", ProviderName);
  StoreSignIn(email, ProviderName);
  OnAuthComplete.Raise(*uid);
}

Task<> CredentialHandler::SignUpAsync(Task<Auth::IProxyUser*> operation, QString email) {
  const auto uid = co_await CompletedUid(std::move(operation), [] { OnTermsAgreed.Raise(); });
  if (!uid) co_return;
  ULog::LogEvent("account_auth", "provider", kEmailProviderName);
  StoreSignIn(email, kEmailProviderName);
  OnAuthComplete.Raise(*uid);
}

Task<> CredentialHandler::LoginAsync(Task<Auth::IProxyUser*> operation, QString email) {
  const auto uid = co_await CompletedUid(std::move(operation));
  if (!uid) co_return;
  ULog::LogEvent("account_auth", "provider", kEmailProviderName);
  StoreSignIn(email, kEmailProviderName);
  OnAuthComplete.Raise(*uid);
}

Task<> CredentialHandler::LoginWithCustomTokenAsync(Task<Auth::IProxyUser*> operation, bool isReauthenticating,
                                                    QString providerName) {
  const auto uid = co_await CompletedUid(std::move(operation));
  if (!uid) co_return;
  ULog::LogEvent("account_auth", "provider", providerName);
  StoreSignIn(Auth::User().Email(), providerName);
  if (isReauthenticating) {
    OnReauthComplete.Raise();
  } else {
    OnAuthComplete.Raise(*uid);
  }
}

Task<> CredentialHandler::LoginAndLinkAsync(Task<Auth::IProxyUser*> operation, Credential credential, QString provider,
                                            QString email) {
  const Task<Auth::IProxyUser*> done = co_await operation.Settled();
  const bool completed = HandleTaskCompletion(done);
  Console::Log(Format("LoginAndLink: taskComplete {0}", completed));
  if (!completed) co_return;
  Auth::IProxyUser* user = done.Result();
  const QString uid = co_await user->GetUidAsync();
  Log().LogLong("signed in: " + user->DisplayName() + " (" + uid + ")");
  ULog::LogEvent("account_auth", "provider", kEmailProviderName);
  StoreSignIn(email, kEmailProviderName);
  LinkAccount(std::move(credential), provider);
}

Task<> CredentialHandler::LinkAccountAsync(Task<Auth::IProxyUser*> operation, QString providerName) {
  const auto uid = co_await CompletedUid(std::move(operation));
  if (!uid) {
    Log().LogError("failed to link with credentials");
    co_return;
  }
  ULog::LogEvent("account_link", "provider", ProviderName);
  OnLinkComplete.Raise(providerName);
  SetLastProviderNameSignedIn(providerName);
}

Task<> CredentialHandler::UnlinkAccountAsync(Task<Auth::IProxyUser*> operation, QString providerID) {
  const Task<Auth::IProxyUser*> done = co_await operation.Settled();
  if (!HandleTaskCompletion(done)) co_return;
  Auth::IProxyUser* user = done.Result();
  const QString uid = co_await user->GetUidAsync();
  Log().LogLong("unlinked for: " + user->DisplayName() + " (" + uid + ")");
  const QString name = Constants::Providers::IdToName(providerID);
  ULog::LogEvent("account_unlink", "provider", name);
  ProviderName = name;
  NewLastProvider(user->Email());
  OnUnlinkComplete.Raise(ProviderName);
}

Task<> CredentialHandler::ReauthenticateAsync(Task<> operation) {
  const Task<> done = co_await operation.Settled();
  if (done.IsCancelled()) co_return Log().Log("ReauthenticateAsync was canceled.");
  if (done.Failed()) co_return HandleBackendError(AsTaskFailure(done.Failure()));
  Log().Log("User reauthenticated successfully.");
  OnReauthComplete.Raise();
}

void CredentialHandler::NewLastProvider(QString email) {
  if (email.isEmpty()) return SetLastProviderNameSignedIn(kEmailProviderName);
  NewLastProviderAsync(std::move(email));
}

Task<> CredentialHandler::NewLastProviderAsync(QString email) {
  const Task<QStringList> lookup =
      co_await Tasks::Started([&] { return Auth::FetchProvidersForEmailAsync(email); }).Settled();
  if (!HandleTaskCompletion(lookup)) co_return;
  SetLastProviderNameSignedIn(FirstProviderName(lookup.Result()));
}

// The custom token and the web link of Apple.

Task<QString> CredentialHandler::FetchCustomToken() {
  const QString uid = co_await Auth::User().GetUidAsync();
  if (uid.isEmpty()) throw InvalidOperationError("failed to retrieve uid");
  const CallableResult answer = co_await CloudFunctions::CallHttpsFunctionAsync(
      kCREATE_CUSTOM_TOKEN_FUNC, std::make_shared<Json>(Json{{"uid", uid}}));
  if (!answer.Data.is_object()) throw InvalidCastError("the answer to customAuthToken is not a map");
  const bool hasKeys = DictionaryExtensions::CheckHasKeys(
      answer.Data,
      [](const QString& missing) {
        Log().LogError("missing expected keys in result for apple link action: " + missing);
      },
      {"token"});
  if (!hasKeys) throw FormatError("missing keys");
  const Json token = answer.Data.value("token", Json());
  if (!token.is_string() || token.get<QString>().isEmpty()) throw FormatError("empty or null token");
  co_return token.get<QString>();
}

namespace {

Task<> ReportAppleLinkAsync() {
  Auth::IProxyUser* user = co_await Auth::GetUser();
  const QString uid = co_await user->GetUidAsync();
  ULog::LogEvent("account_link", "provider", kAppleProviderName);
  CredentialHandler::Log().LogLong("linked Apple for: " + user->DisplayName() + " (" + uid + ")");
  CredentialHandler::SetLastProviderNameSignedIn(kAppleProviderName);
  CredentialHandler::OnLinkComplete.Raise(kAppleProviderName);
}

}  // namespace

void CredentialHandler::LinkedAppleUsingWebFireAndForget() {
  ReportAppleLinkAsync().OnFinished(Owner::App(), [](const Task<>& report) {
    if (!report.Succeeded()) Log().Log(report.Failure(), "LinkedAppleUsingWebFireAndForget", false, true);
  });
}

// Failures.

bool CredentialHandler::HandleTaskCompletion(const Task<Auth::IProxyUser*>& task) {
  return Completed(task);
}

bool CredentialHandler::HandleTaskCompletion(const Task<QStringList>& task) {
  return Completed(task);
}

template <class T>
bool CredentialHandler::Completed(const Task<T>& task) {
  if (task.IsCancelled()) {
    Log().LogWarning("HandleTaskCompletion() => Task canceled.");
    return false;
  }
  if (task.Failed()) {
    // A refusal at the call, such as an invalid credential, takes this road too: reported, with an event.
    Log().LogError("HandleTaskCompletion() => the operation failed: " + MessageOf(task.Failure()));
    HandleBackendError(AsTaskFailure(task.Failure()));
    return false;
  }
  return true;
}

void CredentialHandler::HandleBackendError(const std::exception_ptr& error) {
  Log().LogLong("HandleBackendError: " + KindOf(error) + ": " + MessageOf(error) + "\n" + TraceOf(error));
  const BackendError* backendError = BackendUtil::GetBackendException(error);
  if (!backendError) {
    Log().LogError("HandleBackendError: " + MessageOf(error));
    Alert::SomethingWentWrong().Show();
    OnAuthError0.Raise();
    return;
  }
  const auto code = static_cast<Code>(backendError->ErrorCode());
  ULog::LogEvent("auth_error_firebase", "error_code", static_cast<qint64>(code));
  Log().LogError(Format("Error Code: {0}", EnumName(code)));
  Log().LogError(Format("Code Number: {0}", static_cast<int>(code)));
  try {
    ReportBackendErrorCode(code);
  } catch (...) {
    Console::Log("CredentialHandler fell out of switch after issuing OnAuthError1 event");
    Log().LogError("Exception: " + MessageOf(std::current_exception()));
    OnAuthError0.Raise();
  }
}

void CredentialHandler::ReportBackendErrorCode(Code code) {
  const QString& name = ProviderName;
  switch (code) {
    case Code::Failure: OnAuthError0.Raise(); return ShowAlert("Internal Error", Alert::kDEFAULT_MESSAGE);
    case Code::EmailAlreadyInUse:
      OnAuthError0.Raise();
      return ShowAlert("Email Already In Use",
                       Format("The email registered under your {0} account is already in use by a Zorvo account. "
                              "Please use this email to login with Zorvo, then link your {0}.",
                              name));
    case Code::RequiresRecentLogin: OnAuthError0.Raise(); return Console::Error("RequiresRecent Login");
    case Code::CredentialAlreadyInUse:
      OnAuthError0.Raise();
      return ShowAlert("Account Already Linked!",
                       Format("This {0} account is already linked to a different Zorvo account.", name));
    case Code::TooManyRequests:
      OnAuthError0.Raise();
      return ShowAlert("Hold On!", "You're making too many requests. Please wait a little before trying again.");
    case Code::ProviderAlreadyLinked:
      OnAuthError0.Raise();
      return ShowAlert("Account Already Linked!",
                       Format("This Zorvo account is already linked to a different {0} account.", name));
    default: Log().LogError(Format("Unknown error code: {0}", EnumName(code))); OnAuthError1.Raise(code);
  }
}

void CredentialHandler::ShowAlert(const QString& title, const QString& message) const {
  Alert(title, message, true).SetPositiveButton(Alert::kDEFAULT_OKAY_BUTTON).Show();
}

#include "moc_CredentialHandler.cpp"
