keltrum_sources(
  Journal
  LocalPlatform

  services/LocalAnalytics
  services/LocalCrashReporter
)
