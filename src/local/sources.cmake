keltrum_sources(
  Journal
  LocalPlatform

  backend/LocalAuth
  backend/LocalAuthUser
  backend/LocalBackendSdk
  backend/LocalFunctions
  backend/LocalRemoteConfig
  backend/LocalSisterAppAccount
  backend/ServerLink

  device/LocalAndroidEngineLog
  device/LocalAndroidUtility
  device/SisterAppAccount

  services/LocalAnalytics
  services/LocalAssetCatalogue
  services/LocalCrashReporter
  services/LocalStoreReview
)
