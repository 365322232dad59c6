keltrum_sources(
  Journal
  LocalPlatform

  device/AppStore
  device/DeviceFiles
  device/DevicePanel
  device/DeviceThread
  device/ExitRecords
  backend/LocalAuth
  backend/LocalAuthUser
  backend/LocalBackendSdk
  backend/LocalFunctions
  backend/LocalRemoteConfig
  backend/LocalSisterAppAccount
  backend/ServerLink

  device/LocalAndroidEngineLog
  device/LocalAndroidSide
  device/LocalAndroidUtility
  device/LocalTestLab
  device/LocalUrlOpener
  device/LocalNetwork
  device/LocalShareServiceConnection
  device/LocalWentHomeWatcher
  device/SimulatedDevice
  device/SisterApp
  device/SisterAppAccount

  device/DeviceAppRow.qml
  device/DeviceHomeScreen.qml
  device/DeviceOverlay.qml
  device/DeviceSection.qml

  services/LocalAnalytics
  services/LocalAssetCatalogue
  services/LocalCrashReporter
  services/LocalPushMessaging
  services/LocalStoreReview
  services/StoredIdentifier
)
