keltrum_sources(
  alerts/Alert
  alerts/AlertDisplay
  alerts/AlertManager
  alerts/AlertPanel
  alerts/AlertWindow.qml

  boot/AnimationUnload
  boot/BootLoader
  boot/LoadingHandler
  boot/LoadingHandlerClouds
  boot/LoadingIndicator.qml
  boot/LoadingScreenTrivia
  boot/ResourceRelease
  boot/SceneLoadingHelper
  boot/SplashHandler
  boot/TitleBackdrop.qml
  boot/TriviaCard.qml
  boot/TriviaFacts.qml
  boot/TriviaFactsAsset
  boot/TriviaManager

  crosspromotion/Banner
  crosspromotion/CrossPromotion
  crosspromotion/CrossPromotionCheck
  crosspromotion/CrossPromotionContainer
  crosspromotion/CrossPromotionPanel.qml
  crosspromotion/MoreGamesWindow.qml
  crosspromotion/Polaroid
  crosspromotion/PolaroidAd
  crosspromotion/PolaroidCard.qml
  crosspromotion/Slide
  crosspromotion/SlideView.qml
  crosspromotion/BannerTile.qml
  crosspromotion/ZorvoGamesHandler

  consent/AttWindow.qml
  consent/AttWindowHandler
  consent/AttWindowWaiter
  consent/PrivacyManager
  consent/TermsAgreement
  consent/TermsWindow.qml
  consent/UpgradeCheck
  consent/WebpageBrowser

  dashboard/BalancePill.qml
  dashboard/CardCaption.qml
  dashboard/CashOutCard.qml
  dashboard/CashOutFace.qml
  dashboard/CursorEffect
  dashboard/CursorSparkle.qml
  dashboard/DashboardButtons
  dashboard/DashboardCard.qml
  dashboard/DashboardFetchRecovery
  dashboard/DashboardManager
  dashboard/DashboardReferences
  dashboard/DashboardRefresh
  dashboard/DashboardSetup
  dashboard/DashboardTimers
  dashboard/FooterLink.qml
  dashboard/MultiplierBadge.qml
  dashboard/PartyPowerBar.qml
  dashboard/PlayButton.qml
  dashboard/PlayLockPanel.qml
  dashboard/SignInCard.qml

  navigation/AppRedirect
  navigation/CashOutFlow
  navigation/HideViewBehaviour
  navigation/QueuedFlow
  navigation/SignInFlow
  navigation/UIController
  navigation/ViewController

  network/CheckNetworkHandler

  play/AdSkipHandler
  play/IAdMediator
  play/PlayHandler
  play/PlayHandlerButtons

  player/IPlayerStatus

  rating/RateHandler

  sound/SoundCues
  sound/SoundEffects
  sound/SoundEffectsChannel
  sound/SoundEffectsPlayer.qml
)
