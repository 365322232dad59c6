keltrum_sources(
)
