keltrum_sources(
  links/AppLaunchCommand
)
