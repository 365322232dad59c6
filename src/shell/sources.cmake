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
