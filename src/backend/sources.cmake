keltrum_sources(
  PendingBackend

  auth/Auth
  auth/AuthState
  auth/IProxyUser
  auth/ProxyUser
  auth/UserSnapshot

  crash_keys/CrashReportKeys

  functions/CallableResult
  functions/CloudFunctions

  remote_config/RemoteConfig

  shared_sign_in/SharedSignIn

  startup/BackendManager
  startup/BackendUtil
  startup/Tracking
)
