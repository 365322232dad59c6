keltrum_sources(
  alerts/Alert
  alerts/AlertDisplay
  alerts/AlertManager
  alerts/AlertPanel
  alerts/AlertWindow.qml

  consent/PrivacyManager
  consent/TermsAgreement
  consent/TermsWindow.qml
  consent/UpgradeCheck
  consent/WebpageBrowser

  navigation/AppRedirect
  navigation/CashOutFlow
  navigation/HideViewBehaviour
  navigation/SignInFlow
  navigation/UIController
  navigation/ViewController

  network/CheckNetworkHandler

  play/PlayHandler

  player/IPlayerStatus

  rating/RateHandler

  sound/SoundCues
  sound/SoundEffects
  sound/SoundEffectsChannel
  sound/SoundEffectsPlayer.qml
)
