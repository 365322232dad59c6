// The account view's e-mail panel: the new address goes to the server, which confirms the change with codes sent to
// the new and the current address and then answers with a sign-in token for the changed account.
#pragma once

#include "accounts/providers/CredentialHandler.h"
#include "data/models/ServerResponse.h"
#include "engine/input/AbstractButton.h"
#include "engine/motion/Animator.h"
#include "engine/views/UIView.h"

/// A change runs as: confirmation alert, request, code entry (one or more codes), sign-in with the new address,
/// completion alert, dashboard. Every way out leaves the panel interactive with its busy indicator off.
class ChangeEmail : public Component {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(UIView* accountSettingsView MEMBER accountSettingsView)
  Q_PROPERTY(QQuickItem* loading MEMBER loading)
  Q_PROPERTY(QQuickItem* changeEmailContainer MEMBER changeEmailContainer)
  Q_PROPERTY(QQuickItem* emailError MEMBER emailError)
  Q_PROPERTY(QQuickItem* providerError MEMBER providerError)
  Q_PROPERTY(QQuickItem* passwordError MEMBER passwordError)
  Q_PROPERTY(QQuickItem* emailField MEMBER emailField)
  Q_PROPERTY(QQuickItem* passwordField MEMBER passwordField)
  Q_PROPERTY(QQuickItem* backButton MEMBER backButton)
  Q_PROPERTY(AbstractButton* emailSubmitButton MEMBER emailSubmitButton)
  Q_PROPERTY(AbstractButton* passwordSubmitButton MEMBER passwordSubmitButton)
  Q_PROPERTY(Animator* anim MEMBER anim)
  Q_PROPERTY(AbstractButton* googleProviderButton MEMBER googleProviderButton)
  Q_PROPERTY(AbstractButton* facebookProviderButton MEMBER facebookProviderButton)
  Q_PROPERTY(AbstractButton* appleProviderButton MEMBER appleProviderButton)
  Q_PROPERTY(AbstractButton* passwordProviderButton MEMBER passwordProviderButton)

 public:
  enum class ChangeEmailResponseCode {
    NewEmailVerification,
    CurrentEmailVerification,
    WrongCodeRetry,
    RetriesExhausted,
    InvalidEmail,
    Unavailable,
    InternalError,
    EmailChangedSuccessfully,
    EmailAlreadyTaken,
  };
  Q_ENUM(ChangeEmailResponseCode)

  struct ChangeEmailResult {
    /// The address that a code was sent to.
    QString VerifyEmail;
    /// The sign-in token of the changed account; never logged.
    QString AuthToken;
  };

  class ServerResponse;
  using IResponse = IServerResponse<ChangeEmailResult, ChangeEmailResponseCode>;
  using EmailSetupAuthEvents = Event<CredentialHandler::Credential, QString>;

  static constexpr auto VERIFICATION_EMAIL_FUNCTION_NAME = "zorvosdk-changeZorvoEmail";
  static constexpr int kPASSWORD_MIN_LENGTH = 6;
  static constexpr auto Step = "Step";
  static constexpr auto AccountOverviewInstantTrigger = "To Account Details";
  static constexpr double kTRY_AGAIN_SECONDS = 2;

  static constexpr auto kEMAIL_REQUIRED_ERROR = "Email required";
  static constexpr auto kEMAIL_INVALID_ERROR = "Invalid Email";
  static constexpr auto kEMAIL_IN_USE_ERROR = "That email is already being used by a different account.";
  static constexpr auto kTOO_MANY_REQUESTS_ERROR = "Too many requests sent. Please check back again later!";
  static constexpr auto kREQUIRED_ERROR = "{0} is required";
  static constexpr auto kWRONG_PASSWORD_ERROR = "Wrong Password.";
  static constexpr auto kUSER_NOT_FOUND_ERROR = "Invalid Email.";
  static constexpr auto kUSER_DISABLED_ERROR = "The account associated with this email is closed.";
  static constexpr auto kUSER_MISMATCH_ERROR = "That account is not associated with this Zorvo account.";

  /// "Minimum length of 6 characters".
  static QString PasswordInvalidText();

  /// Carries the password re-authentication to the credential handler.
  static inline EmailSetupAuthEvents OnPasswordReauth;

  QPointer<UIView> accountSettingsView;
  QPointer<QQuickItem> loading;
  QPointer<QQuickItem> changeEmailContainer;
  QPointer<QQuickItem> emailError;
  QPointer<QQuickItem> providerError;
  QPointer<QQuickItem> passwordError;
  QPointer<QQuickItem> emailField;
  QPointer<QQuickItem> passwordField;
  QPointer<QQuickItem> backButton;
  QPointer<AbstractButton> emailSubmitButton;
  QPointer<AbstractButton> passwordSubmitButton;
  QPointer<Animator> anim;
  QPointer<AbstractButton> googleProviderButton;
  QPointer<AbstractButton> facebookProviderButton;
  QPointer<AbstractButton> appleProviderButton;
  QPointer<AbstractButton> passwordProviderButton;

  Q_INVOKABLE void OnSubmitEmailButtonPressed();
  Q_INVOKABLE void ReauthPassword();
  Q_INVOKABLE void OnReauthButtonPressed(ExternalAuth* provider);
  /// The same with the scene's Google or Facebook provider.
  Q_INVOKABLE void OnGoogleReauthPressed();
  Q_INVOKABLE void OnFacebookReauthPressed();
  Q_INVOKABLE void BackToAccountSettings();
  Q_INVOKABLE void ToStep(int step);
  Q_INVOKABLE void ToggleCancellable(bool cancellable);
  /// Shows the re-authentication choices of the signed-in account. Returns at once.
  void GetCredentialAsync();

 protected:
  void OnEnable() override;

 private:
  bool IsValidEmail(const QString& email);
  bool IsValidPassword(const QString& password);
  Task<> ChangeEmailAddressAsync();
  Task<> HandleChangeEmailResponseAsync(QString desiredEmail, std::shared_ptr<IResponse> lastServerResponse);
  Task<> SignInWithNewEmailAsync(QString desiredEmail, std::shared_ptr<IResponse> confirmation);
  Task<> SetupCompleteAsync();
  Task<> ShowReauthChoices();
  Task<> ReauthPasswordAsync();
  Routine TryAgain();

  void OnCancel();
  void ReauthComplete();
  void HandleBackendErrorCode(AuthError::AuthErrorCode code);
  void DisplayError(const QString& message);
  void ClearErrors();
  void ToggleUIInteractive(bool active);
  void ToggleLoading(bool active);
  void ToDashboardScreen();
  QString FieldText(QQuickItem* field) const;
  void ClearFields();

  /// A re-authentication has succeeded since the panel was last enabled.
  bool _reauth = false;
  /// The panel itself asked for a re-authentication that has not ended yet: only its outcome goes on with the change.
  bool _awaitingReauth = false;
};
