/*
 * Each time it is enabled, fills in a random fact and a fresh number; the transition handler
 * passes the clouds' direction to the animator while the item is active.
 */
#include "shell/boot/LoadingScreenTrivia.h"

#include "engine/core/Random.h"
#include "engine/scene/SceneObject.h"

QString LoadingScreenTrivia::FactNumberText(qint64 number) {
  return number == 0 ? "#" : "#" + QString::number(number);
}

void LoadingScreenTrivia::OnEnable() {
  if (triviaText && facts) triviaText->setProperty("text", facts->GetRandomFact());
  if (triviaFactNumberText) triviaFactNumberText->setProperty("text", FactNumberText(RandomFactNumber()));
}

// Appends one digit at a time: 0, 0, 4, 2 gives 42. With no digits to draw the result is 0.
qint64 LoadingScreenTrivia::RandomFactNumber() const {
  qint64 number = 0;
  for (int digit = 0; digit < numRandomDigits; ++digit) number = number * 10 + Random::Range(0, 10);
  return number;
}

void LoadingScreenTrivia::OnLoadingScreenTransition(bool transitionIn, bool /*firstLoad*/) {
  if (animator && SceneObject::IsActiveInHierarchy(Item())) animator->SetBool(kTransitionIn, transitionIn);
}

#include "moc_LoadingScreenTrivia.cpp"
