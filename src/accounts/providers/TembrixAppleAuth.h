// The web Apple sign-in provider: the hosted Apple sign-in page answers with a custom sign-in token of our server, or
// with the outcome of a link that the server has made. Opening the page needs the system's web sign-in session, which
// this platform has not, so every attempt ends in a cancel once it has said which page it would open.
#pragma once

#include <QMap>

#include "accounts/providers/AppleAuth.h"

class TembrixAppleAuth : public AppleAuth {
  Q_OBJECT
  QML_ELEMENT
  /// Shown while the provider waits for the server.
  Q_PROPERTY(QQuickItem* loadingScreen MEMBER _loadingScreen)

 public:
  /// What the system's web sign-in session reports.
  struct SignInWithZorvoWebResult {
    bool Successful = false;
    bool Cancelled = false;
    /// The page's answer, as the query of an address.
    QString Response;
    QString ErrorDomain;
    QString ErrorDescription;
    qint64 ErrorCode = 0;

    QString ToString() const;
  };
  using SignInWithZorvoWebCallback = Event<SignInWithZorvoWebResult, int>;
  using Parameters = QMap<QString, QString>;

  static inline SignInWithZorvoWebCallback CallbackReceived;

  void OnAuthButtonPressed(QString loginHint) override;
  void OnLinkAccountButtonPressed() override;
  void OnReauthenticateAccount() override;
  /// Asks the player to sign in with the e-mail account first; nothing is signed in.
  void LoginAndLink(QString password) override;

  /// Where the system's web sign-in reports, with the action that the page served.
  static void NativelyInvokedCallback(SignInWithZorvoWebResult result, int authAction);
  void OnCallbackReceived(SignInWithZorvoWebResult result, int authAction);
  /// True when the answer was handled; `alerted` tells whether the player has been told already.
  bool HandleWebResponse(const Parameters& parameters, AuthAction authAction, bool& alerted);
  /// True when the answer to a link reports an error, which the three others then describe.
  static bool ParseWebLinkError(const Parameters& parameters, bool& success, QString& errorCode, QString& message);
  static void HandleCallbackError(const SignInWithZorvoWebResult& errorInfo, AuthAction authAction);
  void ShowUserFriendlyAlert(const QString& error);
  /// The page's answer as parameters, form-decoded.
  static Parameters ParseQuery(const QString& query);

 protected:
  void OnCreated() override;
  void OnEnable() override;

 private:
  Task<> LoginWeb(AuthAction authAction);
  Task<> UpdateUserProviders();
  void ToggleLoading(bool on);

  QPointer<QQuickItem> _loadingScreen;
};
