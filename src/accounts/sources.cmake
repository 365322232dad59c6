keltrum_sources(
  animation/LoadingAnimation

  providers/CredentialHandler
  providers/ExternalAuth
)
