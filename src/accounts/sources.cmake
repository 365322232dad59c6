keltrum_sources(
  animation/LoadingAnimation

  country/CountryOption
  country/CountryPanel.qml
  country/CountryRow.qml
  country/CountrySelector

  profile/AvatarCategory.qml
  profile/AvatarCategoryList
  profile/AvatarTile.qml
  profile/ProfileEditWindow.qml
  profile/ProfileHeader.qml
  profile/ProfileUpdateResponse
  profile/UserAvatarHandler
  profile/UserProfileHandler

  providers/AppleAuth
  providers/CredentialHandler
  providers/ExternalAuth
  providers/FacebookAuth
  providers/GoogleAuth
  providers/TembrixAppleAuth

  settings/AccountCard.qml
  settings/AccountDeletionHandler
  settings/AccountDetails.qml
  settings/AccountOverview.qml
  settings/AccountSettings
  settings/AccountView.qml
  settings/ChangeEmail
  settings/ChangeEmailPanel.qml
  settings/ChangeEmailServerResponse
  settings/ChangeEmailVerification
  settings/DebuggerHandler
  settings/DeleteAccountVerification
  settings/DeletionPage.qml
  settings/DetailLine.qml
  settings/GameSettings
  settings/PageEntrance.qml
  settings/PanelCard.qml
  settings/ProviderRow.qml
  settings/QaPanel.qml
  settings/RowChevron.qml
  settings/SoundSettings.qml

  signin/AuthAttempts
  signin/AuthHandler
  signin/PasswordChecker
  signin/PasswordRules
  signin/ProviderButton.qml
  signin/RequirementLine.qml
  signin/SignInView.qml

  verification/CashOutVerification
  verification/IVerificationHandler
  verification/VerificationController
  verification/VerificationHandler
  verification/VerificationView.qml
)
