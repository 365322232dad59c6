keltrum_sources(
  Journal
  LocalPlatform

  attribution/LocalAttribution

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
  device/LocalInAppBrowser
  device/LocalTestLab
  device/LocalUrlOpener
  device/LocalNetwork
  device/LocalPackageManager
  device/LocalShareServiceConnection
  device/LocalWentHomeWatcher
  device/SimulatedBrowser
  device/SimulatedDevice
  device/SimulatedReviewPrompt
  device/SisterApp
  device/SisterAppAccount

  device/DeviceAppRow.qml
  device/DeviceAppScreen.qml
  device/DeviceBrowserSheet.qml
  device/DeviceHomeScreen.qml
  device/DeviceOverlay.qml
  device/DevicePageView.qml
  device/DeviceReviewSheet.qml
  device/DeviceSection.qml

  services/LocalAnalytics
  services/LocalAssetCatalogue
  services/LocalCrashReporter
  services/LocalPushMessaging
  services/LocalStoreReview
  services/StoredIdentifier
)
