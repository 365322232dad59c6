// The notification centre: the server's messages page in an overlay above the dashboard or the game, with the badge
// of new messages on the dashboard's button.
#pragma once

#include <QQmlEngine>
#include <QQuickItem>

#include <optional>

#include "backend/auth/Auth.h"
#include "engine/core/Event.h"
#include "engine/input/AbstractButton.h"
#include "engine/motion/Animator.h"
#include "framework/channels/Command.h"
#include "framework/lifetime/SingleInstance.h"
#include "framework/logging/ULogPrefixer.h"
#include "messaging/notification_center/NotificationCenterArgs.h"
#include "ui/web/WebViewAdapter.h"

class UserRewardConfig;

/// One a scene. It opens animated from its button, on the page's home address, or prepared out of sight and then
/// shown at once, on a message's page for a popup or a push. Its page's messages pass the notification centre's chain.
class NotificationCenterManager : public SingleInstance<NotificationCenterManager> {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(Animator* notificationCenterOverlayAnimator MEMBER _overlayAnimator)
  Q_PROPERTY(WebViewAdapter* webView MEMBER _webView)
  Q_PROPERTY(AbstractButton* closeButton MEMBER _closeButton)
  Q_PROPERTY(QQuickItem* popupCloseButtton MEMBER _popupCloseButton)
  Q_PROPERTY(QQuickItem* notificationCenterHeader MEMBER _header)
  Q_PROPERTY(QQuickItem* notificationCenterWindow MEMBER _window)
  Q_PROPERTY(QQuickItem* messagesAvailableDot MEMBER _messagesAvailableDot)
  Q_PROPERTY(AbstractButton* notificationCenterButton MEMBER _notificationCenterButton)
  Q_PROPERTY(QQuickItem* newMessagesCountText MEMBER _newMessagesCountText)
  Q_PROPERTY(QQuickItem* headerBackground MEMBER _headerBackground)
  Q_PROPERTY(AbstractButton* goBackButton MEMBER _goBackButton)

 public:
  static constexpr auto NOTIFICATION_CENTER_URL_SCHEME = "msgcenter";
  static constexpr auto kVisible = "Visible";
  static constexpr auto kVisibleInstant = "VisibleInstant";

  using QueryParameters = WebViewAdapter::QueryParameters;

  /// Raised as a close begins; the overlay is still hiding then. `CloseFinished` follows once it is hidden.
  Event<> Closed;
  Event<> CloseFinished;
  /// Each time a centre's page becomes visible.
  static inline Event<> BecameVisible;

  static const ULogPrefixer& Log();

  bool IsNotificationCenterVisible() const;
  /// True from the start of a close until its overlay is hidden.
  bool IsClosing() const { return _closing && !_closing->IsFinished(); }
  bool AreMessagesAvailable() const;
  void SetAreMessagesAvailable(bool areAvailable);
  int NewMessageCount() const { return _newMessageCount; }

  /// The page at the configured address, or at address + path + "/" + mid when both are given.
  static Task<QString> GetNotificationCenterUri(std::optional<QString> mid, std::optional<QString> path);

  Task<> NavigateToNotificationCenter(bool hideWebViewWhileLoading, bool instantlyAppear,
                                      bool showWebViewWhenLoadFinished, QueryParameters optionalQueryParameters,
                                      std::optional<QString> mid, std::optional<QString> path);
  /// Prepares the centre and answers the command that shows it at once.
  Task<Command> OpenWithoutAnimation(QueryParameters optionalQueryParameters, std::optional<QString> mid, float scale,
                                     bool hasHeader, std::optional<QString> path);
  /// Joins a close already under way.
  Task<> Close();
  Task<> Reload();

  Q_INVOKABLE void OnNotificationCenterButtonPressed();
  Q_INVOKABLE void OnCloseNotificationCenterButtonPressed();
  Q_INVOKABLE void OnBackButtonPressed();

  /// A link that the centre's page navigated to: the centre's own actions first, then those of any link.
  void HandleIncomingDeepLinkFromWebView(const QString& url);

  void ConfigureUI(double scale, bool showHeader, bool showPopupCloseButton);
  void SetBackButtonVisibility(bool isVisible);
  void SetBackButtonPath(bool toDashboard);
  bool RedirectsToDashboard() const { return _redirectToDashboard; }

  WebViewAdapter* WebView() const { return _webView; }

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnStart() override;
  void OnDestroy() override;
  void OnApplicationFocus(bool hasFocus) override;

 private:
  Task<> NavigateToNotificationCenterAsync(bool hideWebViewWhileLoading, bool instantlyAppear,
                                           bool showWebViewWhenLoadFinished, QueryParameters optionalQueryParameters,
                                           std::optional<QString> mid, std::optional<QString> path);
  Task<> CloseAsync();
  Task<> OpenFromButton();
  Task<> CloseFromButton();
  Task<> GoBack();
  Routine SubscribeAndColour();
  Task<> ShowLoadFailure(std::exception_ptr failure);
  void ShowInstantly();

  void HandleIncomingJsMessage(const QString& message);
  Task<> HandleJsMessageAsync(QString message);
  Task<> HandleDeepLinkAsync(QString url);
  void OnUserIdentityChanged(Auth::IProxyUser& user);
  void OnUserRewardConfigUpdated(const std::shared_ptr<UserRewardConfig>& config);

  void SetNotificationCenterButtonInteractable(bool isInteractable);
  void SetGoBackButtonInteractable(bool isInteractable);
  QQuickItem* Overlay() const;
  Task<> WaitForOverlayAnimation();

  QPointer<Animator> _overlayAnimator;
  QPointer<WebViewAdapter> _webView;
  QPointer<AbstractButton> _closeButton;
  QPointer<QQuickItem> _popupCloseButton;
  QPointer<QQuickItem> _header;
  QPointer<QQuickItem> _window;
  QPointer<QQuickItem> _messagesAvailableDot;
  QPointer<AbstractButton> _notificationCenterButton;
  QPointer<QQuickItem> _newMessagesCountText;
  QPointer<QQuickItem> _headerBackground;
  QPointer<AbstractButton> _goBackButton;

  int _newMessageCount = 0;
  bool _redirectToDashboard = false;
  bool _lostFocus = false;
  std::optional<Task<>> _closing;
  static inline bool _openedThisSession = false;
};

/// The event arguments of what a centre receives, as its page actions find it.
NotificationCenterManager* NotificationCenterOf(const std::shared_ptr<const NotificationCenterArgs>& args);
NotificationCenterManager* NotificationCenterOf(const EventArgsPtr& args);
