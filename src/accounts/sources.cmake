keltrum_sources(
  animation/LoadingAnimation

  providers/CredentialHandler
  providers/ExternalAuth

  settings/AccountCard.qml
  settings/DebuggerHandler
  settings/GameSettings
  settings/QaPanel.qml
  settings/SoundSettings.qml
)
