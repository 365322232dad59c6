keltrum_sources(
  animation/LoadingAnimation

  providers/AppleAuth
  providers/CredentialHandler
  providers/ExternalAuth
  providers/FacebookAuth
  providers/GoogleAuth
  providers/TembrixAppleAuth

  settings/AccountCard.qml
  settings/DebuggerHandler
  settings/GameSettings
  settings/QaPanel.qml
  settings/SoundSettings.qml
  verification/IVerificationHandler
  verification/VerificationController
  verification/VerificationHandler
  verification/VerificationView.qml
)
