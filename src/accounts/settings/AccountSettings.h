// The account view: who is signed in and the points, a row per sign-in provider that links or unlinks it, sign-in for
// a guest, sign-out, and the ways to the e-mail change, the account details, deletion, help and the terms.
#pragma once

#include <QQmlListProperty>

#include "accounts/providers/ExternalAuth.h"
#include "engine/input/AbstractButton.h"
#include "engine/motion/Animator.h"
#include "engine/views/UIView.h"
#include "framework/lifetime/SingleInstance.h"

class ChangeEmail;
class UserRewardConfig;

/// The view never changes the account itself: links and unlinks go through the providers and end in the credential
/// handler's events, and sign-out goes through the current user. Main thread only.
class AccountSettings : public SingleInstance<AccountSettings> {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(UIView* view MEMBER view)
  Q_PROPERTY(Animator* accountViewAnimator MEMBER accountViewAnimator)
  Q_PROPERTY(QQuickItem* accountContainer MEMBER accountContainer)
  Q_PROPERTY(QQmlListProperty<QQuickItem> emailLabels READ EmailLabelsList)
  Q_PROPERTY(QQmlListProperty<QQuickItem> pointLabels READ PointLabelsList)
  Q_PROPERTY(AbstractButton* changeEmailIcon MEMBER changeEmailIcon)
  Q_PROPERTY(QQuickItem* signInContainer MEMBER signInContainer)
  Q_PROPERTY(QQuickItem* googleContainer MEMBER googleContainer)
  Q_PROPERTY(AbstractButton* googleButton MEMBER googleButton)
  Q_PROPERTY(QQuickItem* googleButtonLabel MEMBER googleButtonLabel)
  Q_PROPERTY(QQuickItem* facebookContainer MEMBER facebookContainer)
  Q_PROPERTY(AbstractButton* facebookButton MEMBER facebookButton)
  Q_PROPERTY(QQuickItem* facebookButtonLabel MEMBER facebookButtonLabel)
  Q_PROPERTY(QQuickItem* appleContainer MEMBER appleContainer)
  Q_PROPERTY(AbstractButton* appleButton MEMBER appleButton)
  Q_PROPERTY(QQuickItem* appleButtonLabel MEMBER appleButtonLabel)
  /// The Apple provider of the Apple row; the row is offered only when there is one.
  Q_PROPERTY(ExternalAuth* appleAuth MEMBER _aAuth)
  Q_PROPERTY(AbstractButton* signOutDebugButton MEMBER signOutDebugButton)
  Q_PROPERTY(QQmlListProperty<QQuickItem> enabledForStandardAccounts READ EnabledForStandardAccountsList)
  Q_PROPERTY(QQmlListProperty<QQuickItem> enabledForLimitedAccounts READ EnabledForLimitedAccountsList)
  Q_PROPERTY(QQmlListProperty<QQuickItem> disabledForStandardAccounts READ DisabledForStandardAccountsList)
  Q_PROPERTY(QQmlListProperty<QQuickItem> disabledForLimitedAccounts READ DisabledForLimitedAccountsList)
  /// The names of the pictures that a provider row's button shows in each state.
  Q_PROPERTY(QString connected MEMBER connected)
  Q_PROPERTY(QString notConnected MEMBER notConnected)
  Q_PROPERTY(QQuickItem* logOutContainer MEMBER logOutContainer)
  Q_PROPERTY(QQuickItem* deleteAccountContainer MEMBER deleteAccountContainer)
  Q_PROPERTY(ChangeEmail* changeEmailScript MEMBER changeEmailScript)
  Q_PROPERTY(QQuickItem* changeEmailContainer MEMBER changeEmailContainer)
  Q_PROPERTY(QQuickItem* changeEmailInputField MEMBER changeEmailInputField)
  Q_PROPERTY(QQuickItem* changeEmailErrorText MEMBER changeEmailErrorText)
  Q_PROPERTY(AbstractButton* changeEmailCloseButton MEMBER changeEmailCloseButton)

 public:
  static constexpr auto SignOutTrigger = "Sign Out";
  static constexpr auto AccountDetailsTrigger = "Account Details";
  static constexpr auto CancelTrigger = "Cancel";
  static constexpr auto BeginDeleteFlowTrigger = "Begin Delete Flow";
  static constexpr auto kCONNECTED = "Connected";
  static constexpr auto kNOT_CONNECTED = "Not Connected";
  static constexpr auto kUNKNOWN_POINTS = "?? Points";
  static constexpr double kSIGN_OUT_TIMEOUT_SECONDS = 15;

  QPointer<UIView> view;
  QPointer<Animator> accountViewAnimator;
  QPointer<QQuickItem> accountContainer;
  QList<QPointer<QQuickItem>> emailLabels;
  QList<QPointer<QQuickItem>> pointLabels;
  QPointer<AbstractButton> changeEmailIcon;
  QPointer<QQuickItem> signInContainer;
  QPointer<QQuickItem> googleContainer;
  QPointer<AbstractButton> googleButton;
  QPointer<QQuickItem> googleButtonLabel;
  QPointer<QQuickItem> facebookContainer;
  QPointer<AbstractButton> facebookButton;
  QPointer<QQuickItem> facebookButtonLabel;
  QPointer<QQuickItem> appleContainer;
  QPointer<AbstractButton> appleButton;
  QPointer<QQuickItem> appleButtonLabel;
  QPointer<AbstractButton> signOutDebugButton;
  QList<QPointer<QQuickItem>> enabledForStandardAccounts;
  QList<QPointer<QQuickItem>> enabledForLimitedAccounts;
  QList<QPointer<QQuickItem>> disabledForStandardAccounts;
  QList<QPointer<QQuickItem>> disabledForLimitedAccounts;
  QString connected;
  QString notConnected;
  QPointer<QQuickItem> logOutContainer;
  QPointer<QQuickItem> deleteAccountContainer;
  QPointer<ChangeEmail> changeEmailScript;
  QPointer<QQuickItem> changeEmailContainer;
  QPointer<QQuickItem> changeEmailInputField;
  QPointer<QQuickItem> changeEmailErrorText;
  QPointer<AbstractButton> changeEmailCloseButton;

  /// Writes every e-mail label, or every points label.
  void SetEmailText(const QString& text);
  void SetPointsText(const QString& text);
  /// "1 234 567 Points"; without a configuration "?? Points".
  static QString PointsTextFor(const UserRewardConfig* urc);

  Q_INVOKABLE void ToggleEmailSetup(bool active, bool cancellable);
  Q_INVOKABLE void OnAuthButtonPressed();
  /// Returns at once.
  Q_INVOKABLE void OnSignOutButtonPressed();
  Q_INVOKABLE void ConfirmUnlinkFb();
  Q_INVOKABLE void ConfirmUnlinkGoogle();
  Q_INVOKABLE void ConfirmUnlinkApple();
  void FacebookIsLinked(bool link);
  void GoogleIsLinked(bool link);
  void AppleIsLinked(bool link);
  Q_INVOKABLE void OnHelpCenterClicked();
  Q_INVOKABLE void OnTermsClicked();
  Q_INVOKABLE void OnAccountDetailsClicked();
  Q_INVOKABLE void OnBackClicked();
  Q_INVOKABLE void OnPermanentlyDeleteAccountClicked();
  Q_INVOKABLE void ToDashboard();
  /// Every scroll area of the view back at its top.
  void OnViewBecameVisible();

  /// Shows the current user again, for a change that kept the identity, such as a new address.
  void RefreshAccount() { ShowAccount(Auth::User()); }

  /// Whether the current user keeps a sign-in method after losing one.
  static bool CanUnlink();

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  QQmlListProperty<QQuickItem> EmailLabelsList();
  QQmlListProperty<QQuickItem> PointLabelsList();
  QQmlListProperty<QQuickItem> EnabledForStandardAccountsList();
  QQmlListProperty<QQuickItem> EnabledForLimitedAccountsList();
  QQmlListProperty<QQuickItem> DisabledForStandardAccountsList();
  QQmlListProperty<QQuickItem> DisabledForLimitedAccountsList();

  Task<> SetupUI();
  Task<> SetupUIAndRecover();
  void ShowAccount(Auth::IProxyUser& user);
  void CheckLinkedProviders();
  void SetRow(AbstractButton* button, QQuickItem* label, bool link, void (AccountSettings::*confirmUnlink)(),
              void (AccountSettings::*doLink)());
  void LinkFB() { Link(_fAuth); }
  void LinkGoogle() { Link(_gAuth); }
  void LinkApple() { Link(_aAuth); }
  void Link(ExternalAuth* provider);
  void UnlinkFB();
  void UnlinkGoogle();
  void UnlinkApple();
  void Unlink(ExternalAuth* provider);
  void ConfirmUnlink(const QString& providerName, void (AccountSettings::*unlink)());
  void OnIdentityChanged(Auth::IProxyUser& user);
  void UpdatePointsText(std::shared_ptr<UserRewardConfig> urc);
  void OnLinkComplete(QString providerName);
  void OnUnlinkComplete(QString providerName);
  void OnAuthError();
  void OnAuthErrorCode(AuthError::AuthErrorCode code);
  /// Ends whichever link or unlink is waiting for its outcome, whatever it was.
  void RemoveListeners();
  void SetupDebugSignOutButton();
  Task<> SignOutAsync();
  Task<> SignOutSteps();

  static void PlayButtonSound();
  static void SetActive(const QList<QPointer<QQuickItem>>& objects, bool active);

  QPointer<ExternalAuth> _gAuth;
  QPointer<ExternalAuth> _fAuth;
  QPointer<ExternalAuth> _aAuth;
  bool _onDisableSoundOff = false;
  std::optional<Auth::UserSnapshot> _snapshotUser;
  bool _inSignInFlow = false;
  /// Owns the subscriptions of the link or unlink that waits for its outcome; renewed when it ends.
  Lifetime _pendingOperation;
};
