/*
 * Chains the flights by callbacks: each landing in DrawRectangle starts the next card, and after
 * the last one MoveRect sends all cards on to the next pile at once. The flag _isPlaying gates
 * that chain and lets the finished event be raised once a run.
 */
#include "game/table/RectangleWinAnimation.h"

#include "engine/core/Console.h"
#include "engine/core/Text.h"
#include "game/settings/AudioController.h"
#include "game/table/GameData.h"
#include "game/table/Timings.h"

namespace {

constexpr int kPiles = CardValue::kSuitCount;
constexpr double kShareOfWidth = 0.8;

// Measured to the cards' centres, so opposite piles span 80% of the screen's width less one card
// width, outer edges included.
double CalculateRadius() {
  return (GameData::SCREEN_WIDTH / World::kPixelsPerUnit * kShareOfWidth - 2 * GameData::CARD_WIDTH) / 2;
}

/// Hearts at the top, then Diamonds, Spades and Clubs.
int FirstPileOf(int value) {
  return kPiles - 1 - CardValue::Suit(value);
}

}  // namespace

void RectangleWinAnimation::Play(const QList<Card*>& cards) {
  _cards = cards;
  _radius = CalculateRadius();
  Console::Log(Format("calculated radius of win animation: {0}", _radius));
  _isPlaying = true;
  DrawRectangle(0);
}

void RectangleWinAnimation::StopAnimation() {
  if (std::exchange(_isPlaying, false)) OnAnimationFinished.Raise();
}

void RectangleWinAnimation::DrawRectangle(int step) {
  if (!_isPlaying) return;
  if (step == CardValue::kCount) return MoveRect();
  // Step 0 flies the highest value; each later card lands one unit further in front.
  const int value = CardValue::kCount - 1 - step;
  _cards[value]->FlyTo({Anchor(FirstPileOf(value)), -static_cast<double>(step)}, Timings::kTIME_MOVE,
                       Card::Flight::Cosmetic, {}, [this, step] { DrawRectangle(step + 1); });
  AudioController::Instance()->PlaySoundSortCard();
}

void RectangleWinAnimation::MoveRect() {
  for (Card* card : std::as_const(_cards)) {
    const int rank = CardValue::Rank(card->Value());
    // The end of the run hangs on the highest value's flight alone. Flights lengthen with rank: 1
    // s for rank 0, 1.03 s for rank 2.
    const bool isLast = card == _cards.constLast();
    const auto onArrival = [this, isLast] {
      if (isLast) StopAnimation();
    };
    card->FlyTo({Anchor(FirstPileOf(card->Value()) + 1), -static_cast<double>(rank)}, Timings::QuarterTurn(rank),
                Card::Flight::Cosmetic, {}, onArrival)
        .Ease(QEasingCurve::InOutQuad);
  }
  AudioController::Instance()->PlaySoundSortCard();
}

QPointF RectangleWinAnimation::Anchor(int pile) const {
  // The quarter turn asks for one pile further, so pile 3 becomes 4 and wraps to 0, the top.
  constexpr std::array<QPointF, kPiles> kDirections{{{0, 1}, {1, 0}, {0, -1}, {-1, 0}}};
  return kDirections[pile % kPiles] * _radius;
}
