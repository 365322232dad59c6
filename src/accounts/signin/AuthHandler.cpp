#include "accounts/signin/AuthHandler.h"

#include "accounts/providers/AppleAuth.h"
#include "accounts/providers/FacebookAuth.h"
#include "accounts/providers/GoogleAuth.h"
#include "accounts/signin/PasswordRules.h"
#include "backend/remote_config/RemoteConfig.h"
#include "backend/shared_sign_in/SharedSignIn.h"
#include "backend/startup/BackendUtil.h"
#include "data/config/Constants.h"
#include "data/user_data/UserDataManager.h"
#include "engine/Application.h"
#include "engine/core/Console.h"
#include "engine/core/WeakListProperty.h"
#include "engine/tasks/Tasks.h"
#include "framework/logging/ULog.h"
#include "framework/tasks/ComponentExtensions.h"
#include "shell/alerts/Alert.h"
#include "shell/dashboard/DashboardManager.h"
#include "shell/sound/SoundEffects.h"
#include "ui/extensions/StringExtensions.h"
#include "ui/text/RichText.h"

namespace {

using Code = AuthError::AuthErrorCode;

constexpr int kStepCount = 3;
constexpr double kDashboardSetupSeconds = 20;

void PlayButtonSound() {
  SoundEffects::PlayIfPresent(&SoundEffects::uiButton1);
}

void SetText(QQuickItem* item, const QString& text) {
  if (item) item->setProperty("text", text);
}

QString TextOf(const QQuickItem* item) {
  return item ? item->property("text").toString() : QString();
}

void SetActive(QQuickItem* item, bool isActive) {
  if (item) SceneObject::SetActive(item, isActive);
}

}  // namespace

const ULogPrefixer& AuthHandler::Log() {
  static const auto log = ULogPrefixer::Get<AuthHandler>();
  return log;
}

QQmlListProperty<QQuickItem> AuthHandler::StepsList() {
  return WeakListProperty(this, steps);
}

// Activation.

void AuthHandler::OnEnable() {
  if (steps.size() != kStepCount) Log().LogError("AuthHandler: steps is not configured correctly");
  Auth::IdentityChanged().Subscribe(WhileEnabled(), this, &AuthHandler::UserIdentityChanged);
  SetConfigs();
  ResetErrors();
  ResetFields();
  SetDropDownButtonActive(true);
  SetIsLinkingProvider(false);
  // The view opens on the choice of a provider, whichever step it was left on; that is no arrival by back.
  _backButtonAttempts = 0;
  ToStep(0);
  _backButtonAttempts = 0;
  SetActive(continuePopup, false);
  // Offered on every opening; that lookup failing is no failure of anything the player asked for.
  CheckLastLoginAsync(LookupFailure::LogOnly);
}

void AuthHandler::OnStart() {
  _ui = UIController::Instance();
  if (CredentialHandler* handler = CredentialHandler::Instance()) {
    _gAuth = handler->GoogleAuth;
    _fAuth = handler->FacebookAuth;
  }
  if (backButton) backButton->Clicked.Subscribe(this, &AuthHandler::OnBackButtonClicked);
  if (continueButton) {
    continueButton->Clicked.Subscribe(this, [this] {
      const auto handlers = _continueHandlers;
      for (const auto& handler : handlers) handler();
    });
  }
}

void AuthHandler::OnDisable() {
  // The identity subscription ends with the view's activity; an attempt under way still hears its outcome.
  SetIsLinkingProvider(false);
}

void AuthHandler::OnDestroy() {
  // An attempt that goes with the view would otherwise leave shared sign-in off for the rest of the run.
  if (_isListening) SharedSignIn::EnableAttemptOnAppFocus(true);
}

void AuthHandler::SetDropDownButtonActive(bool active) {
  if (!dropDownButton) return;
  SetActive(dropDownButton, active);
  SetActive(emailButton, !active);
}

// Steps.

void AuthHandler::ToStep(int stepNum) {
  ResetErrors();
  int back = std::clamp(stepNum - 1, 0, kStepCount - 1);
  std::function<void()> extra;
  if (std::exchange(_skipEmail, false)) {
    SetText(emailField, CredentialHandler::LastEmailSignedIn());
    ToggleSignUp(false, "");
    back = 1;
  } else if (_isLinking) {
    back = 0;
    extra = [this] { SetIsLinkingProvider(false); };
  }
  BackButtonToStep(back, std::move(extra));

  for (int step = 0; step < steps.size(); ++step) SetActive(steps[step], step == stepNum);

  if (stepNum == 0) {
    SetDropDownButtonActive(true);
    if (++_backButtonAttempts >= 3 && _ui) _ui->ToDashboard();
  } else {
    _backButtonAttempts = 0;
  }
}

void AuthHandler::BackButtonToStep(int step, std::function<void()> callback) {
  _backButtonHandlers.clear();
  _backButtonHandlers.emplace_back([callback = std::move(callback)] {
    PlayButtonSound();
    if (callback) callback();
  });
  if (step < 0 || step >= kStepCount) return Log().LogError("An error has occurred with the step number passed.");
  _backButtonHandlers.emplace_back([this, step] { ToStep(step); });
}

void AuthHandler::OnBackButtonClicked() {
  // The handlers replace themselves as they run.
  const auto handlers = _backButtonHandlers;
  for (const auto& handler : handlers) handler();
}

void AuthHandler::OnEmailAuthButtonPressed() {
  PlayButtonSound();
  ToStep(1);
}

// Providers.

void AuthHandler::OnAuthButtonPressed(ExternalAuth* provider) {
  _initiallyAuthedUser = Auth::User().Snapshot();
  OnAuthButtonPressed_WithLoginHint(provider, {});
}

void AuthHandler::OnAuthButtonPressed_WithLoginHint(ExternalAuth* provider, QString loginHint) {
  if (!provider) return Log().LogError("AuthHandler: no provider to sign in with");
  PlayButtonSound();
  StartAttempt(provider);
  provider->OnAuthButtonPressed(loginHint);
}

void AuthHandler::StartAttempt(ExternalAuth* provider) {
  _initiallyAuthedUser = Auth::User().Snapshot();
  ListenToEvents(true);
  _currAuth = provider;
  ToggleLoading(true);
}

void AuthHandler::ListenToEvents(bool active) {
  if (std::exchange(_isListening, active) != active) {
    if (active) {
      CredentialHandler::OnAuthError0.Subscribe(this, &AuthHandler::ProviderAuthError);
      CredentialHandler::OnAuthError1.Subscribe(this, &AuthHandler::HandleBackendErrorCode);
      CredentialHandler::OnAuthComplete.Subscribe(this, &AuthHandler::ProviderAuthComplete);
      CredentialHandler::OnLinkComplete.Subscribe(this, &AuthHandler::LinkComplete);
      FacebookAuth::OnCancel.Subscribe(this, &AuthHandler::ProviderAuthError);
      GoogleAuth::OnCancel.Subscribe(this, &AuthHandler::ProviderAuthError);
      AppleAuth::OnCancel.Subscribe(this, &AuthHandler::ProviderAuthError);
    } else {
      CredentialHandler::OnAuthError0.Unsubscribe(this, &AuthHandler::ProviderAuthError);
      CredentialHandler::OnAuthError1.Unsubscribe(this, &AuthHandler::HandleBackendErrorCode);
      CredentialHandler::OnAuthComplete.Unsubscribe(this, &AuthHandler::ProviderAuthComplete);
      CredentialHandler::OnLinkComplete.Unsubscribe(this, &AuthHandler::LinkComplete);
      FacebookAuth::OnCancel.Unsubscribe(this, &AuthHandler::ProviderAuthError);
      GoogleAuth::OnCancel.Unsubscribe(this, &AuthHandler::ProviderAuthError);
      AppleAuth::OnCancel.Unsubscribe(this, &AuthHandler::ProviderAuthError);
    }
  }
  // The provider flows leave the app; coming back must not sign in some other account meanwhile.
  SharedSignIn::EnableAttemptOnAppFocus(!active);
}

// The e-mail step.

void AuthHandler::OnSubmitEmailButtonPressed() {
  PlayButtonSound();
  ResetErrors();
  const QString email = EmailText();
  if (email.isEmpty()) return DisplayError(emailError, Format(RequiredError, "Email"));
  if (!StringExtensions::IsValidEmail(email)) {
    // Not the text itself: a password typed into the wrong field must not reach the logs.
    Log().LogError("AuthHandler: the address typed is not a valid email address");
    return DisplayError(emailError, EmailInvalidError);
  }
  CheckProviders(email);
}

void AuthHandler::CheckProviders(QString email) {
  ToggleLoading(true);
  CheckProvidersAsync(std::move(email));
}

Task<> AuthHandler::CheckProvidersAsync(QString email) {
  const Task<QStringList> lookup =
      co_await Tasks::Started([&] { return Auth::FetchProvidersForEmailAsync(email.trimmed()); }).Settled();
  ToggleLoading(false);
  if (!HandleTaskCompletion(lookup)) co_return;

  const QStringList providers = lookup.Result();
  const bool hasGoogle = providers.contains(Constants::Providers::kGoogleProviderId);
  const bool hasPassword = providers.contains(Constants::Providers::kPasswordProviderId);
  if (hasGoogle && !hasPassword) {
    if (!_gAuth) co_return Log().LogError("AuthHandler: no Google provider to sign in with");
    // The Google account of the address signs in; its attempt is this view's like any other.
    StartAttempt(_gAuth);
    _gAuth->OnAuthButtonPressed(email);
    co_return;
  }
  ToggleSignUp(providers.isEmpty(), "");
  ToStep(2);
}

void AuthHandler::ToggleSignUp(bool active, QString email) {
  SetActive(signUpButton, active);
  SetActive(requirements, active);
  SetActive(loginButton, !active);
  SetActive(passwordResetButton, !active);
  if (email.isEmpty()) email = EmailText();
  SetText(passwordPrompt,
          active ? RichText::Format(CreatePasswordPrompt, email) : RichText::Format(EnterPasswordPrompt, email));
  SetText(passwordSubtitle, active ? CreatePasswordSubtitle : EnterPasswordSubtitle);
  if (_isLinking) SetText(emailField, email);
  if (active) IsValidPassword(PasswordText(), false);
}

// The password step.

void AuthHandler::OnValueChanged() {
  IsValidPassword(PasswordText(), false);
}

void AuthHandler::OnSignUpButtonPressed() {
  PlayButtonSound();
  ResetErrors();
  if (!IsValidPassword(PasswordText(), true) || !CanSubmitPassword()) return;
  ListenToEvents(true);
  _initiallyAuthedUser = Auth::User().Snapshot();
  ToggleLoading(true);
  OnSignUp.Raise(EmailText(), PasswordText());
}

void AuthHandler::OnLoginButtonPressed() {
  PlayButtonSound();
  ResetErrors();
  if (!CanSubmitPassword()) return;
  ToggleLoading(true);
  if (_isLinking) {
    if (_currAuth) return _currAuth->LoginAndLink(PasswordText());
    ToggleLoading(false);
    return Log().LogError("AuthHandler: linking without a provider");
  }
  ListenToEvents(true);
  _initiallyAuthedUser = Auth::User().Snapshot();
  OnLogin.Raise(EmailText(), PasswordText());
}

void AuthHandler::OnPasswordEntered() {
  if (signUpButton && SceneObject::IsActiveSelf(signUpButton)) return OnSignUpButtonPressed();
  OnLoginButtonPressed();
}

bool AuthHandler::IsValidPassword(const QString& password, bool submitting) {
  const PasswordRules::Verdict verdict = PasswordRules::Check(password);
  const std::pair<QQuickItem*, bool> lines[] = {{numCharacters, verdict.hasLength},
                                                {numSymbols, verdict.hasSymbol},
                                                {numDigits, verdict.hasDigit},
                                                {numUppercase, verdict.hasUppercase},
                                                {numLowercase, verdict.hasLowercase}};
  static const char* const kBroken[] = {"the password is too short", "the password has no symbol",
                                        "the password has no digit", "the password has no upper-case letter",
                                        "the password has no lower-case letter"};
  for (int rule = 0; rule < std::ssize(lines); ++rule) {
    Colour(lines[rule].first, lines[rule].second);
    if (submitting && !lines[rule].second) Log().LogError(kBroken[rule]);
  }
  if (!submitting) return true;
  if (verdict.AllMet()) {
    Log().Log("Password is valid!");
    return true;
  }
  ShowAlert("Password Strength: Weak",
            "Your password must contain at least 8 characters and include uppercase, lowercase, numbers, and symbols.",
            "Okay!");
  return false;
}

bool AuthHandler::CanSubmitPassword() const {
  if (AuthAttempts::CanSubmitPassword(_limits)) return true;
  Alert("Too Many Attempts!", "You're making too many requests. Please wait a little before trying again.", true)
      .SetPositiveButton("OK")
      .Show();
  return false;
}

void AuthHandler::PostPasswordSubmit() const {
  AuthAttempts::PostPasswordSubmit(_limits);
}

void AuthHandler::SetConfigs() {
  RemoteConfig::WaitForReadyAsync(DestroyToken()).OnFinished(this, [this](const Task<RemoteConfig*>& ready) {
    if (!ready.Succeeded()) return;
    _limits = AuthAttempts::ParseLimits(_limits, ready.Result()->GetConfig(Constants::Configs::MAX_AUTH_ATTEMPTS),
                                        ready.Result()->GetConfig(Constants::Configs::AUTH_WAIT_TIME_MINUTES));
    Log().Log(Format("AuthHandler: Max attempts is {0} times, have to wait {1} minutes after.", _limits.maxAttempts,
                     _limits.waitTimeMinutes));
  });
}

void AuthHandler::Colour(QQuickItem* line, bool isMet) const {
  if (line) line->setProperty("color", isMet ? conditionFulfilled : conditionUnfulfilled);
}

// Outcomes.

void AuthHandler::ProviderAuthError() {
  ToggleLoading(false);
  ListenToEvents(false);
}

void AuthHandler::LinkComplete(QString providerName) {
  CredentialHandler::OnLinkComplete.Unsubscribe(this, &AuthHandler::LinkComplete);
  ToggleLoading(false);
  ShowAlert("Account Connected", "You can now sign in to all Zorvo Apps using " + providerName + "!", "Okay!", true);
}

void AuthHandler::ProviderAuthComplete(QString /*uid*/) {
  ProviderAuthCompleteAsync();
}

Task<> AuthHandler::ProviderAuthCompleteAsync() {
  if (_isLinking) {
    SetIsLinkingProvider(false);
    co_return;
  }
  ListenToEvents(false);
  if (!Auth::User().IsSame(_initiallyAuthedUser) || !IsLoadingShown()) co_return;

  Log().LogWarning("AuthHandler: ProviderAuthComplete() => User hasn't changed after auth");
  CancellationSource source = ComponentExtensions::DestroyedOrExitedCancellationTokenSource(this);
  UserDataManager* data = UserDataManager::Instance();
  const Task<> refresh = Tasks::WhenAll(std::vector<Task<>>{
      data->UpdateUserRewardConfig(false), [](Task<std::shared_ptr<const UserCashoutConfig>> cashOut) -> Task<> {
        co_await cashOut;
      }(data->UpdateUserCashoutConfig())});
  const Task<> waited = co_await Tasks::UnlessCancelled(refresh, source.Token()).Settled();
  source.Cancel();
  if (waited.IsCancelled()) {
    Log().LogWarning("AuthHandler: ProviderAuthComplete() => UpdateUserRewardConfigAsync cancelled");
  } else if (waited.Failed()) {
    ULog::Log(waited.Failure(), "ProviderAuthComplete");
    ToDashboard();
  } else {
    ToggleLoading(false);
  }
}

void AuthHandler::HandleBackendErrorCode(Code code) {
  Log().Log(Format("AuthHandler: backend error code {0}", static_cast<int>(code)));
  ListenToEvents(false);
  switch (code) {
    case Code::UserDisabled:
      ToggleLoading(false);
      DisplayError(emailError, UserDisabledError);
      DisplayError(passwordError, UserDisabledError);
      return ShowAlert("Account Closed", UserDisabledError, "OK");
    case Code::AccountExistsWithDifferentCredentials:
      if (_isLinking) Log().LogError("AuthHandler: the linking flag was already set");
      return HandleAccountExistsWithDifferentCredentials();
    case Code::EmailAlreadyInUse:
      DisplayError(emailError, EmailInUseError);
      return DisplayError(passwordError, EmailInUseError);
    case Code::RequiresRecentLogin:
      ToggleLoading(false);
      return ShowAlert("Request Timed Out", "Going back to home.", "OK", true);
    case Code::InvalidEmail:
      DisplayError(emailError, EmailInvalidError);
      return DisplayError(passwordError, EmailInvalidError);
    case Code::WrongPassword: DisplayError(passwordError, WrongPasswordError); return PostPasswordSubmit();
    case Code::TooManyRequests:
      DisplayError(emailError, TooManyRequestsError);
      return DisplayError(passwordError, TooManyRequestsError);
    case Code::UserNotFound:
      DisplayError(emailError, UserNotFoundError);
      return DisplayError(passwordError, UserNotFoundError);
    case Code::MissingPassword: return DisplayError(passwordError, Format(RequiredError, "Password"));
    default:
      Log().LogError(Format("Unknown error code: {0}", static_cast<int>(code)));
      ToggleLoading(false);
      return ShowAlert(Format("Error Code: {0}", static_cast<int>(code)), Alert::kDEFAULT_MESSAGE, "OK", true);
  }
}

void AuthHandler::HandleAccountExistsWithDifferentCredentials() {
  SetIsLinkingProvider(true);
  const QString email = _currAuth ? _currAuth->GetCurrEmail() : QString();
  const QString provider = _currAuth ? _currAuth->GetAuthName() : QString();
  ToggleSignUp(false, email);
  ToggleLoading(false);
  ToStep(2);
  ShowAlert("Login to Zorvo Account",
            "Login with your Zorvo account registered under " + email + " to link your " + provider + ".", "Okay");
}

bool AuthHandler::HandleTaskCompletion(const Task<QStringList>& task) {
  if (task.IsCancelled()) {
    Log().Log("Task canceled.");
    return false;
  }
  if (!task.Failed()) return task.IsFinished();
  Log().LogError("AuthHandler: the authentication service reported an error: " + MessageOf(task.Failure()));
  const auto failure = std::make_exception_ptr(AggregateError({task.Failure()}));
  if (const BackendError* error = BackendUtil::GetBackendException(failure)) {
    HandleBackendErrorCode(static_cast<Code>(error->ErrorCode()));
  } else {
    ToggleLoading(false);
    ShowAlert(Alert::kDEFAULT_TITLE, Alert::kDEFAULT_MESSAGE, "OK");
  }
  return false;
}

void AuthHandler::DisplayError(QQuickItem* text, const QString& message) {
  ToggleLoading(false);
  SetActive(text, true);
  SetText(text, message);
  ULog::LogEvent("register_error", "error_code", message);
}

void AuthHandler::ShowAlert(const QString& title, const QString& message, const QString& button, bool toDashboard) {
  Alert alert(title, message, true);
  alert.SetPositiveButton(button);
  if (toDashboard) alert.SetOnDismiss(this, [this] { ToDashboard(); });
  alert.Show();
}

// Linking a provider to an existing e-mail account.

void AuthHandler::SetIsLinkingProvider(bool isLinking) {
  if (std::exchange(_isLinking, isLinking) == isLinking) return;
  if (isLinking) {
    Log().Log("IsLinkingProvider: listening to linking events");
    CredentialHandler::OnAuthError0.Subscribe(this, &AuthHandler::OnAuthError0_WhileLinking);
    CredentialHandler::OnAuthError1.Subscribe(this, &AuthHandler::OnAuthError1_WhileLinking);
    CredentialHandler::OnAuthComplete.Subscribe(this, &AuthHandler::OnAuthComplete_WhileLinking);
    CredentialHandler::OnLinkComplete.Subscribe(this, &AuthHandler::OnLinkComplete_WhileLinking);
    FacebookAuth::OnCancel.Subscribe(this, &AuthHandler::OnCancel_WhileLinking);
    GoogleAuth::OnCancel.Subscribe(this, &AuthHandler::OnCancel_WhileLinking);
    AppleAuth::OnCancel.Subscribe(this, &AuthHandler::OnCancel_WhileLinking);
  } else {
    Log().Log("IsLinkingProvider: stopped listening to linking events");
    CredentialHandler::OnAuthError0.Unsubscribe(this, &AuthHandler::OnAuthError0_WhileLinking);
    CredentialHandler::OnAuthError1.Unsubscribe(this, &AuthHandler::OnAuthError1_WhileLinking);
    CredentialHandler::OnAuthComplete.Unsubscribe(this, &AuthHandler::OnAuthComplete_WhileLinking);
    CredentialHandler::OnLinkComplete.Unsubscribe(this, &AuthHandler::OnLinkComplete_WhileLinking);
    FacebookAuth::OnCancel.Unsubscribe(this, &AuthHandler::OnCancel_WhileLinking);
    GoogleAuth::OnCancel.Unsubscribe(this, &AuthHandler::OnCancel_WhileLinking);
    AppleAuth::OnCancel.Unsubscribe(this, &AuthHandler::OnCancel_WhileLinking);
  }
}

void AuthHandler::OnAuthError0_WhileLinking() {
  SetIsLinkingProvider(false);
  ToggleLoading(false);
  ListenToEvents(false);
}

void AuthHandler::OnAuthError1_WhileLinking(Code code) {
  if (code != Code::WrongPassword) SetIsLinkingProvider(false);
  HandleBackendErrorCode(code);
}

void AuthHandler::OnAuthComplete_WhileLinking(QString uid) {
  SetIsLinkingProvider(false);
  ProviderAuthComplete(std::move(uid));
}

void AuthHandler::OnLinkComplete_WhileLinking(QString providerName) {
  SetIsLinkingProvider(false);
  LinkComplete(std::move(providerName));
}

void AuthHandler::OnCancel_WhileLinking() {
  SetIsLinkingProvider(false);
  ToggleLoading(false);
  ListenToEvents(false);
}

// The identity change and the way back to the dashboard.

void AuthHandler::UserIdentityChanged(Auth::IProxyUser& /*user*/) {
  UserIdentityChangedAsync();
}

Task<> AuthHandler::UserIdentityChangedAsync() {
  Log().Log("AuthHandler: UserIdentityChanged()");
  Log().LogVerbose("AuthHandler: Waiting for dashboard to be configured...");
  const Task<> configured = co_await Tasks::Started([this] {
                              return DashboardManager::WaitForUIConfiguredAsync(DestroyToken(), kDashboardSetupSeconds);
                            }).Settled();
  if (configured.IsCancelled()) {
    Log().LogWarning("AuthHandler: Sign out operation cancelled.");
  } else if (configured.Failed()) {
    ULog::Log(configured.Failure(), "AccountSignOut");
    Alert::SomethingWentWrong(Alert::kDEFAULT_TITLE, Alert::kDEFAULT_MESSAGE, Alert::kDEFAULT_OKAY_BUTTON).Show();
    if (Application::IsPlaying()) UserDataManager::Instance()->UpdateUserRewardConfigFireAndForget(true);
  }
  if (Application::IsPlaying()) emit newUserRewardConfigFetched();
}

void AuthHandler::ToDashboard() {
  Log().Log(Format("AuthHandler: ToDashboard() with the busy indicator {0}", IsLoadingShown() ? "shown" : "hidden"));
  if (IsLoadingShown()) ToggleLoading(false);
  if (!Item() || !SceneObject::IsActiveInHierarchy(Item())) return;
  Log().Log("Dashboard was just updated. Going to dashboard.");
  ResetErrors();
  if (!_ui) return;
  _ui->ChangeShowAnimation(UIController::View::Dashboard, UIController::ShowAnimation::FromTop);
  _ui->ChangeHideAnimation(UIController::View::Auth, UIController::HideAnimation::ToBottom);
  _ui->ToDashboard();
}

// "Continue as".

void AuthHandler::CheckLastLogin() {
  CheckLastLoginAsync(LookupFailure::Report);
}

Task<> AuthHandler::CheckLastLoginAsync(LookupFailure onFailure) {
  SetActive(continuePopup, false);
  const QString email = CredentialHandler::LastEmailSignedIn();
  if (email.isEmpty()) co_return Log().Log("No last email found");

  const Task<QStringList> lookup =
      co_await Tasks::Started([&] { return Auth::FetchProvidersForEmailAsync(email); }).Settled();
  if (!lookup.Succeeded()) {
    if (onFailure == LookupFailure::Report) HandleTaskCompletion(lookup);
    co_return ULog::Log(lookup.Failure(), "CheckLastLogin");
  }
  const QStringList providers = lookup.Result();
  if (providers.isEmpty()) co_return Log().Log("AuthHandler: CheckLastLogin() => no providers for the last email");

  for (QQuickItem* icon : {googleIconContinue, emailIconContinue, facebookIconContinue, appleIconContinue}) {
    SetActive(icon, false);
  }
  _continueHandlers = {[this] {
    SetActive(continuePopup, false);
    PlayButtonSound();
  }};

  struct Offer {
    const char* name;
    const char* providerId;
    QQuickItem* icon;
    std::function<void()> action;
  };
  const Offer offers[] = {
      {"Facebook", Constants::Providers::kFacebookProviderId, facebookIconContinue,
       [this, email] { OnAuthButtonPressed_WithLoginHint(_fAuth, email); }},
      {"Google", Constants::Providers::kGoogleProviderId, googleIconContinue,
       [this, email] { OnAuthButtonPressed_WithLoginHint(_gAuth, email); }},
      {"Email", Constants::Providers::kPasswordProviderId, emailIconContinue, [this] { ToStep(2); }},
      {"Apple", Constants::Providers::kAppleProviderId, appleIconContinue,
       [this, email] { OnAuthButtonPressed_WithLoginHint(_aAuth, email); }},
  };
  const QString stored = CredentialHandler::LastProviderNameSignedIn();
  const auto* const offer = std::ranges::find_if(offers, [&](const Offer& each) { return stored == each.name; });
  const bool hasProvider = offer != std::end(offers) && (offer->name != QString("Apple") || _aAuth);
  if (!hasProvider) {
    co_return Log().Log("AuthHandler: CheckLastLogin() => No last provider found for email " + email +
                        "; not showing continue popup");
  }
  if (offer->name == QString("Email")) _skipEmail = true;
  if (!providers.contains(offer->providerId)) co_return;

  SetActive(offer->icon, true);
  _continueHandlers.push_back(offer->action);
  SetText(continueAsText, "Continue as " + email);
  SetActive(continuePopup, true);
}

void AuthHandler::SetInactive(QQuickItem* object) {
  PlayButtonSound();
  SetActive(object, false);
}

void AuthHandler::CancelPreviousAuth(QQuickItem* object) {
  SetInactive(object);
  _skipEmail = false;
}

void AuthHandler::ClearLastEmailUsed() {
  Log().Log("AuthHandler: clearing the last provider used");
  CredentialHandler::SetLastProviderNameSignedIn("");
}

// The password reset.

void AuthHandler::OnResetPasswordButtonPressed() {
  PlayButtonSound();
  ResetPasswordAsync(EmailText());
}

Task<> AuthHandler::ResetPasswordAsync(QString email) {
  // Unlike the other requests of the view, this one may take a moment that the player should see.
  ToggleLoading(true);
  const Task<> sent = co_await Tasks::Started([&] { return Auth::SendPasswordResetEmailAsync(email); }).Settled();
  ToggleLoading(false);
  if (sent.Succeeded()) co_return ShowAlert("Email sent", "Password reset email sent to " + email, "Okay!");
  ULog::Log(sent.Failure(), "PasswordReset");
  Alert::SomethingWentWrong(Alert::kDEFAULT_TITLE, Alert::kDEFAULT_MESSAGE, Alert::kDEFAULT_OKAY_BUTTON).Show();
}

// Small steps.

void AuthHandler::ToggleLoading(bool toggle) {
  Log().LogVerbose(Format("AuthHandler: ToggleLoading({0})", toggle));
  SetActive(loading, toggle);
  if (toggle && loading && !SceneObject::IsActiveInHierarchy(loading)) {
    Log().LogError("AuthHandler: ToggleLoading() => Loading object is not active, so won't be visible");
  }
}

bool AuthHandler::IsLoadingShown() const {
  return loading && SceneObject::IsActiveInHierarchy(loading);
}

void AuthHandler::ResetErrors() {
  SetText(emailError, "");
  SetText(passwordError, "");
}

void AuthHandler::ResetFields() {
  SetText(emailField, "");
  SetText(passwordField, "");
}

QString AuthHandler::EmailText() const {
  return TextOf(emailField);
}

QString AuthHandler::PasswordText() const {
  return TextOf(passwordField);
}

#include "moc_AuthHandler.cpp"
