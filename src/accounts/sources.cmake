keltrum_sources(
  animation/LoadingAnimation
)
