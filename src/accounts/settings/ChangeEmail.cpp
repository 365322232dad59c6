#include "accounts/settings/ChangeEmail.h"

#include "accounts/providers/FacebookAuth.h"
#include "accounts/providers/GoogleAuth.h"
#include "accounts/settings/AccountSettings.h"
#include "accounts/settings/ChangeEmailServerResponse.h"
#include "accounts/settings/ChangeEmailVerification.h"
#include "accounts/verification/VerificationHandler.h"
#include "backend/auth/IProxyUser.h"
#include "backend/functions/CloudFunctions.h"
#include "data/config/Constants.h"
#include "data/user_data/UserDataManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/tasks/Wait.h"
#include "engine/views/UIMessages.h"
#include "framework/logging/ULog.h"
#include "framework/tasks/TaskExtensions.h"
#include "shell/alerts/Alert.h"
#include "shell/navigation/UIController.h"
#include "shell/sound/SoundEffects.h"
#include "ui/extensions/StringExtensions.h"
#include "ui/text/RichText.h"

namespace {

using Code = ChangeEmail::ChangeEmailResponseCode;

const ULogPrefixer& Log() {
  static const auto log = ULogPrefixer::Get<ChangeEmail>();
  return log;
}

void SetText(QQuickItem* item, const QString& text) {
  if (item) item->setProperty("text", text);
}

void SetInteractable(AbstractButton* button, bool interactable) {
  if (button) button->SetInteractable(interactable);
}

void PlayButtonSound() {
  SoundEffects::PlayIfPresent(&SoundEffects::uiButton1);
}

Task<std::shared_ptr<ChangeEmail::IResponse>> RequestChange(QString desiredEmail) {
  co_return co_await CloudFunctions::CallHttpsFunctionAsync<ChangeEmail::ServerResponse>(
      ChangeEmail::VERIFICATION_EMAIL_FUNCTION_NAME, std::make_shared<Json>(Json{{"newEmail", desiredEmail}}));
}

/// The sign-in of the changed account. The token is never logged.
Task<> SignInWithToken(std::shared_ptr<ChangeEmail::IResponse> confirmation) {
  Auth::IProxyUser* user = co_await Auth::User().SignInWithCustomTokenAsync(confirmation->Result().AuthToken);
  if (!user->IsStandardAccount()) throw InvalidOperationError("user somehow signed in without standard account!");
  Log().LogLong("Successfully signed in as " + user->Email() + " using token");
  // The change is whole by now: a configuration that cannot be fetched is no reason to tell the player otherwise, and
  // the dashboard fetches it again.
  if (const auto refresh = co_await UserDataManager::Instance()->UpdateUserRewardConfig(false).Settled();
      refresh.Failed()) {
    Log().LogWarning("the reward configuration could not be refreshed: " + MessageOf(refresh.Failure()));
  }
}

}  // namespace

QString ChangeEmail::PasswordInvalidText() {
  return Format("Minimum length of {0} characters", kPASSWORD_MIN_LENGTH);
}

void ChangeEmail::OnEnable() {
  _reauth = false;
  _awaitingReauth = false;
  ToggleUIInteractive(true);
  // Each opening starts at the entry of the new address, which a finished change or the choices hid.
  SceneObject::SetActive(changeEmailContainer, true);
  ToStep(0);
  ListenWhileEnabled(GoogleAuth::OnCancel, &ChangeEmail::OnCancel);
  ListenWhileEnabled(FacebookAuth::OnCancel, &ChangeEmail::OnCancel);
  ListenWhileEnabled(CredentialHandler::OnAuthError0, &ChangeEmail::OnCancel);
  ListenWhileEnabled(CredentialHandler::OnAuthError1, &ChangeEmail::HandleBackendErrorCode);
  ListenWhileEnabled(CredentialHandler::OnReauthComplete, &ChangeEmail::ReauthComplete);
}

// The e-mail step.

void ChangeEmail::OnSubmitEmailButtonPressed() {
  PlayButtonSound();
  ClearErrors();
  const QString email = FieldText(emailField);
  if (!IsValidEmail(email)) return;
  Alert("Confirm your Email", "", true)
      .SetStyledMessage(RichText::Format(
          "Are you sure you want change your email address to <b>{0}</b>? Please double check spelling.", email))
      .SetPositiveButton("Confirm", this, [this] { TaskExtensions::FireAndForget(ChangeEmailAddressAsync()); })
      .SetNegativeButton("Cancel")
      .Show();
}

bool ChangeEmail::IsValidEmail(const QString& email) {
  if (email.isEmpty()) {
    DisplayError(kEMAIL_REQUIRED_ERROR);
    return false;
  }
  if (StringExtensions::IsValidEmail(email)) return true;
  DisplayError(kEMAIL_INVALID_ERROR);
  return false;
}

Task<> ChangeEmail::ChangeEmailAddressAsync() {
  ClearErrors();
  Auth::IProxyUser* user = co_await Auth::GetUser();
  if (!user) {
    Log().LogError("ChangeEmailAddress: user is null");
    ToggleUIInteractive(false);
    ToggleLoading(false);
    ToStep(0);
    co_return;
  }
  const QString desiredEmail = FieldText(emailField);
  // No second change starts while this one runs.
  ToggleUIInteractive(false);
  const auto change = co_await HandleChangeEmailResponseAsync(desiredEmail, nullptr).Settled();
  if (change.IsCancelled()) {
    Log().LogWarning("ChangeEmail: user cancelled email change");
  } else if (change.Failed()) {
    try {
      std::rethrow_exception(change.Failure());
    } catch (const std::exception& error) {
      Log().LogError(QString("ChangeEmail: error changing email: ") + error.what());
    }
    Alert::SomethingWentWrong().Show();
  }
  ToggleUIInteractive(true);
  ToggleLoading(false);
}

Task<> ChangeEmail::HandleChangeEmailResponseAsync(QString desiredEmail,
                                                   std::shared_ptr<IResponse> lastServerResponse) {
  std::shared_ptr<IResponse> answer = std::move(lastServerResponse);
  if (!answer) {
    ToggleLoading(true);
    answer = co_await RequestChange(desiredEmail);
    ToggleLoading(false);
  }
  while (true) {
    switch (answer->ResponseCode()) {
      case Code::NewEmailVerification:
      case Code::CurrentEmailVerification: {
        VerificationHandler* codeView = VerificationHandler::Instance();
        if (!codeView) throw InvalidOperationError("no code entry view in the scene");
        const auto verification = std::make_shared<ChangeEmailVerification>(codeView, desiredEmail, answer);
        codeView->Show(verification);
        // Cancelled when the player leaves the code entry; that ends this change too.
        answer = co_await verification->Verification();
        continue;
      }
      case Code::RetriesExhausted: DisplayError(kTOO_MANY_REQUESTS_ERROR); co_return;
      case Code::InvalidEmail: DisplayError(kEMAIL_INVALID_ERROR); co_return;
      case Code::EmailAlreadyTaken: DisplayError(kEMAIL_IN_USE_ERROR); co_return;
      case Code::Unavailable:
      case Code::InternalError: throw InvalidOperationError("server error: " + EnumName(answer->ResponseCode()));
      case Code::EmailChangedSuccessfully: co_await SignInWithNewEmailAsync(desiredEmail, answer); co_return;
      case Code::WrongCodeRetry: break;
    }
    throw InvalidOperationError("unexpected error: " + EnumName(answer->ResponseCode()));
  }
}

Task<> ChangeEmail::SignInWithNewEmailAsync(QString desiredEmail, std::shared_ptr<IResponse> confirmation) {
  ToggleLoading(true);
  Log().LogWarning("User has just changed email to " + desiredEmail + " and must be signed in again");
  const auto signIn = co_await SignInWithToken(std::move(confirmation)).Settled();
  if (signIn.Succeeded()) {
    co_await SetupCompleteAsync();
  } else {
    try {
      std::rethrow_exception(signIn.Failure());
    } catch (const std::exception& error) {
      Log().LogError(QString("Error signing in with custom token: ") + error.what());
    }
    Alert("Error", "Something went wrong. Please try signing in as " + desiredEmail, true)
        .SetPositiveButton(Alert::kDEFAULT_OKAY_BUTTON)
        .Show();
  }
  ToggleLoading(false);
}

Task<> ChangeEmail::SetupCompleteAsync() {
  Auth::IProxyUser* user = co_await Auth::GetUser();
  ToggleLoading(false);
  CredentialHandler::SetLastEmailSignedIn(user->Email());
  if (AccountSettings* account = AccountSettings::Instance()) account->RefreshAccount();
  ULog::LogEvent("change_email", "generic_string_param", 0);
  SceneObject::SetActive(changeEmailContainer, false);
  Alert("Email Setup Complete", "", true)
      .SetStyledMessage(RichText::Format("Your Zorvo Account email address is now <b>{0}</b>!", FieldText(emailField)))
      .SetPositiveButton("Okay!")
      .SetOnDismiss(this, [this] { ToDashboardScreen(); })
      .Show();
  ToStep(0);
}

// The re-authentication step.

void ChangeEmail::GetCredentialAsync() {
  TaskExtensions::FireAndForget(ShowReauthChoices());
}

Task<> ChangeEmail::ShowReauthChoices() {
  Auth::IProxyUser* user = co_await Auth::GetUser();
  QStringList providerIds;
  for (const ProviderInfo& provider : user->ProviderData()) {
    if (provider.providerId != Constants::Providers::kServiceProviderId) providerIds << provider.providerId;
  }
  SceneObject::SetActive(facebookProviderButton, providerIds.contains(Constants::Providers::kFacebookProviderId));
  SceneObject::SetActive(googleProviderButton, providerIds.contains(Constants::Providers::kGoogleProviderId));
  SceneObject::SetActive(passwordProviderButton, providerIds.contains(Constants::Providers::kPasswordProviderId));
  SceneObject::SetActive(appleProviderButton, false);
  SceneObject::SetActive(changeEmailContainer, false);
  ToStep(1);
}

void ChangeEmail::OnReauthButtonPressed(ExternalAuth* provider) {
  PlayButtonSound();
  if (!provider) return Log().LogError("OnReauthButtonPressed: no provider");
  ToggleLoading(true);
  ToggleUIInteractive(false);
  ClearErrors();
  _awaitingReauth = true;
  Log().Log("re-authenticating with " + provider->GetAuthName());
  provider->OnReauthenticateAccount();
}

void ChangeEmail::OnGoogleReauthPressed() {
  const CredentialHandler* handler = CredentialHandler::Instance();
  OnReauthButtonPressed(handler ? handler->GoogleAuth.data() : nullptr);
}

void ChangeEmail::OnFacebookReauthPressed() {
  const CredentialHandler* handler = CredentialHandler::Instance();
  OnReauthButtonPressed(handler ? handler->FacebookAuth.data() : nullptr);
}

void ChangeEmail::ReauthPassword() {
  TaskExtensions::FireAndForget(ReauthPasswordAsync());
}

Task<> ChangeEmail::ReauthPasswordAsync() {
  PlayButtonSound();
  ClearErrors();
  const QString password = FieldText(passwordField);
  if (!IsValidPassword(password)) co_return;
  ToggleLoading(true);
  ToggleUIInteractive(false);
  _awaitingReauth = true;
  Auth::IProxyUser* user = co_await Auth::GetUser();
  OnPasswordReauth.Raise(
      ProviderCredential{
          .providerId = Constants::Providers::kPasswordProviderId, .secret = password, .email = user->Email()},
      "Email");
}

bool ChangeEmail::IsValidPassword(const QString& password) {
  if (password.isEmpty()) {
    DisplayError(Format(kREQUIRED_ERROR, "Password"));
    return false;
  }
  if (password.size() < kPASSWORD_MIN_LENGTH) {
    DisplayError(PasswordInvalidText());
    return false;
  }
  return true;
}

void ChangeEmail::ReauthComplete() {
  // Another screen's re-authentication is no confirmation of this change.
  if (!std::exchange(_awaitingReauth, false)) return;
  _reauth = true;
  StartRoutine(TryAgain());
}

Routine ChangeEmail::TryAgain() {
  co_await Wait::Seconds(kTRY_AGAIN_SECONDS);
  TaskExtensions::FireAndForget(ChangeEmailAddressAsync());
}

void ChangeEmail::OnCancel() {
  _awaitingReauth = false;
  ToggleLoading(false);
  ToggleUIInteractive(true);
}

void ChangeEmail::HandleBackendErrorCode(AuthError::AuthErrorCode code) {
  using enum AuthError::AuthErrorCode;
  ULog::LogEvent("auth_error_firebase", "error_code", static_cast<int>(code));
  OnCancel();
  switch (code) {
    case UserDisabled: return DisplayError(kUSER_DISABLED_ERROR);
    case AccountExistsWithDifferentCredentials: return DisplayError(kEMAIL_IN_USE_ERROR);
    case InvalidEmail: return DisplayError(kEMAIL_INVALID_ERROR);
    case WrongPassword: return DisplayError(kWRONG_PASSWORD_ERROR);
    case UserNotFound: return DisplayError(kUSER_NOT_FOUND_ERROR);
    case UserMismatch: return DisplayError(kUSER_MISMATCH_ERROR);
    case MissingPassword: return DisplayError(Format(kREQUIRED_ERROR, "Password"));
    default: break;
  }
  Log().Log("Unknown error code: " + EnumName(code));
  Alert(Format("Error Code: {0}", static_cast<int>(code)), Alert::kDEFAULT_MESSAGE, true)
      .SetPositiveButton("OK")
      .Show();
}

// Panel operations.

void ChangeEmail::DisplayError(const QString& message) {
  ToggleUIInteractive(true);
  SceneObject::SetActive(emailError, true);
  SceneObject::SetActive(passwordError, true);
  for (QQuickItem* label : {emailError.data(), passwordError.data(), providerError.data()}) SetText(label, message);
  ULog::LogEvent("email_setup_error", "error_code", message);
}

void ChangeEmail::ClearErrors() {
  for (QQuickItem* label : {emailError.data(), passwordError.data(), providerError.data()}) SetText(label, "");
}

void ChangeEmail::ToggleUIInteractive(bool active) {
  for (QQuickItem* field : {emailField.data(), passwordField.data()}) {
    if (field) field->setEnabled(active);
  }
  for (AbstractButton* button :
       {emailSubmitButton.data(), passwordSubmitButton.data(), googleProviderButton.data(),
        facebookProviderButton.data(), appleProviderButton.data(), passwordProviderButton.data()}) {
    SetInteractable(button, active);
  }
}

void ChangeEmail::ToggleLoading(bool active) {
  SceneObject::SetActive(loading, active);
}

void ChangeEmail::ToStep(int step) {
  ClearErrors();
  if (anim) anim->SetInteger(Step, step);
}

void ChangeEmail::ToggleCancellable(bool cancellable) {
  SceneObject::SetActive(backButton, cancellable);
}

void ChangeEmail::BackToAccountSettings() {
  if (accountSettingsView) {
    accountSettingsView->ShowPreset = ViewPreset::Named(UIController::kSLIDE_PRESET_CATEGORY, "FromLeft");
  }
  ClearFields();
  ClearErrors();
  SceneObject::ClearFocusWithin(Item());
  // Back to the entry of the new address, which the choices had taken the place of.
  SceneObject::SetActive(changeEmailContainer, true);
  ToStep(0);
  UIMessages::Send("account");
}

void ChangeEmail::ToDashboardScreen() {
  ClearFields();
  ClearErrors();
  if (UIController* ui = UIController::Instance()) {
    ui->ChangeHideAnimation(UIController::View::Account, UIController::HideAnimation::ToRight);
    ui->ChangeShowAnimation(UIController::View::Dashboard, UIController::ShowAnimation::FromLeft);
    ui->ToDashboard();
  }
  if (anim) anim->SetTrigger(AccountOverviewInstantTrigger);
}

QString ChangeEmail::FieldText(QQuickItem* field) const {
  return field ? field->property("text").toString() : QString();
}

void ChangeEmail::ClearFields() {
  SetText(emailField, "");
  SetText(passwordField, "");
}

#include "moc_ChangeEmail.cpp"
