keltrum_sources(
  animation/LoadingAnimation

  profile/AvatarCategory.qml
  profile/AvatarCategoryList
  profile/AvatarTile.qml
  profile/ProfileEditWindow.qml
  profile/ProfileHeader.qml
  profile/ProfileUpdateResponse
  profile/UserAvatarHandler
  profile/UserProfileHandler
)
