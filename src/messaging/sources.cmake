keltrum_sources(
  links/AppLaunchCommand
  links/OpenableUrl
)
