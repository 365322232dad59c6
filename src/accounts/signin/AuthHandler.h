// The sign-in view: a provider, or an e-mail address and its password, for a new account or an existing one, with
// the linking of a provider to an e-mail account, the password rules and lock-out, "Continue as" and the reset mail.
#pragma once

#include <QColor>

#include "accounts/providers/CredentialHandler.h"
#include "accounts/signin/AuthAttempts.h"
#include "accounts/signin/PasswordRules.h"
#include "engine/input/AbstractButton.h"
#include "shell/navigation/UIController.h"

/// On the view's object, so that it is active exactly while the view is. It never signs in itself: it raises its two
/// events, which the credential handler acts on, or starts a provider, then listens for the outcome.
class AuthHandler : public SingleInstance<AuthHandler> {
  Q_OBJECT
  QML_ELEMENT
  /// The provider, e-mail and password steps, in that order.
  Q_PROPERTY(QQmlListProperty<QQuickItem> steps READ StepsList)
  Q_PROPERTY(AbstractButton* backButton MEMBER backButton)
  Q_PROPERTY(QQuickItem* loading MEMBER loading)
  Q_PROPERTY(QQuickItem* facebookIconContinue MEMBER facebookIconContinue)
  Q_PROPERTY(QQuickItem* googleIconContinue MEMBER googleIconContinue)
  Q_PROPERTY(QQuickItem* emailIconContinue MEMBER emailIconContinue)
  Q_PROPERTY(QQuickItem* appleIconContinue MEMBER appleIconContinue)
  Q_PROPERTY(QQuickItem* continuePopup MEMBER continuePopup)
  Q_PROPERTY(QQuickItem* continueAsText MEMBER continueAsText)
  Q_PROPERTY(AbstractButton* continueButton MEMBER continueButton)
  Q_PROPERTY(QQuickItem* dropDownButton MEMBER dropDownButton)
  Q_PROPERTY(QQuickItem* emailButton MEMBER emailButton)
  Q_PROPERTY(QQuickItem* emailField MEMBER emailField)
  Q_PROPERTY(QQuickItem* emailError MEMBER emailError)
  Q_PROPERTY(QQuickItem* passwordField MEMBER passwordField)
  Q_PROPERTY(QQuickItem* passwordError MEMBER passwordError)
  Q_PROPERTY(QQuickItem* passwordPrompt MEMBER passwordPrompt)
  Q_PROPERTY(QQuickItem* passwordSubtitle MEMBER passwordSubtitle)
  Q_PROPERTY(QQuickItem* signUpButton MEMBER signUpButton)
  Q_PROPERTY(QQuickItem* loginButton MEMBER loginButton)
  Q_PROPERTY(QQuickItem* passwordResetButton MEMBER passwordResetButton)
  Q_PROPERTY(QQuickItem* requirements MEMBER requirements)
  Q_PROPERTY(QQuickItem* numCharacters MEMBER numCharacters)
  Q_PROPERTY(QQuickItem* numUppercase MEMBER numUppercase)
  Q_PROPERTY(QQuickItem* numLowercase MEMBER numLowercase)
  Q_PROPERTY(QQuickItem* numDigits MEMBER numDigits)
  Q_PROPERTY(QQuickItem* numSymbols MEMBER numSymbols)
  Q_PROPERTY(QColor conditionFulfilled MEMBER conditionFulfilled)
  Q_PROPERTY(QColor conditionUnfulfilled MEMBER conditionUnfulfilled)

 public:
  using AuthEventEmailPassword = Event<QString, QString>;

  /// Raised with the two fields' texts as typed; the credential handler creates the account or signs in.
  static inline AuthEventEmailPassword OnSignUp;
  static inline AuthEventEmailPassword OnLogin;

  static constexpr int PasswordMinLength = PasswordRules::kMinLength;

  static constexpr auto RequiredError = "{0} is required";
  static constexpr auto EmailInvalidError = "Invalid Email";
  static constexpr auto EmailInUseError = "This email is being used. Please sign in instead.";
  static constexpr auto TooManyRequestsError = "Too many requests sent. Please check back again later!";
  static constexpr auto WrongPasswordError = "Wrong Password.";
  static constexpr auto UserNotFoundError = "Invalid Email.";
  static constexpr auto UserDisabledError = "The account associated with this email is closed.";
  static constexpr auto EnterPasswordPrompt =
      "Enter your password for your Zorvo account\nunder <color=#0787FF>{0}</color>.";
  static constexpr auto EnterPasswordSubtitle = "Enter password";
  static constexpr auto CreatePasswordPrompt =
      "Create a password for your new Zorvo Account\nunder <color=#0787FF>{0}</color>.";
  static constexpr auto CreatePasswordSubtitle = "Create password";

  QList<QPointer<QQuickItem>> steps;
  QPointer<AbstractButton> backButton;
  QPointer<QQuickItem> loading;
  QPointer<QQuickItem> facebookIconContinue;
  QPointer<QQuickItem> googleIconContinue;
  QPointer<QQuickItem> emailIconContinue;
  QPointer<QQuickItem> appleIconContinue;
  QPointer<QQuickItem> continuePopup;
  QPointer<QQuickItem> continueAsText;
  QPointer<AbstractButton> continueButton;
  QPointer<QQuickItem> dropDownButton;
  QPointer<QQuickItem> emailButton;
  QPointer<QQuickItem> emailField;
  QPointer<QQuickItem> emailError;
  QPointer<QQuickItem> passwordField;
  QPointer<QQuickItem> passwordError;
  QPointer<QQuickItem> passwordPrompt;
  QPointer<QQuickItem> passwordSubtitle;
  QPointer<QQuickItem> signUpButton;
  QPointer<QQuickItem> loginButton;
  QPointer<QQuickItem> passwordResetButton;
  QPointer<QQuickItem> requirements;
  QPointer<QQuickItem> numCharacters;
  QPointer<QQuickItem> numUppercase;
  QPointer<QQuickItem> numLowercase;
  QPointer<QQuickItem> numDigits;
  QPointer<QQuickItem> numSymbols;
  QColor conditionFulfilled;
  QColor conditionUnfulfilled;

  static const ULogPrefixer& Log();

  // Bound to the view's controls.
  Q_INVOKABLE void OnAuthButtonPressed(ExternalAuth* provider);
  Q_INVOKABLE void OnEmailAuthButtonPressed();
  Q_INVOKABLE void OnSubmitEmailButtonPressed();
  Q_INVOKABLE void OnSignUpButtonPressed();
  Q_INVOKABLE void OnLoginButtonPressed();
  /// Enter in the password field: the step's own button.
  Q_INVOKABLE void OnPasswordEntered();
  Q_INVOKABLE void OnValueChanged();
  Q_INVOKABLE void OnResetPasswordButtonPressed();
  Q_INVOKABLE void SetInactive(QQuickItem* object);
  Q_INVOKABLE void CancelPreviousAuth(QQuickItem* object);
  Q_INVOKABLE void SetDropDownButtonActive(bool active);

  /// Prepares and shows the "Continue as" popup for the last account used.
  Q_INVOKABLE void CheckLastLogin();
  /// After the account was deleted, nothing is offered to continue with.
  static void ClearLastEmailUsed();
  Q_INVOKABLE void ToDashboard();
  Q_INVOKABLE void OnAuthButtonPressed_WithLoginHint(ExternalAuth* provider, QString loginHint);
  Q_INVOKABLE void ToStep(int stepNum);
  void BackButtonToStep(int step, std::function<void()> callback);
  Q_INVOKABLE void ToggleLoading(bool toggle);
  Q_INVOKABLE void ResetErrors();
  Q_INVOKABLE void ResetFields();

  // The password rules and the lock-out.
  /// Recolours the requirement lines. Submitting, it answers whether all rules hold, after an alert when not;
  /// otherwise always true.
  bool IsValidPassword(const QString& password, bool submitting);
  bool CanSubmitPassword() const;
  /// Counts one wrong password.
  void PostPasswordSubmit() const;
  /// Reads the limits from the remote settings, once they are ready.
  void SetConfigs();
  const AuthAttempts::Limits& Limits() const { return _limits; }

  /// What a failure with the service's code shows: error lines, an alert, or the linking of a provider.
  void HandleBackendErrorCode(AuthError::AuthErrorCode code);

  bool IsLinkingProvider() const { return _isLinking; }
  void SetIsLinkingProvider(bool isLinking);

 signals:
  /// After the dashboard has been set up for a new identity. The scene leaves for the dashboard on it.
  void newUserRewardConfigFetched();

 protected:
  void OnEnable() override;
  void OnStart() override;
  void OnDisable() override;

 private:
  QQmlListProperty<QQuickItem> StepsList();

  void ListenToEvents(bool active);
  void UserIdentityChanged(Auth::IProxyUser& user);
  Task<> UserIdentityChangedAsync();
  void OnBackButtonClicked();

  void CheckProviders(QString email);
  Task<> CheckProvidersAsync(QString email);
  void ToggleSignUp(bool active, QString email);
  void StartAttempt(ExternalAuth* provider);

  void ProviderAuthError();
  void LinkComplete(QString providerName);
  void ProviderAuthComplete(QString uid);
  Task<> ProviderAuthCompleteAsync();
  void HandleAccountExistsWithDifferentCredentials();
  /// For the lookups of the view itself.
  bool HandleTaskCompletion(const Task<QStringList>& task);
  void DisplayError(QQuickItem* text, const QString& message);
  void ShowAlert(const QString& title, const QString& message, const QString& button, bool toDashboard = false);

  void OnAuthError0_WhileLinking();
  void OnAuthError1_WhileLinking(AuthError::AuthErrorCode code);
  void OnAuthComplete_WhileLinking(QString uid);
  void OnLinkComplete_WhileLinking(QString providerName);
  void OnCancel_WhileLinking();
  template <class Subscriber>
  void ForEachLinkingEvent(Subscriber subscribe);

  Task<> CheckLastLoginAsync();
  Task<> ResetPasswordAsync(QString email);

  QString EmailText() const;
  QString PasswordText() const;
  bool IsLoadingShown() const;
  void Colour(QQuickItem* line, bool isMet) const;

  QPointer<ExternalAuth> _currAuth;
  QPointer<ExternalAuth> _gAuth;
  QPointer<ExternalAuth> _fAuth;
  /// No Apple provider reaches this view, so "Continue as" offers none.
  QPointer<ExternalAuth> _aAuth;
  QPointer<UIController> _ui;
  std::optional<Auth::UserSnapshot> _initiallyAuthedUser;
  bool _isLinking = false;
  bool _isListening = false;
  bool _skipEmail = false;
  int _backButtonAttempts = 0;
  AuthAttempts::Limits _limits;
  /// What the back button does, replaced at every step; a click runs a copy, so that it may replace them.
  std::vector<std::function<void()>> _backButtonHandlers;
  /// What the continue button of the popup does.
  std::vector<std::function<void()>> _continueHandlers;
};
