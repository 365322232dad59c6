/*
 * Runs the referral panel, a sheet with a web view that shows either the referral page or the
 * points ledger. The referral path goes through an event: CreateReferralToken asks the server for
 * a link and raises OnReferralTokenCreated, whose handler opens the page with that link. The
 * ledger needs no server call and opens directly. Messages from the page go to the referral event
 * chain together with this panel. Apart from the sheet, a token saved in the preferences is
 * redeemed when the identity changes to a standard account.
 */
#include "messaging/referral/ReferralHandler.h"

#include "backend/auth/IProxyUser.h"
#include "backend/crash_keys/CrashReportKeys.h"
#include "backend/functions/CloudFunctions.h"
#include "backend/remote_config/RemoteConfig.h"
#include "data/config/AppSettings.h"
#include "engine/core/Errors.h"
#include "engine/core/Registration.h"
#include "engine/scene/SceneObject.h"
#include "engine/storage/Preferences.h"
#include "engine/tasks/Wait.h"
#include "framework/logging/ULog.h"
#include "framework/logging/ULogPrefixer.h"
#include "framework/tasks/TaskExtensions.h"
#include "framework/waits/WaitWhileAnimating.h"
#include "messaging/chains/ReferralEventProcessorConfig.h"
#include "messaging/links/DeepLinkInfo.h"
#include "messaging/referral/CodeRedemption.h"
#include "shell/sound/SoundEffects.h"
#include "ui/widgets/ScopedBlockingOverlay.h"

namespace {

const ULogPrefixer& Log() {
  static const ULogPrefixer log = ULogPrefixer::Get<ReferralHandler>();
  return log;
}

// Gives the sheet 50 ms to start moving before the ledger begins to load.
constexpr double kLedgerDelaySeconds = 0.05;

void SetText(QQuickItem* item, const QString& text) {
  if (item) item->setProperty("text", text);
}

void SetInteractable(AbstractButton* button, bool interactable) {
  if (button) button->SetInteractable(interactable);
}

}  // namespace

QString ReferralHandler::LedgerUrl() {
  return AppSettings::WebPageUrl("pointsLedger").toString();
}

QString ReferralHandler::ReferralInfoUrl() {
  return AppSettings::WebPageUrl("referralInfo").toString();
}

// Redeems a saved token and waits until the player has closed the result alert. The overlay lives
// in this frame, so it stays for that whole time.
Task<> ReferralHandler::AutoReferUser(QString token) {
  if (token.isEmpty()) {
    ULog::Log("ReferralManager: No referral token found.");
    co_return;
  }
  const ScopedBlockingOverlay overlay(true);
  std::shared_ptr<PromoRedemptionManager::IPromoResponse> response;
  try {
    response = co_await CodeRedemption::Redeem(token);
  } catch (const CancelledError&) {
    throw;
  } catch (const std::exception& error) {
    ULog::LogError(QString("ReferralManager => Error: ") + error.what());
    // Returning here skips the deletion below: without an answer the token stays saved, and a
    // later identity change can try it again.
    co_return;
  }
  // Any answer uses the token up, a refusal included; otherwise a code such as one already
  // redeemed would bring its error alert back at each identity change.
  Preferences::DeleteKey(kREFERRAL_TOKEN_PREF);
  Preferences::Save();
  if (response->Success()) {
    const QString link = response->Result().Action;
    // The code stays out of the log: whoever reads it could redeem it.
    ULog::LogLong("ReferralManager: Code submission succeeded, redirecting to: " + DeepLinkInfo::ForLog(link));
    co_await CodeRedemption::ShowAndWait(
        Alert("Success", "Your code was redeemed successfully.").SetPositiveButton("Okay", Owner::App(), [link] {
          CodeRedemption::OpenActionLink(link, "ReferralManager: Code submitted successfully. Opening action link");
        }));
    co_return;
  }
  co_await CodeRedemption::ShowAndWait(
      Alert("Error", PromoRedemptionManager::ReferralMessage(response->ResponseCode())).SetPositiveButton("Okay"));
  ULog::LogLong("ReferralManager: Promo code submission failed: " + EnumName(response->ResponseCode()));
}

void ReferralHandler::OnCreate() {
  // Subscribed at creation, and OnDisable leaves it in place, so a saved token is also picked up
  // while the panel is disabled.
  Auth::IdentityChanged().Subscribe(this, &ReferralHandler::OnUserIdentityChanged);
}

void ReferralHandler::OnEnable() {
  OnReferralTokenCreated.Subscribe(this, &ReferralHandler::HandleReferralTokenCreated);
  TaskExtensions::FireAndForget(EnableAsync());
}

Task<> ReferralHandler::EnableAsync() {
  RemoteConfig* config = co_await RemoteConfig::WaitForReadyAsync();
  // Guests never see the referral button, and a missing configuration counts as referrals switched
  // off.
  SetReferralsEnabled(!Auth::User().IsLimitedAccount() && config && config->ReferralsEnabled());
  // The flag keeps a repeated enable from subscribing twice, which would handle each page message
  // twice.
  if (webView && !_isSubscribedToPage) {
    webView->JsMessage.Subscribe(this, &ReferralHandler::HandleIncomingJsMessage);
    _isSubscribedToPage = true;
  }
}

void ReferralHandler::OnDisable() {
  OnReferralTokenCreated.Unsubscribe(this, &ReferralHandler::HandleReferralTokenCreated);
  // Enabling subscribes to the page only after its wait, so there may be nothing to undo yet; the
  // flag tells.
  if (webView && _isSubscribedToPage) webView->JsMessage.Unsubscribe(this, &ReferralHandler::HandleIncomingJsMessage);
  _isSubscribedToPage = false;
  // A panel left up would come back with its view, its sheet reset below the screen, and take every tap.
  if (referralWebViewOverlay && SceneObject::IsActiveSelf(referralWebViewOverlay->Item())) CloseAtOnce();
}

// Closes without the slide, since a disabled panel cannot wait for an animation. The caller must
// have checked that referralWebViewOverlay exists, because it is used here without a test.
void ReferralHandler::CloseAtOnce() {
  if (webView) webView->StopLoading();
  SetWebViewVisible(false);
  referralWebViewOverlay->SetBool(VisibleHash, false);
  SceneObject::SetActive(referralWebViewOverlay->Item(), false);
  CrashReportKeys::Unset(CrashReportKeys::Key::ZorvoWebViewState);
}

void ReferralHandler::SetReferralsEnabled(bool isEnabled) {
  if (referralDetailsButton) SceneObject::SetActive(referralDetailsButton, isEnabled);
  SceneObject::SetActive(expandingLine, isEnabled);
}

// Switches the button that belongs to `state`. The header changes only when opening: CloseAsync
// passes false, so the title stays as it is while the sheet slides away.
void ReferralHandler::SetUIInteractable(bool interactable, UIState state, bool isOpening) {
  if (state == UIState::ReferralDetails) {
    if (isOpening) SetText(webviewHeaderText, kREFERRAL_TITLE);
    SetInteractable(referralDetailsButton, interactable);
  } else {
    if (isOpening) SetText(webviewHeaderText, kLEDGER_TITLE);
    SetInteractable(referralLedgerButton, interactable);
  }
}

void ReferralHandler::OnReferralDetailsButtonClicked() {
  // Disabled at the click itself, so a second tap cannot request another link while the first
  // request runs.
  SetUIInteractable(false, UIState::ReferralDetails, true);
  TaskExtensions::FireAndForget(CreateReferralToken());
}

Task<> ReferralHandler::CreateReferralToken() {
  if (Auth::User().IsLimitedAccount()) {
    // Referral links are a feature of standard accounts, which a guest's panel does not implement.
    ULog::LogError("ReferralManager => CreateReferralToken: " +
                   NotImplementedError("guests have no referral link").Message());
    co_return;
  }
  try {
    SetWebViewVisible(false);
    // The sheet comes up before the server is asked, so the player sees a reaction during the
    // call; the web view stays hidden until its page has loaded.
    SlideIn();
    const CallableResult answer = co_await CloudFunctions::CallHttpsFunctionAsync(kCREATE_REFERRAL_FUNC);
    const QString token = answer.Data.value("token", QString());
    const QString url = answer.Data.value("url", QString());
    // The page is not opened here: HandleReferralTokenCreated, subscribed while the panel is
    // enabled, receives the link and goes on.
    OnReferralTokenCreated.Raise(token, url);
  } catch (const CancelledError&) {
    throw;
  } catch (const std::exception& error) {
    ULog::LogError(QString("ReferralManager => CreateReferralToken: ") + error.what());
  }
}

// Only the link matters to the panel; the token is for other subscribers of the event.
void ReferralHandler::HandleReferralTokenCreated(const QString&, const QString& url) {
  SetUIInteractable(true, UIState::ReferralDetails, true);
  TaskExtensions::FireAndForget(OpenReferralInfo(url));
}

Task<> ReferralHandler::OpenReferralInfo(QString url) {
  SoundEffects::PlayIfPresent(&SoundEffects::uiButton1);
  SetUIInteractable(false, UIState::ReferralDetails, true);
  // The frame may end with the panel's destruction, when this must touch nothing of it.
  const Registration reenable([self = QPointer(this)] {
    if (self) self->SetUIInteractable(true, UIState::ReferralDetails, true);
  });
  SetWebViewVisible(false);
  CrashReportKeys::Set(CrashReportKeys::Key::ZorvoWebViewState, "view_referral_info");
  // The link travels to the page as the query parameter "referralUrl".
  co_await OpenWebView(ReferralInfoUrl(), WebViewAdapter::QueryParameters{{"referralUrl", url}});
}

void ReferralHandler::OpenLedger() {
  SetUIInteractable(false, UIState::Ledger, true);
  TaskExtensions::FireAndForget(OpenReferralLedger());
}

// Shows the sheet first, loads the ledger into it, and lets the button work again only when the
// frame ends.
Task<> ReferralHandler::OpenReferralLedger() {
  SoundEffects::PlayIfPresent(&SoundEffects::uiButton1);
  SetUIInteractable(false, UIState::Ledger, true);
  const Registration reenable([self = QPointer(this)] {
    if (self) self->SetUIInteractable(true, UIState::Ledger, true);
  });
  SetWebViewVisible(false);
  SlideIn();
  co_await Wait::Seconds(kLedgerDelaySeconds);
  CrashReportKeys::Set(CrashReportKeys::Key::ZorvoWebViewState, "view_ledger");
  co_await OpenWebView(LedgerUrl(), std::nullopt);
  // Waiting here keeps `reenable` alive until the sheet has come to rest, so the button stays off
  // during the slide. The overlay is tested again because it may have gone during the load.
  if (referralWebViewOverlay) co_await AnimatorExtensions::WaitForAnimationAsync(referralWebViewOverlay);
}

// Loads a page into the hidden web view and shows it when done. Failures end here in a log line
// and an alert, so callers need no handling of their own.
Task<> ReferralHandler::OpenWebView(QString url, std::optional<WebViewAdapter::QueryParameters> parameters) {
  if (!webView) co_return;
  try {
    webView->SetBackgroundColor(QColor(0, 0, 0, 0));
    SetWebViewVisible(false);
    // The blank page replaces the previous content first, so that a ledger opened after the
    // referral page does not show the old page.
    co_await webView->LoadUrlAsync("about:blank");
    co_await webView->LoadUrlAsync(url, parameters);
    // The panel may have been closed or hidden during the load; then the web view stays hidden.
    if (SceneObject::IsActiveInHierarchy(webView->Item())) SetWebViewVisible(true);
  } catch (const CancelledError&) {
    // Cancellation is swallowed here, not passed on, so the caller continues after its await.
    Log().Log("OpenWebView was cancelled");
  } catch (...) {
    Log().Log(std::current_exception(), "OpenWebView", false, true);
    // The empty sheet stays up behind the alert, and Okay slides it out.
    Alert("Error", "Something went wrong! Please try again later.", false)
        .SetPositiveButton("Okay", this, [this] { TaskExtensions::FireAndForget(SlideOut()); })
        .Show();
    SetWebViewVisible(false);
  }
}

void ReferralHandler::SlideIn() {
  if (!referralWebViewOverlay) return;
  // The item must be active before the animator is told to show it, as an inactive one would not
  // play the slide.
  SceneObject::SetActive(referralWebViewOverlay->Item(), true);
  SetWebViewVisible(false);
  referralWebViewOverlay->SetBool(VisibleHash, true);
}

Task<> ReferralHandler::SlideOut() {
  if (!referralWebViewOverlay) co_return;
  // If a parent is inactive no animation would run, so the wait is skipped and the item is only
  // switched off.
  if (SceneObject::IsActiveInHierarchy(referralWebViewOverlay->Item())) {
    referralWebViewOverlay->SetBool(VisibleHash, false);
    co_await AnimatorExtensions::WaitForAnimationAsync(referralWebViewOverlay);
  }
  // Comes after the wait, since deactivating the item earlier would cut the slide short.
  SceneObject::SetActive(referralWebViewOverlay->Item(), false);
}

void ReferralHandler::OnCloseReferralWebviewButtonPressed() {
  TaskExtensions::FireAndForget(CloseAsync());
}

// Stops the page, slides the sheet out and keeps the close and referral buttons off meanwhile, so
// that a tap cannot reopen or close it halfway.
Task<> ReferralHandler::CloseAsync() {
  SoundEffects::PlayIfPresent(&SoundEffects::uiButton1);
  SetUIInteractable(false, UIState::ReferralDetails, false);
  SetInteractable(closeButton, false);
  const Registration reenable([self = QPointer(this)] {
    // Stands before the null check because the crash key is global state: it must be cleared even
    // if the panel is gone by then.
    CrashReportKeys::Unset(CrashReportKeys::Key::ZorvoWebViewState);
    if (!self) return;
    SetInteractable(self->closeButton, true);
    self->SetUIInteractable(true, UIState::ReferralDetails, false);
  });
  try {
    if (webView) webView->StopLoading();
    co_await SlideOut();
  } catch (const CancelledError&) {
    throw;
  } catch (...) {
    Log().Log(std::current_exception(), "OnCloseReferralWebviewButtonPressed", false, true);
  }
}

void ReferralHandler::HandleIncomingJsMessage(const QString& message) {
  ReferralEventProcessorConfig* chain = ReferralEventProcessorConfig::Retrieve();
  // Without a configured chain the message is dropped.
  if (!chain) return;
  TaskExtensions::FireAndForget(chain->HandleJsMessage(message, std::make_shared<ReferralArgs>(this)));
}

// A guest's change of identity leaves the saved token untouched, so it waits for a standard
// account. AutoReferUser deletes it once the server has answered.
void ReferralHandler::OnUserIdentityChanged(Auth::IProxyUser& user) {
  if (user.IsLimitedAccount()) return;
  const QString token = Preferences::GetString(kREFERRAL_TOKEN_PREF);
  if (token.isEmpty()) return;
  Log().LogLong("found a saved referral token");
  TaskExtensions::FireAndForget(AutoReferUser(token));
}

void ReferralHandler::SetWebViewVisible(bool isVisible) {
  if (webView) webView->SetWebViewVisible(isVisible);
}

#include "moc_ReferralHandler.cpp"
