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

  consent/AttWindow.qml
  consent/AttWindowHandler
  consent/AttWindowWaiter
  consent/PendingConsent
  consent/PrivacyManager
  consent/TermsAgreement
  consent/TermsWindow.qml
  consent/UpgradeCheck
  consent/WebpageBrowser

  navigation/UIController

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
