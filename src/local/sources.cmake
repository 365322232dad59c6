keltrum_sources(
  Journal
  LocalPlatform

  device/LocalAndroidEngineLog
  device/LocalAndroidUtility
  device/SisterAppAccount

  services/LocalAnalytics
  services/LocalAssetCatalogue
  services/LocalCrashReporter
  services/LocalStoreReview
)
