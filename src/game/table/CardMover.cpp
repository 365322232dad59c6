/*
 * Moves the card views to places the model has already settled on; the board itself is not changed
 * here. A held run sits in `Result` and follows the pointer until `Drop` gives it up for a flight,
 * a return or a reset. `_landing` then times what has to wait for the cards: closing the waste's
 * fan, turning the uncovered card and recomputing the table.
 */
#include "game/table/CardMover.h"

#include "engine/motion/Tweens.h"
#include "game/settings/AudioController.h"
#include "game/table/DrawCard.h"
#include "game/table/Table.h"
#include "game/table/Timings.h"

namespace {

constexpr double kDragDepth = -60;

/// A run stays in front of the other columns until it has landed.
void FlyHome(Card& card, int cardInRun, double seconds) {
  // Callers assign the column and index first, so that this is the new home and not the one the
  // card is leaving.
  const World::Position home = card.Home();
  card.Place({card.Position().xy, kDragDepth - cardInRun});
  card.FlyTo({home.xy, card.Position().z}, seconds, Card::Flight::Moving, home.z);
}

}  // namespace

void CardMover::DragCard(QPointF position) const {
  for (int k = 0; k < Result.size(); ++k) {
    Card& card = Table::Instance()->GetCard(Result[k]);
    card.SetLifted(true);
    card.Place({position - QPointF(0, GameData::CARD_RATIO * k), kDragDepth - k});
  }
}

void CardMover::MoveCardResultToColumn(int column, int start, std::optional<int> cardToTurn) {
  int k = 0;
  for (const int value : Drop()) {
    Card& card = Table::Instance()->GetCard(value);
    card.Assign(column, start + k);
    FlyHome(card, k, Timings::MoveFlight(k));
    AudioController::Instance()->PlaySoundSortCard();
    ++k;
  }
  // The last card, k - 1, sets the wait: for a run of three that is `MoveFlight(2)`. The held run
  // must not be empty, or the index would be -1.
  _landing = Tweens::After(this, Timings::MoveFlight(k - 1), [this, cardToTurn] { FinishMove(cardToTurn); });
}

void CardMover::ReturnRun() {
  for (const int value : Drop()) {
    Table::Instance()->GetCard(value).ChangePosition();
    AudioController::Instance()->PlaySoundWrong();
  }
}

void CardMover::AnimationCard(int value) {
  Table::Instance()->GetCard(value).TurnOver(true, Timings::kFlip);
}

void CardMover::Undo(const RecordedMove& move, std::optional<int> cardToCover) {
  Table& table = *Table::Instance();
  if (cardToCover) table.GetCard(*cardToCover).TurnOver(false, Timings::kUndoFlip);
  for (int k = 0; k < move.ListCard.size(); ++k) {
    Card& card = table.GetCard(move.ListCard[k]);
    card.Assign(move.Column, move.Index + k);
    FlyHome(card, k, Timings::kUndoFlight);
  }
  _landing = Tweens::After(this, Timings::kUndoFlight, [] { Table::Instance()->RecomputeOnceStill(); });
}

void CardMover::Reset() {
  Drop();
  // Without this, a landing already under way would still turn its card and recompute the table.
  _landing.Kill();
}

CardList CardMover::Drop() {
  for (const int value : std::as_const(Result)) Table::Instance()->GetCard(value).SetLifted(false);
  // The list is emptied as it is handed over, so a second release finds nothing to move.
  return std::exchange(Result, {});
}

void CardMover::FinishMove(std::optional<int> cardToTurn) {
  DrawCard::Instance()->SortCardDraw();
  DrawCard::Instance()->resetDeck = false;
  if (cardToTurn) AnimationCard(*cardToTurn);
  Table::Instance()->RecomputeOnceStill();
}

#include "moc_CardMover.cpp"
