keltrum_sources(
  Analytics
  CrashReporter
  Service
)
