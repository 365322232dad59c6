/*
 * Fills the account view for the current user and runs what its buttons start: linking and
 * unlinking providers, signing out, changing the e-mail and moving to other views. Enabling the
 * view starts SetupUI, which takes a snapshot of the user, subscribes to identity and points
 * changes, and ends in ShowAccount. Later identity events are compared with that snapshot: the
 * same user is drawn again, another one closes the view. Link and unlink share one set of pending
 * listeners, so a new request replaces the old one. Sign-out sets a flag that keeps the identity
 * handler from leaving the view early.
 */
#include "accounts/settings/AccountSettings.h"

#include "accounts/providers/CredentialHandler.h"
#include "accounts/providers/FacebookAuth.h"
#include "accounts/providers/GoogleAuth.h"
#include "accounts/settings/ChangeEmail.h"
#include "backend/auth/IProxyUser.h"
#include "data/config/Constants.h"
#include "data/models/UserRewardConfig.h"
#include "data/user_data/UserDataManager.h"
#include "engine/core/WeakListProperty.h"
#include "engine/scene/Find.h"
#include "engine/scene/SceneObject.h"
#include "engine/tasks/Wait.h"
#include "framework/helpers/Formatting.h"
#include "framework/logging/ULog.h"
#include "framework/scenes/SceneChecker.h"
#include "framework/tasks/ComponentExtensions.h"
#include "framework/tasks/TaskExtensions.h"
#include "shell/alerts/Alert.h"
#include "shell/consent/WebpageBrowser.h"
#include "shell/dashboard/DashboardManager.h"
#include "shell/navigation/UIController.h"
#include "shell/sound/SoundEffects.h"
#include "ui/widgets/ScopedBlockingOverlay.h"

namespace {

const ULogPrefixer& Log() {
  static const auto log = ULogPrefixer::Get<AccountSettings>();
  return log;
}

void SetText(QQuickItem* label, const QString& text) {
  if (label) label->setProperty("text", text);
}

QString UnlinkMessage(const QString& providerName) {
  return "You won't be able to sign in to Zorvo Apps using " + providerName + ". Are you sure you want to do this?";
}

}  // namespace

QQmlListProperty<QQuickItem> AccountSettings::EmailLabelsList() {
  return WeakListProperty(this, emailLabels);
}

QQmlListProperty<QQuickItem> AccountSettings::PointLabelsList() {
  return WeakListProperty(this, pointLabels);
}

QQmlListProperty<QQuickItem> AccountSettings::EnabledForStandardAccountsList() {
  return WeakListProperty(this, enabledForStandardAccounts);
}

QQmlListProperty<QQuickItem> AccountSettings::EnabledForLimitedAccountsList() {
  return WeakListProperty(this, enabledForLimitedAccounts);
}

QQmlListProperty<QQuickItem> AccountSettings::DisabledForStandardAccountsList() {
  return WeakListProperty(this, disabledForStandardAccounts);
}

QQmlListProperty<QQuickItem> AccountSettings::DisabledForLimitedAccountsList() {
  return WeakListProperty(this, disabledForLimitedAccounts);
}

void AccountSettings::SetEmailText(const QString& text) {
  for (QQuickItem* label : emailLabels) SetText(label, text);
}

void AccountSettings::SetPointsText(const QString& text) {
  for (QQuickItem* label : pointLabels) SetText(label, text);
}

// Without a reward configuration the placeholder is shown rather than a zero, so that missing data
// does not look like an empty balance.
QString AccountSettings::PointsTextFor(const UserRewardConfig* urc) {
  return urc ? Formatting::FormatZorvoPoints(urc->ZorvoPoints()) + " Points" : kUNKNOWN_POINTS;
}

// Life of the view.

void AccountSettings::OnCreate() {
  SingleInstance::OnCreate();
  // A cancelled Google or Facebook attempt must also end the wait for its result; otherwise the
  // listeners would stay until the next request and could react to an event that is not theirs.
  GoogleAuth::OnCancel.Subscribe(this, &AccountSettings::RemoveListeners);
  FacebookAuth::OnCancel.Subscribe(this, &AccountSettings::RemoveListeners);
  // A row with no provider behind it would start nothing.
  SceneObject::SetActive(appleContainer, false);
  if (view) {
    // Scroll positions are reset only on the change to Showing; other visibility changes pass
    // without effect.
    connect(view, &UIView::visibilityChanged, this, [this] {
      if (view->GetVisibility() == UIView::Visibility::Showing) OnViewBecameVisible();
    });
  }
}

void AccountSettings::OnEnable() {
  TaskExtensions::FireAndForget(SetupUIAndRecover());
}

// The sound flag has to be set before ToggleEmailSetup, which uses it up. Clearing the sign-in
// flag lets identity changes be handled again when the view is next enabled, even if a sign-out
// was still running.
void AccountSettings::OnDisable() {
  _inSignInFlow = false;
  _onDisableSoundOff = true;
  ToggleEmailSetup(false, true);
}

void AccountSettings::OnDestroy() {
  RemoveListeners();
  SingleInstance::OnDestroy();
}

// Runs the setup and, when it fails, takes the player back to the dashboard instead of leaving a
// half-filled view. A cancelled setup is only logged and the view stays as it is.
Task<> AccountSettings::SetupUIAndRecover() {
  const auto setup = co_await SetupUI().Settled();
  if (setup.Succeeded()) co_return;
  try {
    std::rethrow_exception(setup.Failure());
  } catch (const CancelledError&) {
    Log().LogWarning("account settings setup task was canceled");
    co_return;
  } catch (...) {
    ULog::Log(std::current_exception(), "AccountSettingsSetupUI", false, true);
  }
  // The wait stands after the try block because C++ allows no co_await inside a catch handler.
  co_await Wait::NextFrame();
  if (SceneChecker::IsDashboardActive()) ToDashboard();
}

// The order matters: the snapshot is taken and the listeners are in place before the first wait,
// so that a change of user during the fetch can be noticed. What was read before a wait is checked
// again after it.
Task<> AccountSettings::SetupUI() {
  if (!SceneObject::IsActiveInHierarchy(Item())) co_return;
  // This is the user that the view stands for until the next setup; OnIdentityChanged compares
  // against it too.
  _snapshotUser = Auth::User().Snapshot();
  SetupDebugSignOutButton();
  ListenWhileEnabled(Auth::IdentityChanged(), &AccountSettings::OnIdentityChanged);
  ListenWhileEnabled(UserDataManager::UserRewardConfigUpdated, &AccountSettings::UpdatePointsText);
  if (UIController* ui = UIController::Instance()) {
    ui->ChangeHideAnimation(UIController::View::Account, UIController::HideAnimation::ToRight);
  }
  if (CredentialHandler* handler = CredentialHandler::Instance()) {
    _gAuth = handler->GoogleAuth;
    _fAuth = handler->FacebookAuth;
  }
  // Only an empty cache makes the view wait; otherwise the cached points are shown at once and
  // UserRewardConfigUpdated brings later values.
  if (!UserDataManager::Instance()->GetUserRewardConfigCachedValue()) {
    Log().Log("the reward configuration is fetched first");
    co_await UserDataManager::Instance()->UpdateUserRewardConfig(false);
  }
  // The app may have begun to close during the fetch, and then nothing more is touched.
  if (!Application::IsPlaying()) co_return;
  // If the snapshot was guest A and the current user is now B, the rest of the setup would mix two
  // accounts, so the view is left with an alert.
  if (SceneObject::IsActiveInHierarchy(Item()) && _snapshotUser && !Auth::User().IsSame(_snapshotUser)) {
    Log().LogError("the user's identity changed unexpectedly while the view was set up");
    Alert::SomethingWentWrong().Show();
    ToDashboard();
    co_return;
  }
  ShowAccount(*co_await Auth::GetUser());
}

// Can run repeatedly, after setup and again whenever the same user's data changes, so each step
// sets a state outright instead of toggling it. An authenticated guest, for example, gets the
// sign-in container, the deletion container and the label "Guest", but no e-mail icon and no
// provider rows.
void AccountSettings::ShowAccount(Auth::IProxyUser& user) {
  const bool isStandard = user.IsStandardAccount();
  const bool isAuthenticated = user.IsAuthenticated();
  SceneObject::SetActive(signInContainer, !isStandard);
  SceneObject::SetActive(logOutContainer, true);
  SceneObject::SetActive(changeEmailIcon, isStandard);
  SceneObject::SetActive(accountContainer, isAuthenticated);
  SceneObject::SetActive(deleteAccountContainer, isAuthenticated);
  SetActive(enabledForStandardAccounts, isStandard);
  SetActive(disabledForStandardAccounts, !isStandard);
  SetActive(enabledForLimitedAccounts, !isStandard);
  SetActive(disabledForLimitedAccounts, isStandard);

  if (isStandard) {
    SetEmailText(user.Email().isEmpty() ? QString("N/A") : user.Email());
  } else {
    SetEmailText("Guest");
  }
  SetPointsText(kUNKNOWN_POINTS);
  UpdatePointsText(UserDataManager::Instance()->GetUserRewardConfigCachedValue());

  SceneObject::SetActive(googleContainer, isStandard);
  SceneObject::SetActive(facebookContainer, isStandard);
  // Unlike the two rows above, this one also needs its provider object to be present.
  SceneObject::SetActive(appleContainer, isStandard && _aAuth);
  // The rest is for standard accounts; a guest's provider rows are hidden, so their buttons need
  // no handlers.
  if (!isStandard) return;
  if (changeEmailIcon) {
    // Earlier handlers are cleared first, since a second run would otherwise leave two of them and
    // one click would toggle the panel twice.
    changeEmailIcon->Clicked.Clear();
    changeEmailIcon->Clicked.Subscribe(this, [this] { ToggleEmailSetup(true, true); });
  }
  if (changeEmailCloseButton) {
    changeEmailCloseButton->Clicked.Clear();
    changeEmailCloseButton->Clicked.Subscribe(this, [this] { ToggleEmailSetup(false, true); });
  }
  CheckLinkedProviders();
}

void AccountSettings::SetActive(const QList<QPointer<QQuickItem>>& objects, bool active) {
  for (QQuickItem* object : objects) SceneObject::SetActive(object, active);
}

// Provider rows.

void AccountSettings::CheckLinkedProviders() {
  // Each flag starts false and is only ever raised, so the order of the entries does not matter. A
  // user with a service entry and a Google entry ends with google true and the other two false,
  // and all three rows are redrawn.
  bool facebook = false;
  bool google = false;
  bool apple = false;
  for (const ProviderInfo& provider : Auth::User().ProviderData()) {
    facebook |= provider.providerId == Constants::Providers::kFacebookProviderId;
    google |= provider.providerId == Constants::Providers::kGoogleProviderId;
    apple |= provider.providerId == Constants::Providers::kAppleProviderId;
  }
  FacebookIsLinked(facebook);
  GoogleIsLinked(google);
  AppleIsLinked(apple);
}

void AccountSettings::FacebookIsLinked(bool link) {
  SetRow(facebookButton, facebookButtonLabel, link, &AccountSettings::ConfirmUnlinkFb, &AccountSettings::LinkFB);
}

void AccountSettings::GoogleIsLinked(bool link) {
  SetRow(googleButton, googleButtonLabel, link, &AccountSettings::ConfirmUnlinkGoogle, &AccountSettings::LinkGoogle);
}

void AccountSettings::AppleIsLinked(bool link) {
  SetRow(appleButton, appleButtonLabel, link, &AccountSettings::ConfirmUnlinkApple, &AccountSettings::LinkApple);
}

// One button serves both directions: a linked row asks to unlink, an unlinked one starts linking.
// The label is updated even when the row has no button.
void AccountSettings::SetRow(AbstractButton* button, QQuickItem* label, bool link,
                             void (AccountSettings::*confirmUnlink)(), void (AccountSettings::*doLink)()) {
  SetText(label, link ? kCONNECTED : kNOT_CONNECTED);
  if (!button) return;
  // This may run inside the button's own click: the new handler counts from the next one.
  button->Clicked.Clear();
  button->setProperty("art", link ? connected : notConnected);
  button->Clicked.Subscribe(this, link ? confirmUnlink : doLink);
}

// Keeps an account from losing its last way to sign in. Service plus Google counts as 1 and is
// refused; service plus Google plus Facebook counts as 2 and is allowed.
bool AccountSettings::CanUnlink() {
  if (!Auth::User().IsStandardAccount()) return false;
  const auto providers = Auth::User().ProviderData();
  // The service's own entry is no way to sign in.
  const auto count = std::ranges::count_if(providers, [](const ProviderInfo& provider) {
    return provider.providerId != Constants::Providers::kServiceProviderId;
  });
  Log().Log(Format("the account has {0} sign-in methods", count));
  return count > 1;
}

// Starts linking and leaves the answer to the listeners. The checks come first, so a refused press
// does not disturb a request that is already waiting.
void AccountSettings::Link(ExternalAuth* provider) {
  if (!Auth::User().IsStandardAccount()) return Alert::YouCannotDoThat().Show();
  if (!provider) return Log().LogError("no provider for this row");
  PlayButtonSound();
  // One operation waits at a time, so that no earlier press is answered twice.
  RemoveListeners();
  // The listeners must be in place before the provider is called, as it may answer at once. All
  // three hang on the same pending operation, so the first answer removes the other two as well.
  CredentialHandler::OnLinkComplete.Subscribe(_pendingOperation, this, &AccountSettings::OnLinkComplete);
  CredentialHandler::OnAuthError0.Subscribe(_pendingOperation, this, &AccountSettings::OnAuthError);
  CredentialHandler::OnAuthError1.Subscribe(_pendingOperation, this, &AccountSettings::OnAuthErrorCode);
  provider->OnLinkAccountButtonPressed();
}

void AccountSettings::ConfirmUnlinkFb() {
  ConfirmUnlink("Facebook", &AccountSettings::UnlinkFB);
}

void AccountSettings::ConfirmUnlinkGoogle() {
  ConfirmUnlink("Google", &AccountSettings::UnlinkGoogle);
}

void AccountSettings::ConfirmUnlinkApple() {
  ConfirmUnlink("Apple", &AccountSettings::UnlinkApple);
}

// Nothing is unlinked until the player confirms. The member pointer is captured by value, so it is
// still valid when the alert's button runs long after this method has returned.
void AccountSettings::ConfirmUnlink(const QString& providerName, void (AccountSettings::*unlink)()) {
  PlayButtonSound();
  Alert("Unlink " + providerName + "?", UnlinkMessage(providerName), true)
      .SetPositiveButton("Unlink", this, [this, unlink] { (this->*unlink)(); })
      .SetNegativeButton("Cancel")
      .Show();
}

void AccountSettings::UnlinkFB() {
  Unlink(_fAuth);
}

void AccountSettings::UnlinkGoogle() {
  PlayButtonSound();
  Unlink(_gAuth);
}

void AccountSettings::UnlinkApple() {
  PlayButtonSound();
  Unlink(_aAuth);
}

// The provider count is read here, after the confirmation, and not when the row was drawn, because
// the account may have changed while the alert was open.
void AccountSettings::Unlink(ExternalAuth* provider) {
  if (!CanUnlink()) {
    Log().Log("Not enough providers");
    Alert("Can't Unlink", "There must be at least one sign in method set up for the account.", true)
        .SetPositiveButton(Alert::kDEFAULT_OKAY_BUTTON)
        .Show();
    return;
  }
  if (!provider) return Log().LogError("no provider for this row");
  // Same order as in Link: drop the old request, subscribe, then call the provider.
  RemoveListeners();
  CredentialHandler::OnUnlinkComplete.Subscribe(_pendingOperation, this, &AccountSettings::OnUnlinkComplete);
  CredentialHandler::OnAuthError0.Subscribe(_pendingOperation, this, &AccountSettings::OnAuthError);
  CredentialHandler::OnAuthError1.Subscribe(_pendingOperation, this, &AccountSettings::OnAuthErrorCode);
  provider->OnUnlinkProviderButtonPressed();
}

// The listeners go first, so that a late error event cannot follow the success. The rows are
// redrawn when the alert is dismissed, and until then the button keeps its old handler.
void AccountSettings::OnLinkComplete(QString providerName) {
  RemoveListeners();
  Alert("Account Connected", "You can now sign in to all Zorvo Apps using " + providerName + "!", true)
      .SetPositiveButton(Alert::kDEFAULT_OKAY_BUTTON)
      .SetOnDismiss(this, [this] { CheckLinkedProviders(); })
      .Show();
}

void AccountSettings::OnUnlinkComplete(QString providerName) {
  RemoveListeners();
  Alert("Account Unlinked", "You have successfully unlinked your account from " + providerName + ".", true)
      .SetPositiveButton(Alert::kDEFAULT_OKAY_BUTTON)
      .SetOnDismiss(this, [this] { CheckLinkedProviders(); })
      .Show();
}

void AccountSettings::OnAuthError() {
  // The credential handler has shown its alert; the rows show what the account has now.
  RemoveListeners();
  CheckLinkedProviders();
}

// Unlike OnAuthError, this variant has to show the alert itself, and the rows are redrawn through
// the alert's action.
void AccountSettings::OnAuthErrorCode(AuthError::AuthErrorCode code) {
  RemoveListeners();
  Log().LogError(Format("a link or unlink failed with the code {0}", static_cast<int>(code)));
  Alert::SomethingWentWrong(Alert::Action(this, [this] { CheckLinkedProviders(); })).Show();
}

// Renewing ends the subscriptions tied to the pending operation and leaves it ready for the next
// request. It is also called when nothing is waiting, for instance by OnDestroy.
void AccountSettings::RemoveListeners() {
  _pendingOperation.Renew();
}

// Points and identity.

void AccountSettings::UpdatePointsText(std::shared_ptr<UserRewardConfig> urc) {
  SetPointsText(PointsTextFor(urc.get()));
}

void AccountSettings::SetupDebugSignOutButton() {
  if (signOutDebugButton) signOutDebugButton->SetInteractable(Auth::User().IsAuthenticated());
}

// The debug button follows every change, even during a sign-out. After that, a running sign-out is
// left to finish by itself, the same user is redrawn, and a different user closes the view.
void AccountSettings::OnIdentityChanged(Auth::IProxyUser& user) {
  SetupDebugSignOutButton();
  if (_inSignInFlow) return;
  if (user.IsSame(_snapshotUser)) {
    // The same account with a new address or other providers.
    ShowAccount(user);
    return;
  }
  Log().Log("User identity changed; exiting account view.");
  // A code entry over the view kept it alive when hidden, with the last player's page, a deletion's last step among
  // them: it leaves the scene this time, at once when hidden already, and is set up afresh for the next player.
  UIController::DisableSceneObjectWhenHidden(view, true);
  if (view && view->GetVisibility() == UIView::Visibility::NotVisible) SceneObject::SetActive(view->Item(), false);
  ToDashboard();
}

// Sign-out.

void AccountSettings::OnSignOutButtonPressed() {
  TaskExtensions::FireAndForget(SignOutAsync());
}

Task<> AccountSettings::SignOutAsync() {
  // Signing out changes the identity. With the flag set, OnIdentityChanged does not leave at that
  // moment, and SignOutSteps leaves once the dashboard is ready.
  _inSignInFlow = true;
  const ScopedBlockingOverlay overlay;
  const auto signOut = co_await SignOutSteps().Settled();
  if (!signOut.Succeeded()) {
    Alert::SomethingWentWrong(Alert::Action(this, [this] { ToDashboard(); })).Show();
    ULog::Log(signOut.Failure(), "OnSignOutButtonPressed", false, true);
    // After a failed sign-out the points are fetched anew, as it is not known how far the steps
    // got.
    UserDataManager::Instance()->UpdateUserRewardConfigFireAndForget(true);
  }
  // Reached after success and failure alike, because Settled does not throw; a flag left set would
  // make the view ignore later identity changes.
  _inSignInFlow = false;
}

Task<> AccountSettings::SignOutSteps() {
  co_await Auth::User().SignOutAsync();
  // The token ends the wait when this view is destroyed or the app exits, and the timeout limits
  // it otherwise. It is a local of the coroutine, so it lives until the steps are over.
  const ScopedToken destroyed = ComponentExtensions::DestroyedOrExitedCancellationToken(this);
  // The wait starts first, so that it catches the setup that the refresh starts.
  const Task<> configured = DashboardManager::WaitForUIConfiguredAsync(destroyed.Token(), kSIGN_OUT_TIMEOUT_SECONDS);
  if (DashboardManager* dashboard = DashboardManager::Instance()) dashboard->RefreshUI(true);
  co_await configured;
  ToDashboard();
}

// The e-mail panel.

void AccountSettings::ToggleEmailSetup(bool active, bool cancellable) {
  Log().Log(Format("ToggleEmailSetup({0}, {1})", active, cancellable));
  // A view that is going closes the panel without a sound.
  if (!std::exchange(_onDisableSoundOff, false)) PlayButtonSound();
  if (active) {
    SetText(changeEmailInputField, "");
    SetText(changeEmailErrorText, "");
  }
  if (changeEmailScript) SceneObject::SetActive(changeEmailScript->backButton, cancellable);
  SceneObject::SetActive(changeEmailCloseButton, cancellable);
  SceneObject::SetActive(changeEmailContainer, active);
}

// Navigation.

void AccountSettings::OnAuthButtonPressed() {
  Log().Log("OnAuthButtonPressed()");
  PlayButtonSound();
  UIController* ui = UIController::Instance();
  if (!ui) return Log().LogError("UIController not in scene");
  // Animations are set before the switch that uses them. The account view gets none while the
  // sign-in view slides in; ToDashboard and SetupUI set its own back to ToRight.
  ui->ChangeShowAnimation(UIController::View::Auth, UIController::ShowAnimation::FromRight);
  ui->ChangeHideAnimation(UIController::View::Account, UIController::HideAnimation::None);
  ui->ToAuth();
}

void AccountSettings::ToDashboard() {
  Log().Log("ToDashboard()");
  SoundEffects::PlayIfPresent(&SoundEffects::uiButton1);
  UIController* ui = UIController::Instance();
  if (!ui) return Log().LogError("UIController not in scene");
  // This also undoes the None that OnAuthButtonPressed may have left on the account view.
  ui->ChangeHideAnimation(UIController::View::Account, UIController::HideAnimation::ToRight);
  ui->ChangeShowAnimation(UIController::View::Dashboard, UIController::ShowAnimation::FromLeft);
  ui->ToDashboard();
}

void AccountSettings::OnHelpCenterClicked() {
  if (WebpageBrowser* browser = WebpageBrowser::Instance()) return browser->OnSupportButtonClicked();
  Log().LogError("no browser in scene");
}

void AccountSettings::OnTermsClicked() {
  if (WebpageBrowser* browser = WebpageBrowser::Instance()) return browser->OnDashboardTermsButtonClicked();
  Log().LogError("no browser in scene");
}

void AccountSettings::OnAccountDetailsClicked() {
  PlayButtonSound();
  if (accountViewAnimator) accountViewAnimator->SetTrigger(AccountDetailsTrigger);
}

void AccountSettings::OnBackClicked() {
  PlayButtonSound();
  if (accountViewAnimator) accountViewAnimator->SetTrigger(CancelTrigger);
}

// Only moves the animator to the first deletion panel; nothing is deleted by this press.
void AccountSettings::OnPermanentlyDeleteAccountClicked() {
  PlayButtonSound();
  if (accountViewAnimator) accountViewAnimator->SetTrigger(BeginDeleteFlowTrigger);
}

// Puts each scrollable item back to its top, including those on panels that are inactive now and
// would otherwise appear scrolled later.
void AccountSettings::OnViewBecameVisible() {
  if (!accountViewAnimator || !accountViewAnimator->Item()) return;
  for (QQuickItem* item : Find::Subtree(accountViewAnimator->Item(), Find::Inactive::Include)) {
    // The class test also matches subclasses such as list views. Their content need not begin at
    // 0: with an originY of -120 the top is at -120, and a fixed 0 would start 120 units too far
    // down.
    if (item->inherits("QQuickFlickable")) item->setProperty("contentY", item->property("originY"));
  }
}

void AccountSettings::PlayButtonSound() {
  SoundEffects::PlayIfPresent(&SoundEffects::uiButton1);
}

#include "moc_AccountSettings.cpp"
