/*
 * Moves and turns one card. Assign only records where the card belongs, Home turns that into a
 * position, and Place or FlyTo takes it there. Both move it through MoveItem, which keeps
 * _position and the item in step.
 */
#include "game/table/Card.h"

#include "engine/motion/Tweens.h"
#include "game/table/DrawCard.h"
#include "game/table/Table.h"
#include "game/table/Timings.h"

void Card::SetValue(int value) {
  SetLook(m_Value, value);
  Item()->setObjectName(ToString());
}

void Card::SetCardBack(int index) {
  SetLook(IndexCardBack, index);
}

void Card::Assign(int column, int index) {
  m_column = column;
  m_Index = index;
}

World::Position Card::Home() const {
  // In the draw stack the place is looked up by the card's value, and m_Index is not used.
  return Column::IsDrawStack(m_column) ? DrawCard::Instance()->PlaceOf(m_Value)
                                       : Table::Instance()->PlaceOf(m_column, m_Index);
}

void Card::Place(const World::Position& position) {
  // A flight left running would pull the card away again at its next step.
  _flight.Kill();
  MoveItem(position);
}

void Card::UpdatePosition() {
  FlyTo(Home(), Timings::kRestack, Flight::Cosmetic).Ease(QEasingCurve::OutCubic);
}

Tween Card::FlyTo(const World::Position& target, double seconds, Flight flight, std::optional<double> restZ,
                  std::function<void()> onArrival) {
  _flight.Kill();
  _flightKind = flight;
  return _flight = Tweens::Value(this, _position, target, seconds, [this](const World::Position& at) {
                     MoveItem(at);
                   }).OnComplete([this, restZ, onArrival = std::move(onArrival)] {
    // Changes only the depth, and does so before onArrival, which therefore finds the card at
    // rest.
    if (restZ) MoveItem({_position.xy, *restZ});
    if (onArrival) onArrival();
  });
}

Tween Card::TurnOver(bool faceUp, double seconds) {
  const auto narrow = [this](double factor) { SetWidthFactor(factor); };
  _flip.Kill();
  return _flip = Tweens::Sequence(this)
                     .Append(Tweens::Value(this, _widthFactor, 0.0, seconds, narrow))
                     .AppendCallback([this, faceUp] { SetLook(_isFlip, faceUp); })
                     .Append(Tweens::Value(this, 0.0, 1.0, seconds, narrow));
}

void Card::ResetCard() {
  Default();
  HideHint();
  SetLifted(false);
  Assign(Column::kDRAW_STACK_COL_INDEX, -1);
}

void Card::MoveItem(const World::Position& position) {
  _position = position;
  World::Place(*Item(), position);
}

void Card::ShowFace(bool faceUp) {
  _flip.Kill();
  // A flip killed halfway leaves the card narrow, so the full width has to be restored here.
  SetWidthFactor(1);
  SetLook(_isFlip, faceUp);
}

void Card::SetWidthFactor(double factor) {
  if (std::exchange(_widthFactor, factor) != factor) emit widthFactorChanged();
}

#include "moc_Card.cpp"
