keltrum_sources(
  PendingBackend
  PendingSettings

  auth/Auth
  auth/AuthState
  auth/IProxyUser
  auth/ProxyUser
  auth/UserSnapshot

  crash_keys/CrashReportKeys

  functions/CallableResult
  functions/CloudFunctions
  functions/RequestSignature

  remote_config/RemoteConfig

  shared_sign_in/SharedSignIn

  startup/BackendManager
  startup/BackendSettings
  startup/BackendUtil
  startup/Tracking
)
