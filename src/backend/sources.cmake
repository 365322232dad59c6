keltrum_sources(
  auth/AccountLinking
  auth/AccountOperations
  auth/Auth
  auth/AuthStartup
  auth/AuthState
  auth/IdentityUpdate
  auth/IProxyUser
  auth/LimitedAccountResponses
  auth/LimitedAccounts
  auth/ProxyUser
  auth/SignInAttempt
  auth/UserSnapshot

  crash_keys/CrashReportKeys

  functions/CallableResult
  functions/CloudFunctions
  functions/RequestSignature

  remote_config/RemoteConfig

  shared_sign_in/SharedSignIn

  startup/BackendManager
  startup/BackendUtil
  startup/Tracking
)
