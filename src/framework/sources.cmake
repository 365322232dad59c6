keltrum_sources(
  FrameworkHooks

  analytics/AnalyticsEvents

  assets/AssetBootstrapper
  assets/AddressableHelper
  assets/AssetReference
  assets/AsyncOperationExtensions
  assets/ComponentReference
  assets/InstantiationHandle
  assets/LazyAssetSingleton

  channels/Command
  channels/EventChannel
  channels/LogChannels
  channels/RequestReplyChannel
  channels/T1EventChannel
  channels/T1EventChannelCached
  channels/T1T2EventChannel

  conditions/ConditionallyActive
  conditions/ConditionallyActiveScriptCondition
  conditions/Conditions

  environment/AppUtil
  environment/AppVersionInfo
  environment/EnvironmentHelper
  environment/Version
  environment/WebViewVersionDisplay
  environment/ZorvoUtility

  events/AnimationEventTrampoline
  events/AudioClipChannelTrack
  events/SceneEventTrampoline

  helpers/DisplayLevelManager
  helpers/Formatting
  helpers/Fraction
  helpers/Optional
  helpers/RandomHandler
  helpers/TabletHelper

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

  preferences/EnumPlayerPref
  preferences/ObjectExtensions
  preferences/PlayerPrefs
  preferences/UserPrefBase

  scenes/SceneChecker
  scenes/SceneLoaderExtensions

  server/BackendUserExtensions
  server/DictionaryExtensions

  tasks/ComponentExtensions
  tasks/ScopedToken
  tasks/TaskExtensions
  tasks/TaskUtil

  threading/RoutineHost
  threading/ThreadDetect
  threading/ThreadHelper

  time/AppPausedEventSource
  time/SimpleProfile
  time/TimeEx

  waits/WaitForSecondsUnscaled
  waits/WaitForTask
  waits/WaitUntilWithTimeout
  waits/WaitWhileAnimating
  waits/YieldInstructionExtensions
)
