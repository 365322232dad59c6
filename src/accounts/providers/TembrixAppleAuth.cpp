/*
 * Handles Apple sign-in by way of a web page. `LoginWeb` prepares the page address for an action,
 * and the answer comes in separately through `NativelyInvokedCallback` as a result with a query
 * string. For a link, the server has already done the work, so the user is reloaded and the
 * credential handler is told. For sign-in and re-authentication, the answer carries a custom token
 * that the handler signs in with. Attempts that fail here end in `RaiseCancelled`, so that whoever
 * waits is released.
 */
#include "accounts/providers/TembrixAppleAuth.h"

#include <QUrlQuery>

#include "backend/remote_config/RemoteConfig.h"
#include "backend/startup/BackendUtil.h"
#include "data/config/Constants.h"
#include "framework/logging/ExceptionExtensions.h"
#include "framework/logging/ULog.h"
#include "shell/alerts/Alert.h"
#include "ui/cache/UriExtensions.h"

namespace {

using Action = AppleAuth::AuthAction;

void ShowAlert(const QString& title, const QString& message, const QString& button) {
  Alert(title, message, true).SetPositiveButton(button).Show();
}

/// So that the user's list of providers shows Apple.
Task<> ReloadUser() {
  // Nothing is caught here: a failure stays in the returned task, which `UpdateUserProviders`
  // settles and logs.
  Auth::IProxyUser* user = co_await Auth::GetUser();
  co_await user->ReloadAsync();
}

/// The address as it may be written down: without the custom token.
QString WithoutToken(QUrl page) {
  QUrlQuery query(page);
  // Other parameters stay: `?linking=true&token=abc` becomes `?linking=true`.
  query.removeAllQueryItems("token");
  page.setQuery(query);
  return page.toString();
}

}  // namespace

QString TembrixAppleAuth::SignInWithZorvoWebResult::ToString() const {
  return Format(
      "CallbackInfo:\nsuccess={0}\ncancelled={1}\nresponse={2}\nError Domain: {3}\nError Desc: {4}\nError "
      "Code: {5}",
      Successful, Cancelled, Response, ErrorDomain, ErrorDescription, ErrorCode);
}

void TembrixAppleAuth::OnCreated() {
  // A missing loading screen is only logged, since `ToggleLoading` skips it and sign-in works
  // without one.
  if (!_loadingScreen) Console::Error("loading screen not set in TembrixAppleAuth", Item());
}

void TembrixAppleAuth::OnEnable() {
  // Without the base call, whatever `AppleAuth` sets up on enabling would be lost.
  AppleAuth::OnEnable();
  ListenWhileEnabled(CallbackReceived, &TembrixAppleAuth::OnCallbackReceived);
}

void TembrixAppleAuth::OnAuthButtonPressed(QString /*loginHint*/) {
  LoginWeb(Action::Auth);
}

void TembrixAppleAuth::OnLinkAccountButtonPressed() {
  LoginWeb(Action::Link);
}

void TembrixAppleAuth::OnReauthenticateAccount() {
  LoginWeb(Action::Reauth);
}

void TembrixAppleAuth::LoginAndLink(QString /*password*/) {
  // Nothing is signed in or linked here and the password is ignored. Linking needs a custom token
  // of the signed-in user, so the player is asked to log in first and link afterwards.
  ShowAlert("Login to Zorvo Account", "Login with your Zorvo account, then link your Apple.", "Okay");
}

Task<> TembrixAppleAuth::LoginWeb(AuthAction authAction) {
  QUrl page = Constants::URLs::ZORVO_WEB_AUTH_URI();
  switch (authAction) {
    case Action::Link: {
      // Shown before the first wait. Both ways on from here, the failed token and the end of the
      // function, must switch it off again.
      ToggleLoading(true);
      // The token tells the web page which account Apple is to be linked to. `Settled` keeps a
      // failed fetch from throwing, so that it can be shown to the player here.
      const Task<QString> token = co_await CredentialHandler::FetchCustomToken().Settled();
      if (!token.Succeeded()) {
        const auto* authError = ExceptionExtensions::TryGetException<AuthError>(token.Failure());
        Log().LogError("unable to fetch a custom token to link Apple: " + MessageOf(token.Failure()) +
                       (authError ? Format(" (error code {0})", authError->ErrorCode()) : QString()));
        ShowAlert(authError ? Format("Error Code {0}", authError->ErrorCode()) : QString("Error"),
                  "Unable to link your Apple. Please try again later!", "Okay");
        ToggleLoading(false);
        co_return RaiseCancelled();
      }
      page = UriExtensions::AddParameter(page, "linking", "true");
      // From here on the address contains a sign-in token, so it must pass through `WithoutToken`
      // before it is logged.
      page = UriExtensions::AddParameter(page, "token", token.Result());
      break;
    }
    case Action::Reauth:
    // Both actions get the same address. What sets them apart is the action number that returns
    // with the answer, which `HandleWebResponse` passes on to the handler.
    case Action::Auth: page = UriExtensions::AddParameter(page, "linking", "false"); break;
    case Action::Unlink:
      // Raised before the throw: the callers in this class drop the returned task, so the
      // exception alone would not reach a screen that waits.
      RaiseCancelled();
      Log().LogError(
          Format("attempted to use Zorvo Web Apple Auth for action {0} which is not permitted.", authAction));
      throw InvalidOperationError(Format("LoginWeb with auth action '{0}' is not permitted", authAction));
  }
  Log().Log("attempting sign in using auth url '" + RemoteConfig::Instance()->TembrixAppleAuthUrl() + "'");
  Log().LogError(Format("the web sign-in is not implemented for this platform; action {0} would open '{1}'", authAction,
                        WithoutToken(page)));
  ToggleLoading(false);
  RaiseCancelled();
}

void TembrixAppleAuth::NativelyInvokedCallback(SignInWithZorvoWebResult result, int authAction) {
  // The action travels as a plain number and is cast back in `OnCallbackReceived`, so the sender's
  // numbers must match the order of `AuthAction`.
  CallbackReceived.Raise(std::move(result), authAction);
}

void TembrixAppleAuth::OnCallbackReceived(SignInWithZorvoWebResult result, int authAction) {
  ToggleLoading(false);
  // The cast checks nothing. A number outside the enumeration matches no case in
  // `HandleWebResponse`, which then returns false.
  const auto webAction = static_cast<AuthAction>(authAction);
  // Tested before success, because a cancelled attempt may be unsuccessful as well; the player who
  // cancelled should see no error alert.
  if (result.Cancelled) {
    ULog::LogTagged("user cancelled login attempt", "OnCallbackReceived");
    return RaiseCancelled();
  }
  if (!result.Successful) {
    HandleCallbackError(result, webAction);
    return RaiseCancelled();
  }
  // Declared outside the `try` so that it survives an exception. If a cancel listener throws after
  // the link error was shown, the flag is already true and no second alert follows.
  bool alerted = false;
  try {
    // True means that the answer has been dealt with, even if the link itself failed. False and
    // exceptions share the ending below: an alert, unless one was shown, and a cancel.
    if (HandleWebResponse(ParseQuery(result.Response), webAction, alerted)) return;
    Log().LogError(Format("the web sign-in answer for action {0} was not handled", webAction));
  } catch (...) {
    Log().LogError(
        Format("the web sign-in answer for action {0} failed: {1}", webAction, MessageOf(std::current_exception())));
  }
  if (!alerted) ShowAlert("Login Failed", "Something went wrong! Please try again later.", "OK");
  RaiseCancelled();
}

TembrixAppleAuth::Parameters TembrixAppleAuth::ParseQuery(const QString& query) {
  QString spaced = query;
  // `QUrlQuery` does not read a plus sign as a space, so it is replaced before decoding. Doing it
  // afterwards would also change escaped plus signs: `message=Try+again%2B` has to give "Try
  // again+".
  const QUrlQuery parsed(spaced.replace('+', "%20"));
  Parameters parameters;
  for (const auto& [name, value] : parsed.queryItems(QUrl::FullyDecoded)) parameters.insert(name, value);
  return parameters;
}

bool TembrixAppleAuth::HandleWebResponse(const Parameters& parameters, AuthAction authAction, bool& alerted) {
  alerted = false;
  if (parameters.isEmpty()) {
    ULog::LogErrorTagged("no keys in parameters", "HandleWebResponse");
    return false;
  }
  switch (authAction) {
    case Action::Link: {
      bool success = false;
      QString errorCode;
      QString message;
      // The parser returns true for an error, so the success path is the `else` branch.
      if (ParseWebLinkError(parameters, success, errorCode, message)) {
        ULog::LogErrorTagged(Format("failed for {0} action: error code {1}: {2}", authAction, errorCode, message),
                             "HandleWebResponse");
        ShowUserFriendlyAlert(errorCode);
        alerted = true;
        // The answer is handled, yet the attempt has failed: whoever waits for it hears so.
        RaiseCancelled();
      } else {
        // Not awaited: the answer counts as handled at once, while the reload and the report of
        // the link follow later.
        UpdateUserProviders();
      }
      return true;
    }
    case Action::Reauth:
    case Action::Auth: {
      const QString token = parameters.value("token");
      // Returning false leaves the alert and the cancel to `OnCallbackReceived`.
      if (token.isEmpty()) {
        ULog::LogErrorTagged("received empty token in response", "HandleWebResponse");
        return false;
      }
      CredentialHandler* handler = CredentialHandler::Instance();
      // Caught in `OnCallbackReceived`, where it ends as an alert and a cancel.
      if (!handler) throw InvalidOperationError("there is no credential handler to sign in with the token");
      // From here the handler reports how the attempt ends, so no cancel is raised here. The flag
      // makes it treat the token as a re-authentication instead of a new sign-in.
      handler->LoginWithCustomToken(token, authAction == Action::Reauth, GetAuthName());
      return true;
    }
    case Action::Unlink: break;
  }
  ULog::LogErrorTagged(Format("no handling for action {0}", authAction), "HandleWebResponse");
  return false;
}

bool TembrixAppleAuth::ParseWebLinkError(const Parameters& parameters, bool& success, QString& errorCode,
                                         QString& message) {
  success = false;
  errorCode.clear();
  message.clear();
  // Case does not matter, but the value must be one of the two words. `success=TRUE` is a success,
  // while a missing value or `success=1` gives code "-1" and counts as an error.
  const QString reported = parameters.value("success").toLower();
  if (reported != "true" && reported != "false") {
    errorCode = "-1";
    message = "The server's response was not recognized.";
    return true;
  }
  if (reported == "true") {
    success = true;
    return false;
  }
  // For `success=false&code=17` the code is "17" and the message is the default text. The message
  // is only logged; the alert is chosen by the code.
  errorCode = parameters.value("code", "-1");
  message = parameters.value("message", "No additional info available.");
  return true;
}

void TembrixAppleAuth::HandleCallbackError(const SignInWithZorvoWebResult& errorInfo, AuthAction authAction) {
  ULog::LogErrorTagged(Format("action: {0}; error: {1} code {2} description {3}", authAction, errorInfo.ErrorDomain,
                              errorInfo.ErrorCode, errorInfo.ErrorDescription),
                       "HandleCallbackError");
  // The player sees only the code; the domain and description go to the log.
  ShowAlert(Format("Error Code: {0}", errorInfo.ErrorCode), "Something went wrong! Please try again later.", "OK");
}

void TembrixAppleAuth::ShowUserFriendlyAlert(const QString& error) {
  using Code = AuthError::AuthErrorCode;
  const QString name = GetAuthName();
  Code code = Code::Failure;
  // `code` is used only if the web code could be translated; otherwise the general alert is shown
  // without a number.
  if (!BackendUtil::WebErrorCodeToBackendErrorCode(error, code)) {
    return ShowAlert("Error", "An unknown error has occurred. Please try again later.", "Okay");
  }
  switch (code) {
    case Code::AccountExistsWithDifferentCredentials:
      return ShowAlert("Login to Zorvo Account", "Login with your Zorvo account to link your " + name + ".", "Okay");
    case Code::CredentialAlreadyInUse:
      return ShowAlert("Account Already Linked!",
                       "This " + name + " account is already linked to a different Zorvo account.", "Okay");
    case Code::ProviderAlreadyLinked:
      return ShowAlert("Account Already Linked!",
                       "This Zorvo account is already linked to a different " + name + " account.", "Okay");
    case Code::NetworkRequestFailed:
      return ShowAlert("Network Error", "The network request failed. Please try again.", "Okay");
    default:
      // Codes without a text of their own show their number, so that a player can report it.
      return ShowAlert(Format("Error Code {0}", static_cast<int>(code)),
                       "An unknown error has occurred. Please try again later.", "Okay");
  }
}

Task<> TembrixAppleAuth::UpdateUserProviders() {
  ToggleLoading(true);
  const Task<> reload = co_await ReloadUser().Settled();
  // A failed reload is only logged. The link exists on the server by now, so its completion is
  // still reported below, though the local list of providers may be out of date until a later
  // reload.
  if (reload.Failed()) {
    ULog::LogErrorTagged("error while reloading user providers: " + MessageOf(reload.Failure()), "UpdateUserProviders");
  }
  // Reached after a failed reload too, because `Settled` does not throw; the loading screen cannot
  // stay up for that reason.
  ToggleLoading(false);
  CredentialHandler::LinkedAppleUsingWebFireAndForget();
}

void TembrixAppleAuth::ToggleLoading(bool on) {
  if (_loadingScreen) SceneObject::SetActive(_loadingScreen, on);
}

#include "moc_TembrixAppleAuth.cpp"
