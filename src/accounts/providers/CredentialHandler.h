// The one place where what a player supplies to sign in becomes an operation on the current user: sign-in, account
// creation, linking, unlinking and re-authentication, each reported through exactly one of seven static events.
#pragma once

#include "accounts/providers/ExternalAuth.h"
#include "framework/lifetime/SingleInstance.h"
#include "framework/logging/ULogPrefixer.h"

/// Lives in the scene of the account views; the providers and the screens raise events that it subscribes to when it
/// starts, and listen to its events while they wait. The events are static and outlive it. Main thread only.
class CredentialHandler : public SingleInstance<CredentialHandler> {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(ExternalAuth* googleAuth MEMBER GoogleAuth)
  Q_PROPERTY(ExternalAuth* facebookAuth MEMBER FacebookAuth)

 public:
  using Credential = std::optional<ProviderCredential>;
  using AuthEventCredential = Event<Credential, QString>;
  using AuthEventCredentialEmail = Event<Credential, QString, QString>;
  using AuthEventCredentialEmailPassword = Event<Credential, QString, QString, QString>;
  using AuthEventUid = Event<QString>;
  using AuthEventProviderName = Event<QString>;
  using AuthErrorEvents1 = Event<AuthError::AuthErrorCode>;
  using AuthEvent = Event<>;

  static constexpr auto kCREATE_CUSTOM_TOKEN_FUNC = "customAuthToken";
  static constexpr auto kLAST_EMAIL_SIGNED_IN = "lastEmailSignedIn";
  static constexpr auto kLAST_PROVIDER_SIGNED_IN = "lastProviderSignedIn";

  /// A sign-in, account creation or custom-token sign-in succeeded, with the uid.
  static inline AuthEventUid OnAuthComplete;
  static inline AuthEventProviderName OnLinkComplete;
  static inline AuthEventProviderName OnUnlinkComplete;
  static inline AuthEvent OnReauthComplete;
  /// A failure that was reported to the player already, or needs nothing more.
  static inline AuthEvent OnAuthError0;
  /// A failure whose code the listener acts on.
  static inline AuthErrorEvents1 OnAuthError1;
  /// An e-mail account was created.
  static inline AuthEvent OnTermsAgreed;

  QPointer<ExternalAuth> GoogleAuth;
  QPointer<ExternalAuth> FacebookAuth;
  /// "Google", "Facebook", "Apple" or "Email": the provider of the operation that started last.
  QString ProviderName;

  static const ULogPrefixer& Log();

  static QString LastEmailSignedIn();
  static void SetLastEmailSignedIn(const QString& email);
  /// "Google", "Facebook", "Apple", "Email" or empty.
  static QString LastProviderNameSignedIn();
  static void SetLastProviderNameSignedIn(const QString& providerName);

  void OnAuth(Credential credential, QString provider, QString email);
  void HandleCredential(Credential credential, QString email);
  void SignUp(QString email, QString password);
  void Login(QString email, QString password);
  void LoginWithCustomToken(QString token, bool isReauthenticating, QString providerName);
  /// Signs in with the e-mail account, then links the credential to it.
  void LoginAndLink(Credential credential, QString provider, QString email, QString password);
  void LinkAccount(Credential credential, QString providerName);
  /// The credential is not used.
  void UnlinkAccount(Credential credential, QString providerID);
  void ReauthenticateUser(Credential credential, QString provider);

  /// A custom sign-in token of the current user, minted by the server.
  static Task<QString> FetchCustomToken();
  /// Reports a link of Apple that the web sign-in made on the server.
  static void LinkedAppleUsingWebFireAndForget();

  /// False for a task that did not succeed, after reporting it.
  bool HandleTaskCompletion(const Task<Auth::IProxyUser*>& task);
  bool HandleTaskCompletion(const Task<QStringList>& task);
  /// Turns a failure into an alert and `OnAuthError0`, or into `OnAuthError1` with its code. `error` is the failure as
  /// a task holds it, the service's error inside.
  void HandleBackendError(const std::exception_ptr& error);
  /// Stores the provider that the account of `email` signs in with first, once the service has said.
  void NewLastProvider(QString email);

 protected:
  void OnStart() override;

 private:
  /// Its five credential events, for as long as this handler lives.
  template <class Provider>
  void SubscribeTo();

  template <class T>
  bool Completed(const Task<T>& task);

  /// The first steps after every operation but re-authentication: the user that the task gave, and its uid, or none
  /// when the task failed. `afterSuccess` runs before the uid is read.
  Task<std::optional<QString>> CompletedUid(Task<Auth::IProxyUser*> operation, std::function<void()> afterSuccess = {});
  void StoreSignIn(const QString& email, const QString& providerName);

  Task<> HandleCredentialAsync(Task<Auth::IProxyUser*> operation, QString email);
  Task<> SignUpAsync(Task<Auth::IProxyUser*> operation, QString email);
  Task<> LoginAsync(Task<Auth::IProxyUser*> operation, QString email);
  Task<> LoginWithCustomTokenAsync(Task<Auth::IProxyUser*> operation, bool isReauthenticating, QString providerName);
  Task<> LoginAndLinkAsync(Task<Auth::IProxyUser*> operation, Credential credential, QString provider, QString email);
  Task<> LinkAccountAsync(Task<Auth::IProxyUser*> operation, QString providerName);
  Task<> UnlinkAccountAsync(Task<Auth::IProxyUser*> operation, QString providerID);
  Task<> ReauthenticateAsync(Task<> operation);
  Task<> NewLastProviderAsync(QString email);

  void ReportBackendErrorCode(AuthError::AuthErrorCode code);
  void ShowAlert(const QString& title, const QString& message) const;
};
