keltrum_sources(
  FrameworkHooks

  assets/AssetBootstrapper
  assets/LazyAssetSingleton

  environment/AppUtil
  environment/AppVersionInfo
  environment/EnvironmentHelper
  environment/Version
  environment/WebViewVersionDisplay
  environment/ZorvoUtility

  lifetime/EventSystemLimiter
  lifetime/GameSdk
  lifetime/RootSingleton
  lifetime/ServiceRegistry
  lifetime/SingleInstance
  lifetime/Singleton
  lifetime/SingletonBase
  lifetime/SingletonFactory

  logging/AndroidEngineLogProxy
  logging/DebugLogPrefixer
  logging/ExceptionExtensions
  logging/ExceptionText
  logging/QueuedLogMessages
  logging/ULog
  logging/ULogPrefixer

  threading/LockedQueue
  threading/RoutineHost
  threading/ThreadDetect
  threading/ThreadHelper

  time/AppPausedEventSource
  time/SimpleProfile
  time/TimeEx
)
