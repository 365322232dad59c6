keltrum_sources(
  autoplay/SolitaireBot

  test_loops/TestLoops
)
