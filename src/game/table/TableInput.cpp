/*
 * Press picks up a card or draws from the stock, Move only stores the pointer, and OnUpdate passes
 * it to Compute as a drag. Release and Cancel both empty _held before they end the drag, so each
 * drag ends once.
 */
#include "game/table/TableInput.h"

#include "game/table/Compute.h"
#include "game/table/DrawCard.h"
#include "game/table/Table.h"

namespace {

bool Covers(QPointF centre, QPointF point) {
  const QPointF offset = point - centre;
  return std::abs(offset.x()) <= GameData::CARD_WIDTH / 2 && std::abs(offset.y()) <= GameData::CARD_HEIGHT / 2;
}

Card* FrontCardAt(QPointF point) {
  Card* front = nullptr;
  for (Card* card : Table::Instance()->AllCards()) {
    // The smallest z is in front; on a tie the card found first stays.
    if (Covers(card->Position().xy, point) && (!front || card->Position().z < front->Position().z)) front = card;
  }
  return front;
}

bool MayBePickedUp(const Card& card) {
  if (!card.IsFlip() || card.IsMoving()) return false;
  // Of the waste, only the card drawn last may be taken.
  if (Column::IsDrawStack(card.Column())) return card.Value() == DrawCard::Instance()->GetLastCardDrawn();
  // While it turns face down after an undo it still shows its face.
  return !Compute::Instance()->GetBoard().IsFaceDown(card.Column(), card.Index());
}

}  // namespace

void TableInput::Press(QPointF point) {
  Move(point);
  if (_held || !Table::Instance()->AcceptsTouches()) return;
  // The stock's spot is tested before the cards, so a press there never picks one up, even while
  // drawing is locked.
  if (Covers(GameData::GetPositionOrigin(), _pointer)) {
    if (!DrawCard::Instance()->IsLocked()) Table::Instance()->DrawCard();
  } else if (Card* card = FrontCardAt(_pointer); card && MayBePickedUp(*card)) {
    _held = card;
    Compute::Instance()->HandleOnTouch(card->Column(), card->Index(), card->Value(), card->Position().xy);
  }
}

void TableInput::Move(QPointF point) {
  _pointer = World::FromPixels(point);
}

void TableInput::Release(QPointF point) {
  Move(point);
  // A flick may end before the next frame has dragged the card there.
  OnUpdate();
  // OnUpdate may just have cancelled the drag because touches are blocked; _held is then empty and
  // nothing is dropped.
  if (const auto card = std::exchange(_held, {})) Compute::Instance()->HandleEndDrag(card->Position().xy);
}

void TableInput::Cancel() {
  if (std::exchange(_held, {})) Compute::Instance()->CancelDrag();
}

void TableInput::OnUpdate() {
  if (!_held) return;
  if (!Table::Instance()->AcceptsTouches()) return Cancel();
  Compute::Instance()->HandleOnDrag(_pointer);
}

#include "moc_TableInput.cpp"
