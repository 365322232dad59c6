#include "local/device/SimulatedReviewPrompt.h"

#include <algorithm>

#include "local/Journal.h"

void SimulatedReviewPrompt::Show() {
  _isOpen = true;
  _stars = 0;
  emit changed();
}

void SimulatedReviewPrompt::Choose(int stars) {
  _stars = std::clamp(stars, 0, 5);
  emit changed();
}

void SimulatedReviewPrompt::Close(int stars) {
  if (!std::exchange(_isOpen, false)) return;
  _journal.Record("store_review_answer", {{"stars", stars}});
  emit changed();
}

#include "moc_SimulatedReviewPrompt.cpp"
