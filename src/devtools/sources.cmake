keltrum_sources(
  autoplay/SolitaireBot
)
