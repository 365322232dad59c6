// The referral panel: a sliding web view that shows the player's referral page or points history, and whose page
// may ask to share the referral link. It also redeems a referral code kept for a standard account.
#pragma once

#include <QPointer>
#include <QQmlEngine>

#include "backend/auth/Auth.h"
#include "engine/core/Event.h"
#include "engine/input/AbstractButton.h"
#include "engine/motion/Animator.h"
#include "engine/scene/Component.h"
#include "ui/web/WebViewAdapter.h"

class ReferralHandler : public Component {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(WebViewAdapter* webView MEMBER webView)
  Q_PROPERTY(Animator* referralWebViewOverlay MEMBER referralWebViewOverlay)
  Q_PROPERTY(AbstractButton* closeButton MEMBER closeButton)
  Q_PROPERTY(QQuickItem* expandingLine MEMBER expandingLine)
  Q_PROPERTY(AbstractButton* referralDetailsButton MEMBER referralDetailsButton)
  Q_PROPERTY(AbstractButton* referralLedgerButton MEMBER referralLedgerButton)
  Q_PROPERTY(QQuickItem* webviewHeaderText MEMBER webviewHeaderText)

 public:
  enum class UIState { Ledger = 0, ReferralDetails = 1 };

  static constexpr auto kCREATE_REFERRAL_FUNC = "zorvosdk-createReferral";
  static constexpr auto kLEDGER_TITLE = "Points History";
  static constexpr auto kREFERRAL_TITLE = "Referral Details";
  static constexpr auto kREFERRAL_TOKEN_PREF = "referral_token";
  static constexpr auto VisibleHash = "Visible";

  /// Raised with the token and the link of the player's referral; every enabled panel opens the details page.
  static inline Event<const QString&, const QString&> OnReferralTokenCreated;

  /// The page of the points history; both addresses are settings.
  static QString LedgerUrl();
  static QString ReferralInfoUrl();

  /// Redeems a referral code with the wording of links, and ends once the player has closed the result.
  static Task<> AutoReferUser(QString token);

  Q_INVOKABLE void OnReferralDetailsButtonClicked();
  Q_INVOKABLE void OpenLedger();
  Q_INVOKABLE void OnCloseReferralWebviewButtonPressed();

  QPointer<WebViewAdapter> webView;
  QPointer<Animator> referralWebViewOverlay;
  QPointer<AbstractButton> closeButton;
  QPointer<QQuickItem> expandingLine;
  QPointer<AbstractButton> referralDetailsButton;
  QPointer<AbstractButton> referralLedgerButton;
  QPointer<QQuickItem> webviewHeaderText;

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  Task<> EnableAsync();
  void SetReferralsEnabled(bool isEnabled);
  void SetUIInteractable(bool interactable, UIState state, bool isOpening);
  Task<> CreateReferralToken();
  void HandleReferralTokenCreated(const QString& token, const QString& url);
  Task<> OpenReferralInfo(QString url);
  Task<> OpenReferralLedger();
  Task<> OpenWebView(QString url, std::optional<WebViewAdapter::QueryParameters> parameters);
  void SlideIn();
  Task<> SlideOut();
  /// Down without its animation, and its page stopped.
  void CloseAtOnce();
  Task<> CloseAsync();
  void HandleIncomingJsMessage(const QString& message);
  void OnUserIdentityChanged(Auth::IProxyUser& user);
  void SetWebViewVisible(bool isVisible);

  bool _isSubscribedToPage = false;
};
