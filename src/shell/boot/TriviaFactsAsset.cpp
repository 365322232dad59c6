/*
 * Picks one fact at random, or gives an empty text when there are none.
 */
#include "shell/boot/TriviaFactsAsset.h"

#include "engine/core/Random.h"

QString TriviaFactsAsset::GetRandomFact() const {
  if (_triviaFacts.isEmpty()) return {};
  return _triviaFacts[Random::Range(0, static_cast<int>(_triviaFacts.size()))];
}

#include "moc_TriviaFactsAsset.cpp"
