keltrum_sources(
  Journal
  LocalPlatform

  device/LocalAndroidEngineLog
  device/LocalAndroidUtility
  device/LocalTestLab
  device/LocalUrlOpener
  device/SisterAppAccount

  services/LocalAnalytics
  services/LocalAssetCatalogue
  services/LocalCrashReporter
  services/LocalPushMessaging
  services/LocalStoreReview
  services/StoredIdentifier
)
