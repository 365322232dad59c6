keltrum_sources(
  animation/LoadingAnimation

  profile/AvatarCategory.qml
  profile/AvatarCategoryList
  profile/AvatarTile.qml
  profile/UserAvatarHandler
)
