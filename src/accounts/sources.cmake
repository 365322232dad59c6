keltrum_sources(
  animation/LoadingAnimation

  providers/AppleAuth
  providers/CredentialHandler
  providers/ExternalAuth
  providers/FacebookAuth
  providers/GoogleAuth
  providers/TembrixAppleAuth

  signin/AuthAttempts
  signin/PasswordChecker
  signin/PasswordRules
)
