keltrum_sources(
  animation/LoadingAnimation

  providers/AppleAuth
  providers/CredentialHandler
  providers/ExternalAuth
  providers/FacebookAuth
  providers/GoogleAuth
  providers/TembrixAppleAuth

  signin/AuthAttempts
  signin/AuthHandler
  signin/PasswordChecker
  signin/PasswordRules
  signin/ProviderButton.qml
  signin/RequirementLine.qml
  signin/SignInView.qml
)
