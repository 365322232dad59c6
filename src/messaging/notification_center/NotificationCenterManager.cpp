/*
 * Runs the overlay that shows the server's messages page, from opening and loading to closing, and
 * routes what the page sends. Openings meet in NavigateToNotificationCenterAsync, which shows the
 * overlay, waits for its animation and loads the address, asking after each wait whether the
 * overlay is still up. Closes meet in Close, where callers share one running task. The animator's
 * kVisible flag is the link between the two: a close takes the overlay down only while that flag
 * is false. The reward configuration drives the badge and the button, while page messages and
 * links go to handler chains together with this centre.
 */
#include "messaging/notification_center/NotificationCenterManager.h"

#include "backend/auth/Auth.h"
#include "backend/crash_keys/CrashReportKeys.h"
#include "backend/remote_config/RemoteConfig.h"
#include "data/models/AnswerMap.h"
#include "data/models/UserRewardConfig.h"
#include "data/user_data/UserDataManager.h"
#include "engine/Application.h"
#include "engine/core/Console.h"
#include "engine/core/Errors.h"
#include "engine/scene/SceneObject.h"
#include "engine/tasks/Wait.h"
#include "framework/scenes/SceneChecker.h"
#include "framework/threading/ThreadDetect.h"
#include "framework/threading/ThreadHelper.h"
#include "framework/waits/WaitWhileAnimating.h"
#include "messaging/chains/DeepLinkEventProcessorConfig.h"
#include "messaging/chains/NotificationCenterEventProcessorConfig.h"
#include "messaging/links/DeepLinkInfo.h"
#include "messaging/notification_center/NotificationCenterPopups.h"
#include "shell/alerts/Alert.h"
#include "shell/sound/SoundEffects.h"

namespace {

using Key = CrashReportKeys::Key;

// Each step overwrites the last one, so a crash report names the latest step reached; closing
// removes the key.
void SetWebViewState(const QString& state) {
  CrashReportKeys::Set(Key::ZorvoWebViewState, state);
}

QString TrueFalse(bool value) {
  return value ? "True" : "False";
}

/// A message id comes from a push, and the address carries the player's token: it stays one segment of the path.
QString PathSegment(const QString& text) {
  // Percent-encoding leaves dots as they are, so "." and ".." would still act as steps within the
  // path, and an empty text would name no segment at all.
  if (text.isEmpty() || text == "." || text == "..") {
    throw ArgumentError("'" + text + "' cannot name a page of the notification centre");
  }
  // A slash inside the text is encoded too: "a/b" becomes "a%2Fb" and remains one segment. The
  // result is plain ASCII, so Latin-1 loses nothing.
  return QString::fromLatin1(QUrl::toPercentEncoding(text));
}

/// "newMessages" of the notification centre's map, as a whole number; 0 without one.
int NewMessageCount(const UserRewardConfig& config) {
  // A missing map, or a count that cannot be read as a number, means no badge rather than an error
  // for the caller.
  const Json& centre = config.NotificationCenterData();
  if (!centre.is_object()) return 0;
  try {
    return AnswerMap(centre).Lenient<int>("newMessages");
  } catch (const Error&) {
    return 0;
  }
}

}  // namespace

const ULogPrefixer& NotificationCenterManager::Log() {
  static const ULogPrefixer log = ULogPrefixer::Get<NotificationCenterManager>();
  return log;
}

NotificationCenterManager* NotificationCenterOf(const std::shared_ptr<const NotificationCenterArgs>& args) {
  if (!args) return nullptr;
  // The arguments hold the centre weakly and as a plain Component, so a destroyed centre and a
  // component of another type both end as null here.
  auto* centre = qobject_cast<NotificationCenterManager*>(args->NotificationCenter.data());
  return IsLive(centre) ? centre : nullptr;
}

NotificationCenterManager* NotificationCenterOf(const EventArgsPtr& args) {
  // Arguments of another event become null in the cast, which the overload above answers with
  // null.
  return NotificationCenterOf(std::dynamic_pointer_cast<const NotificationCenterArgs>(args));
}

// --- State ---

QQuickItem* NotificationCenterManager::Overlay() const {
  return _overlayAnimator ? _overlayAnimator->Item() : nullptr;
}

bool NotificationCenterManager::IsNotificationCenterVisible() const {
  // Asks the hierarchy, so an overlay under a hidden parent does not count. It stays true while
  // the closing animation runs, because the item is deactivated only afterwards.
  return _overlayAnimator && SceneObject::IsActiveInHierarchy(Overlay());
}

bool NotificationCenterManager::AreMessagesAvailable() const {
  // The dot itself is the state: a centre without one answers false even when its count is 3.
  return _messagesAvailableDot && SceneObject::IsActiveInHierarchy(_messagesAvailableDot);
}

void NotificationCenterManager::SetAreMessagesAvailable(bool areAvailable) {
  if (!_messagesAvailableDot) return;
  // The text comes from the stored count, not from the argument, so a caller with a new count has
  // to store it first. Hiding the badge leaves the count as it was.
  if (_newMessagesCountText) _newMessagesCountText->setProperty("text", QString::number(_newMessageCount));
  SceneObject::SetActive(_messagesAvailableDot, areAvailable);
}

void NotificationCenterManager::SetNotificationCenterButtonInteractable(bool isInteractable) {
  if (_notificationCenterButton) _notificationCenterButton->SetInteractable(isInteractable);
}

void NotificationCenterManager::SetGoBackButtonInteractable(bool isInteractable) {
  if (!_goBackButton) return;
  _goBackButton->SetInteractable(isInteractable);
  Console::Log("GoBackButton interactable: " + TrueFalse(isInteractable));
}

void NotificationCenterManager::ConfigureUI(double scale, bool showHeader, bool showPopupCloseButton) {
  // Every part is optional in the scene. The settings stay until the next call, so a popup's
  // smaller window has to be set back after it closes, as WaitForPopupClose does.
  if (_window) _window->setScale(scale);
  if (_header) SceneObject::SetActive(_header, showHeader);
  if (_popupCloseButton) SceneObject::SetActive(_popupCloseButton, showPopupCloseButton);
}

void NotificationCenterManager::SetBackButtonVisibility(bool isVisible) {
  // Compares the button's own flag, not its state in the hierarchy: under a hidden overlay every
  // button would look inactive.
  if (_goBackButton && SceneObject::IsActiveSelf(_goBackButton) != isVisible) {
    SceneObject::SetActive(_goBackButton, isVisible);
  }
}

void NotificationCenterManager::SetBackButtonPath(bool toDashboard) {
  // Kept for one use: GoBack and the close button's handler both reset it.
  if (_goBackButton) _redirectToDashboard = toDashboard;
}

Task<> NotificationCenterManager::WaitForOverlayAnimation() {
  return AnimatorExtensions::WaitForAnimationAsync(_overlayAnimator, WaitWhileAnimating::kAllLayers, true);
}

// --- Opening ---

Task<QString> NotificationCenterManager::GetNotificationCenterUri(std::optional<QString> mid,
                                                                  std::optional<QString> path) {
  RemoteConfig* config = co_await RemoteConfig::WaitForReadyAsync();
  const QString address = config->NotificationCenterUri().toString();
  // Both parts are needed; one alone gives the home address. With "popup" and "42" the address
  // gains "popup/42". No slash is put before the path, so the configured address has to end in
  // one.
  if (mid && path) co_return address + PathSegment(*path) + "/" + PathSegment(*mid);
  co_return address;
}

Task<> NotificationCenterManager::NavigateToNotificationCenter(bool hideWebViewWhileLoading, bool instantlyAppear,
                                                               bool showWebViewWhenLoadFinished,
                                                               QueryParameters optionalQueryParameters,
                                                               std::optional<QString> mid,
                                                               std::optional<QString> path) {
  // Read before navigating, because the navigation hides the badge and the answer would then be
  // false.
  const bool haveNewMessages = AreMessagesAvailable();
  // The outcome is kept instead of thrown, so the back button below becomes usable again after a
  // success, a cancellation or a failure.
  const auto navigation =
      co_await NavigateToNotificationCenterAsync(hideWebViewWhileLoading, instantlyAppear, showWebViewWhenLoadFinished,
                                                 std::move(optionalQueryParameters), std::move(mid), std::move(path))
          .Settled();
  SetGoBackButtonInteractable(true);
  if (navigation.Succeeded()) {
    // A navigation also succeeds when the centre was closed halfway, hence the test of the
    // overlay. The flag is static: a centre made for a later scene does not log the event again.
    if (showWebViewWhenLoadFinished && IsNotificationCenterVisible() && !_openedThisSession) {
      _openedThisSession = true;
      Log().LogEvent("clicked_nc", {{"new_messages", TrueFalse(haveNewMessages)}});
    }
    co_return;
  }
  // A cancelled load is no error to the player: it shows no alert and leaves the overlay as it is.
  if (navigation.IsCancelled()) {
    Log().LogVerbose("notification center load failed because it was canceled");
  } else {
    co_await ShowLoadFailure(navigation.Failure());
  }
}

Task<> NotificationCenterManager::NavigateToNotificationCenterAsync(bool hideWebViewWhileLoading, bool instantlyAppear,
                                                                    bool showWebViewWhenLoadFinished,
                                                                    QueryParameters optionalQueryParameters,
                                                                    std::optional<QString> mid,
                                                                    std::optional<QString> path) {
  Log().Log("loading notification center");
  // Keeps the previous page from showing while the new one loads. Reload passes false, so its old
  // page stays in view.
  if (hideWebViewWhileLoading && _webView) _webView->SetWebViewVisible(false);
  if (QQuickItem* overlay = Overlay()) {
    SceneObject::SetActive(overlay, true);
    // This also tells a close that is still waiting for its animation to leave the overlay up.
    _overlayAnimator->SetBool(kVisible, true);
  }
  // Opening the centre counts as seeing the messages; the badge returns with the next
  // configuration that has a count above 0.
  SetAreMessagesAvailable(false);
  if (_goBackButton) SceneObject::SetActive(_goBackButton, false);
  // It stays off until NavigateToNotificationCenter has the outcome, so the player cannot step
  // back during a load.
  SetGoBackButtonInteractable(false);

  if (IsNotificationCenterVisible() && !instantlyAppear) {
    co_await WaitForOverlayAnimation();
    Log().LogVerbose("finished waiting for open animation");
  }
  // Ends without an error if the overlay was closed during the animation, or if the scene gave the
  // centre no overlay.
  if (!IsNotificationCenterVisible()) co_return;
  const QString address = co_await GetNotificationCenterUri(std::move(mid), std::move(path));
  // The wait for the remote configuration can be long, and both the overlay and the web view may
  // have gone meanwhile.
  if (!IsNotificationCenterVisible() || !_webView) co_return;

  SetWebViewState("loading_nc_url");
  // The server may move the centre: the page that the app was told to load is its own, wherever it lies.
  _webView->TrustPagesOf(QUrl(address));
  co_await _webView->LoadUrlAsync(address, optionalQueryParameters);
  // Without this test, a page that finishes loading after a close would be made visible with no
  // overlay around it.
  if (!IsNotificationCenterVisible()) co_return;

  SetWebViewState("loaded_nc_url");
  _webView->SetWebViewVisible(showWebViewWhenLoadFinished);
  // Asks the view for its real state. After a hidden load nothing is raised here; ShowInstantly
  // raises the event when the page is shown.
  if (_webView->WebViewVisible()) BecameVisible.Raise();
}

Task<> NotificationCenterManager::ShowLoadFailure(std::exception_ptr failure) {
  Log().Log(failure, "NavigateToNotificationCenter", false, true);
  // Only debug builds show the exception's text; players get a general sentence, and the log has
  // the details in both cases.
  const QString message = Application::Build().isDebug ? "Exception: " + MessageOf(failure)
                                                       : "Something went wrong! Please try again later.";
  Alert("Error", message, false).SetPositiveButton("Okay").Show();
  if (_webView) _webView->SetWebViewVisible(false);
  // An overlay without its page is of no use, so the centre closes itself; the caller's task ends
  // once that close has.
  co_await Close();
}

Task<Command> NotificationCenterManager::OpenWithoutAnimation(QueryParameters optionalQueryParameters,
                                                              std::optional<QString> mid, float scale, bool hasHeader,
                                                              std::optional<QString> path) {
  Log().LogVerbose("preparing notification center to open instantly");
  // The window may shrink but not grow: 0.8 stays 0.8, while 1.5 becomes 1. Exactly one of the
  // header and the popup's close button is shown.
  ConfigureUI(scale < 1 ? scale : 1.0, hasHeader, !hasHeader);
  SetWebViewState("prepare_instant_open");
  // With both parts, the opening animation is awaited and the page is shown once loaded. Otherwise
  // the home page loads without that wait and stays hidden until the command runs.
  if (mid && path) {
    co_await NavigateToNotificationCenter(false, false, true, std::move(optionalQueryParameters), std::move(mid),
                                          std::move(path));
  } else {
    co_await NavigateToNotificationCenter(false, true, false, std::move(optionalQueryParameters), std::nullopt,
                                          std::nullopt);
  }
  Log().LogVerbose("ready to open instantly");
  // The command may be run much later, so it holds the centre weakly and checks it then. Logging
  // still works without a centre, since Log is static.
  co_return Command([centre = QPointer(this)] {
    ThreadDetect::ThrowIfNotMainThread();
    Log().Log("showing notification center (instant)");
    if (!IsLive(centre) || !centre->_overlayAnimator) {
      return Log().LogError("cannot open the notification center; it was destroyed.");
    }
    centre->ShowInstantly();
  });
}

void NotificationCenterManager::ShowInstantly() {
  // An overlay that is already up keeps its animation undisturbed; only one that is down gets the
  // trigger for appearing at once.
  if (!SceneObject::IsActiveInHierarchy(Overlay())) {
    SceneObject::SetActive(Overlay(), true);
    _overlayAnimator->SetBool(kVisible, true);
    _overlayAnimator->SetTrigger(kVisibleInstant);
  }
  if (_webView) _webView->SetWebViewVisible(true);
  BecameVisible.Raise();
  SetWebViewState("opened_instant");
}

// --- Closing ---

Task<> NotificationCenterManager::Close() {
  // A second caller gets the running task, so a button press followed by a change of player hides
  // the overlay once and raises Closed once. The kept task may have finished already, hence the
  // second test.
  if (_closing && !_closing->IsFinished()) return *_closing;
  // The close of a hidden centre, as every identity change asks for, has finished before it is kept here.
  _closing = CloseAsync();
  return *_closing;
}

Task<> NotificationCenterManager::CloseAsync() {
  if (_webView) {
    // The page goes before the overlay's animation begins, and a load still under way is stopped.
    _webView->SetWebViewVisible(false);
    _webView->StopLoading();
  }
  // A failing listener is logged here; otherwise its exception would end the close and leave the
  // overlay up.
  try {
    Closed.Raise();
  } catch (...) {
    Log().Log(std::current_exception(), "NotificationCenterManager:Close", false, true);
  }
  CrashReportKeys::Unset(Key::ZorvoWebViewState);
  // An overlay that is already down has nothing to animate, so such a close runs through without
  // waiting.
  if (IsNotificationCenterVisible()) {
    _overlayAnimator->SetBool(kVisible, false);
    co_await WaitForOverlayAnimation();
  }
  // A popup opened while this one was hiding would otherwise be hidden with it: only the close that hides the overlay
  // takes it down, and an overlay shown again meanwhile has been asked to stay.
  if (_overlayAnimator && !_overlayAnimator->GetBool(kVisible)) SceneObject::SetActive(Overlay(), false);
  // Forgotten before the event, so a listener of CloseFinished finds IsClosing() false and can
  // begin a new close. The event comes even if the overlay was shown again, so nobody waits on in
  // vain.
  _closing.reset();
  CloseFinished.Raise();
}

Task<> NotificationCenterManager::Reload() {
  SetWebViewState("reload");
  if (_webView) _webView->SetWebViewVisible(true);
  // Goes to the home address, whichever message page was open, and opens the overlay if it was
  // down.
  co_await NavigateToNotificationCenter(false, false, true, {}, std::nullopt, std::nullopt);
}

// --- Buttons ---

void NotificationCenterManager::OnNotificationCenterButtonPressed() {
  OpenFromButton();
}

Task<> NotificationCenterManager::OpenFromButton() {
  SoundEffects::PlayIfPresent(&SoundEffects::uiButton1);
  SetWebViewState("open");
  // The button stays off until the load and the animation are over, so a second press cannot start
  // a second load. Both outcomes are settled, so a failure cannot leave it off.
  SetNotificationCenterButtonInteractable(false);
  co_await NavigateToNotificationCenter(true, false, true, {}, std::nullopt, std::nullopt).Settled();
  if (_overlayAnimator) co_await WaitForOverlayAnimation().Settled();
  SetNotificationCenterButtonInteractable(true);
}

void NotificationCenterManager::OnCloseNotificationCenterButtonPressed() {
  CloseFromButton();
}

Task<> NotificationCenterManager::CloseFromButton() {
  SoundEffects::PlayIfPresent(&SoundEffects::uiButton1);
  // Both buttons rest until the overlay has hidden, and come back even when the close fails.
  SetNotificationCenterButtonInteractable(false);
  if (_closeButton) _closeButton->SetInteractable(false);
  const auto closed = co_await Close().Settled();
  if (closed.Failed()) Log().Log(closed.Failure(), "OnCloseNotificationCenterButtonPressed", false, true);
  if (_closeButton) _closeButton->SetInteractable(true);
  SetNotificationCenterButtonInteractable(true);
  // The next opening starts without a redirect left over from this one.
  _redirectToDashboard = false;
  // A link handled during the closing animation may have written a new state since the close
  // removed it.
  CrashReportKeys::Unset(Key::ZorvoWebViewState);
}

void NotificationCenterManager::OnBackButtonPressed() {
  GoBack();
}

Task<> NotificationCenterManager::GoBack() {
  SetGoBackButtonInteractable(false);
  SoundEffects::PlayIfPresent(&SoundEffects::uiButton1);
  SetWebViewState("back_button_pressed");
  try {
    if (_webView && _webView->CanGoBack()) {
      Log().LogVerbose("going back");
      co_await _webView->GoBackAsync();
      // The view is tested again after the wait. The button stays only while there is an earlier
      // page to return to.
      SetBackButtonVisibility(_webView && _webView->CanGoBack());
    } else {
      Log().LogError("go back button visible, but can't go back");
      SetBackButtonVisibility(false);
      // With no earlier page, a requested redirect opens the centre's home page as a press of its
      // button would.
      if (_redirectToDashboard) OnNotificationCenterButtonPressed();
    }
  } catch (...) {
    Log().Log(std::current_exception(), "OnBackButtonPressed", false, true);
  }
  SetGoBackButtonInteractable(true);
  _redirectToDashboard = false;
}

// --- Lifecycle ---

void NotificationCenterManager::OnCreate() {
  // A second centre is only warned about here, not removed.
  if (IsCreated() && Instance() != this) {
    Console::Warning("two (or more) nc instances exist in scene. Ideally this doesn't happen");
  }
  SingleInstance::OnCreate();
}

void NotificationCenterManager::OnEnable() {
  // It checks for popups whenever a loading screen leaves, so it has to be there before the first one does.
  NotificationCenterPopups::EnsureCreated();
  // The button needs a cached reward configuration. If none is there yet,
  // OnUserRewardConfigUpdated enables it on arrival.
  SetNotificationCenterButtonInteractable(UserDataManager::Instance()->GetUserRewardConfigCachedValue() != nullptr);
}

void NotificationCenterManager::OnStart() {
  StartRoutine(SubscribeAndColour());
}

Routine NotificationCenterManager::SubscribeAndColour() {
  if (_webView) {
    _webView->JsMessage.Subscribe(this, &NotificationCenterManager::HandleIncomingJsMessage);
    // The engine reports only what a page of the app's own origins asked for, like its messages.
    _webView->Hooked.Subscribe(this, &NotificationCenterManager::HandleIncomingDeepLinkFromWebView);
  }
  // The subscriptions come before the wait below, so nothing is missed while the remote
  // configuration loads.
  Auth::IdentityChanged().Subscribe(this, &NotificationCenterManager::OnUserIdentityChanged);
  UserDataManager::UserRewardConfigUpdated.Subscribe(this, &NotificationCenterManager::OnUserRewardConfigUpdated);
  // A configuration that arrived before the subscription raises no event for this centre, so the
  // cached one is applied by hand.
  if (const auto config = UserDataManager::Instance()->GetUserRewardConfigCachedValue()) {
    OnUserRewardConfigUpdated(config);
  }
  co_await Wait::Until([] { return RemoteConfig::IsCreated() && RemoteConfig::Instance()->IsReady(); });
  // Many frames may have passed, so each part is tested again before it is coloured.
  if (_webView) _webView->SetBackgroundColor(RemoteConfig::Instance()->NotificationCenterBackgroundColor());
  if (_headerBackground) {
    _headerBackground->setProperty("color", RemoteConfig::Instance()->NotificationCenterWindowColorMultiplier());
  }
}

// Both closing events are raised here because the popups wait on both: Closed ends an opening, and
// CloseFinished lets the next popup follow.
void NotificationCenterManager::OnDestroy() {
  if (_webView) {
    _webView->JsMessage.UnsubscribeAll(this);
    _webView->Hooked.UnsubscribeAll(this);
  }
  Auth::IdentityChanged().UnsubscribeAll(this);
  UserDataManager::UserRewardConfigUpdated.UnsubscribeAll(this);
  // Whoever waits for this centre's close would otherwise wait for ever.
  Closed.Raise();
  CloseFinished.Raise();
  SingleInstance::OnDestroy();
}

void NotificationCenterManager::OnApplicationFocus(bool hasFocus) {
  // The engine also tells the focus once as the centre starts, which is no return to the app.
  if (!hasFocus) _lostFocus = true;
  // The first focus finds the flag false and stops here. Losing focus sets the flag; regaining it
  // reads and clears the flag, then checks once. A return outside the dashboard clears it too, so
  // that check is dropped, not postponed.
  if (!hasFocus || !std::exchange(_lostFocus, false) || !SceneChecker::IsInDashboard()) return;
  NotificationCenterPopups::Instance()->CheckForMessagesFireAndForget(false);
}

void NotificationCenterManager::OnUserIdentityChanged(Auth::IProxyUser&) {
  SetNotificationCenterButtonInteractable(UserDataManager::Instance()->GetUserRewardConfigCachedValue() != nullptr);
  // The open page belongs to the previous player. The close is not awaited, and it joins one
  // already under way.
  Close();
}

void NotificationCenterManager::OnUserRewardConfigUpdated(const std::shared_ptr<UserRewardConfig>& config) {
  SetNotificationCenterButtonInteractable(config != nullptr);
  if (!config) return;
  // The global qualifier is needed: inside the class, the member of the same name would hide the
  // function. The count is stored first because the badge's text is made from it.
  _newMessageCount = ::NewMessageCount(*config);
  SetAreMessagesAvailable(_newMessageCount > 0);
}

// --- Page messages ---

void NotificationCenterManager::HandleIncomingJsMessage(const QString& message) {
  HandleJsMessageAsync(message);
}

// Takes the text by value: the signal's reference may be gone once the coroutine has been
// suspended.
Task<> NotificationCenterManager::HandleJsMessageAsync(QString message) {
  Console::Log("received js message: " + DeepLinkInfo::HideSecretsIn(message));
  auto* chain = NotificationCenterEventProcessorConfig::Retrieve();
  if (!chain) co_return;
  co_await chain->HandleJsMessage(message, std::make_shared<const NotificationCenterArgs>(this));
}

void NotificationCenterManager::HandleIncomingDeepLinkFromWebView(const QString& url) {
  Console::Log("received url: " + DeepLinkInfo::HideSecretsIn(url));
  // The work may run after this call returns, so it keeps its own copy of the address and does
  // nothing if the centre has gone by then.
  ThreadHelper::RunOnMainThread([centre = QPointer(this), url] {
    if (IsLive(centre)) centre->HandleDeepLinkAsync(url);
  });
}

// Its caller drops the task, so failures are caught and logged here or nobody would see them.
// After one, the crash key keeps "deep_link_received", which tells it from a link that went
// through.
Task<> NotificationCenterManager::HandleDeepLinkAsync(QString url) {
  try {
    SetWebViewState("deep_link_received");
    const DeepLinkInfo link = DeepLinkInfo::Create(url);
    const auto args = std::make_shared<const NotificationCenterArgs>(this);
    bool handled = false;
    if (auto* centreChain = NotificationCenterEventProcessorConfig::Retrieve()) {
      handled = co_await centreChain->Handle(link, args, true);
    }
    // The general chain is asked only when the centre's own chain is absent or declines. Both get
    // the same arguments, so handlers in either can find this centre.
    if (!handled) {
      if (auto* linkChain = DeepLinkEventProcessorConfig::Retrieve())
        handled = co_await linkChain->Handle(link, args, true);
    }
    if (!handled) Log().LogWarning("no handler was found for the link " + link.ToLogString());
    SetWebViewState("deep_link_handled");
  } catch (...) {
    Log().LogError("failed to handle deep link: " + DeepLinkInfo::HideSecretsIn(url));
    Log().Log(std::current_exception(), "HandleIncomingDeepLinkFromWebView", false, true);
  }
}

#include "moc_NotificationCenterManager.cpp"
