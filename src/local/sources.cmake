keltrum_sources(
  Journal
  LocalPlatform

  device/LocalAndroidEngineLog
  device/LocalAndroidUtility

  services/LocalAnalytics
  services/LocalAssetCatalogue
  services/LocalCrashReporter
  services/LocalStoreReview
)
