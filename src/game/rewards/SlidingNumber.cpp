/*
 * Moves a number towards its target each frame and writes it, rounded, into the text, while the
 * animator is told whether it is moving.
 */
#include "game/rewards/SlidingNumber.h"

#include "engine/time/Time.h"

void SlidingNumber::AddToNumber(float value) {
  initialNumber = currentNumber;
  desiredNumber = currentNumber + value;
}

void SlidingNumber::OnCreate() {
  // Still, at its first value, until something adds to it.
  currentNumber = desiredNumber = initialNumber = kInitialNumber;
}

void SlidingNumber::OnUpdate() {
  if (currentNumber == desiredNumber) return SetChanging(false);
  SetChanging(true);
  // With `animationTime` 1.5, a frame of 0.02 seconds and a change of 300, the step is 9. The
  // clamps below land exactly on the target, which the equality test above relies on to stop.
  const float step =
      animationTime * static_cast<float>(Time::Delta(TimeBase::Scaled)) * std::abs(desiredNumber - initialNumber);
  if (initialNumber < desiredNumber) {
    currentNumber = std::min(currentNumber + step, desiredNumber);
  } else {
    currentNumber = std::max(currentNumber - step, desiredNumber);
  }
  if (LoyaltyPointsText) LoyaltyPointsText->setProperty("text", QString::number(qRound(currentNumber)));
}

void SlidingNumber::SetChanging(bool isChanging) {
  if (pointsAnimator) pointsAnimator->SetBool(Changing, isChanging);
}

#include "moc_SlidingNumber.cpp"
