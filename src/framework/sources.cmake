keltrum_sources(
  FrameworkHooks

  assets/AssetBootstrapper
  assets/LazyAssetSingleton

  channels/EventChannel
  channels/T1EventChannel

  environment/AppUtil
  environment/AppVersionInfo
  environment/EnvironmentHelper
  environment/Version
  environment/WebViewVersionDisplay
  environment/ZorvoUtility

  helpers/DisplayLevelManager
  helpers/RandomHandler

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

  scenes/SceneChecker

  tasks/ComponentExtensions
  tasks/ScopedToken
  tasks/TaskExtensions
  tasks/TaskUtil

  threading/LockedQueue
  threading/RoutineHost
  threading/ThreadDetect
  threading/ThreadHelper

  time/AppPausedEventSource
  time/SimpleProfile
  time/TimeEx

  waits/WaitUntilWithTimeout
)
