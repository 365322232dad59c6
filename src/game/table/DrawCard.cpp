/*
 * Keeps the stock and the waste as two lists whose last card is the top, and moves cards between
 * them. A draw shifts cards to the waste and records the step with `Compute`, which hands the
 * record back to `Undo` later. The lists change first; `SortCardDraw` then brings the waste's
 * views to the places that `PlaceOf` derives from the list. An empty stock turns a draw into a
 * recycle.
 */
#include "game/table/DrawCard.h"

#include "engine/core/Console.h"
#include "engine/core/Text.h"
#include "engine/motion/Tweens.h"
#include "game/screen/PlayGameController.h"
#include "game/settings/AudioController.h"
#include "game/table/Compute.h"
#include "game/table/HintDisplay.h"
#include "game/table/Table.h"
#include "game/table/Timings.h"

namespace {

constexpr int kFanSize = 3;
/// In front of the stock's cards, so that its highlight shows.
constexpr double kPileDepth = -59;
/// Drawn cards travel in front of the whole stock and waste, each in front of the one before.
constexpr double kTravelDepth = -25;
// The step only has to separate neighbours: card 10 of the waste travels at -25.2, card 11 at
// -25.22.
constexpr double kTravelDepthStep = 0.02;

Card& ViewOf(int value) {
  return Table::Instance()->GetCard(value);
}

// The fan is at most two thirds of a card wide, so one card width to either side covers it,
// including cards that are still shifting within it.
bool IsInFan(QPointF position) {
  const QPointF offset = position - GameData::GetPositionDraw();
  return qFuzzyIsNull(offset.y()) && std::abs(offset.x()) < GameData::CARD_WIDTH;
}

CardList Reversed(const CardList& cards) {
  return {cards.rbegin(), cards.rend()};
}

}  // namespace

std::optional<int> DrawCard::GetLastCardDrawn() const {
  return ListCardDrawn.isEmpty() ? std::nullopt : std::optional(ListCardDrawn.last());
}

void DrawCard::InitCardDraw(const CardList& stock) {
  ListCardResult = stock;
  ListCardDrawn.clear();
  resetDeck = false;
  _lock.Kill();
  emit lookChanged();
}

CardList DrawCard::GetListCardDraw() {
  // Copied before `InitCardDraw` empties both lists.
  const CardList all = ListCardDrawn + ListCardResult;
  InitCardDraw({});
  return all;
}

void DrawCard::Draw(GameData::eModeDraw mode) {
  if (HintDisplay::Instance()->IsShowingHint()) return Console::Log("not drawing, hint animation is playing");
  if (Table::Instance()->IsDrawingCards()) return Console::Log("not drawing, cards still being drawn");

  if (IsEmpty()) {
    // Recorded here and not in `Reset`; the marker stands in both the index and the card list, as
    // no single card is meant.
    Compute::Instance()->AddUndo(RecordedMove::kRecycle, {RecordedMove::kRecycle});
    return Reset();
  }

  Console::Log("draw box disabled");
  _lock.Kill();
  _lock = Tweens::After(this, Timings::kDrawLock, [] { Console::Log("draw box enabled"); });
  // Fewer than three cards left are drawn one by one, each with its own record and counted move: a
  // stock of 2 takes two undos to restore.
  if (mode == GameData::eModeDraw::OneCard) {
    DrawOne();
  } else if (ListCardResult.size() >= kFanSize) {
    DrawThree();
  } else {
    while (!IsEmpty()) DrawOne();
  }
  SortCardDraw();
  emit lookChanged();
  Table::Instance()->HasLost();
}

void DrawCard::Undo(const RecordedMove& move) {
  if (move.ColumnDes != Column::kDrawRecord) {
    const int played = move.ListCard.first();
    // The card goes back on top of the waste, and the sort at the end flies it there from its
    // column.
    ListCardDrawn << played;
    ViewOf(played).Assign(Column::kDRAW_STACK_COL_INDEX, move.Index);
    Table::Instance()->RecomputeOnceStill();
  } else if (move.Index == RecordedMove::kRecycle) {
    UndoRecycle();
  } else {
    UndoDraw(move.ListCard);
  }
  SortCardDraw();
  emit lookChanged();
}

void DrawCard::RemoveCard(int value) {
  ListCardDrawn.removeOne(value);
}

void DrawCard::SortCardDraw() const {
  for (qsizetype i = 0; i < ListCardDrawn.size(); ++i) {
    Card& card = ViewOf(ListCardDrawn[i]);
    const World::Position rest = card.Home();
    // A card already in place only gets its new depth, without a flight.
    if (card.Position().xy == rest.xy) {
      card.Place(rest);
      continue;
    }
    // A card that comes from outside the fan flies in front of it.
    const bool isJoining = card.IsBeingDrawn() || !IsInFan(card.Position().xy);
    const double depth = isJoining ? kTravelDepth - kTravelDepthStep * static_cast<double>(i) : rest.z;
    card.Place({card.Position().xy, depth});
    card.FlyTo({rest.xy, depth}, Timings::kDrawFlight, isJoining ? Card::Flight::BeingDrawn : Card::Flight::Moving,
               rest.z);
  }
}

World::Position DrawCard::PlaceOf(int value) const {
  if (!ListCardDrawn.contains(value)) return {GameData::GetPositionOrigin(), 0};
  // In a waste of 5, the top card has no shift and depth -4, the one at index 2 is shifted by two
  // steps at depth -2, and the bottom card has the same two steps at depth 0.
  const auto fromBottom = static_cast<double>(ListCardDrawn.indexOf(value));
  const double fromTop = static_cast<double>(ListCardDrawn.size()) - 1 - fromBottom;
  const double shift = GameData::CARDDRAW_RATIO * std::min<double>(fromTop, kFanSize - 1);
  return {GameData::GetPositionDraw() - QPointF(shift, 0), -fromBottom};
}

void DrawCard::OnStart() {
  World::Resize(*Item(), GameData::CARD_WIDTH, GameData::CARD_HEIGHT);
  World::Place(*Item(), {GameData::GetPositionOrigin(), kPileDepth});
}

int DrawCard::TakeFromStock() {
  // The stock must not be empty; `Draw` checks that before it gets here.
  const int value = ListCardResult.takeLast();
  ListCardDrawn << value;
  Console::Log(Format("Drawing card: {0}", ViewOf(value).ToString()));
  AudioController::Instance()->PlaySoundSortCard();
  return value;
}

void DrawCard::DrawOne() {
  Card& card = ViewOf(TakeFromStock());
  card.Default();
  // The flip is delayed by the length of the flight, so the card turns after it has arrived.
  card.TurnOver(true, Timings::kDrawFlip).Delay(Timings::kDrawFlight);
  Compute::Instance()->AddUndo(card.Index(), {card.Value()});
  PlayGameController::Instance()->CountMove();
}

void DrawCard::DrawThree() {
  // The index of the first card to leave, taken before the stock shrinks: 9 for a stock of 10.
  const int firstIndex = static_cast<int>(ListCardResult.size()) - 1;
  for (int i = 0; i < kFanSize; ++i) ViewOf(TakeFromStock()).Open();
  Compute::Instance()->AddUndo(firstIndex, ListCardDrawn.last(kFanSize));
  PlayGameController::Instance()->CountMove();
}

void DrawCard::Reset() {
  // Reversed so that the next pass deals the same order: cards drawn as 9, 8, 7 lie in the waste
  // with 7 on top, and the new stock has 9 on top again.
  ListCardResult = Reversed(std::exchange(ListCardDrawn, {}));
  for (const int value : std::as_const(ListCardResult)) {
    ViewOf(value).Default();
    ViewOf(value).ChangePosition();
  }
  resetDeck = true;
  emit lookChanged();
}

void DrawCard::UndoRecycle() {
  ListCardDrawn = Reversed(std::exchange(ListCardResult, {}));
  // The views are only opened here; `Undo` sorts the waste afterwards, which moves them.
  for (const int value : std::as_const(ListCardDrawn)) ViewOf(value).Open();
}

void DrawCard::UndoDraw(const CardList& cards) {
  for (const int value : cards) {
    // Taking from the waste's top reverses the draw: after drawing 9, 8, 7, the stock gets back 7,
    // 8, 9. `value` walks the same cards in drawn order, which only matters for the views.
    ListCardResult << ListCardDrawn.takeLast();
    Card& card = ViewOf(value);
    card.FlyTo({GameData::GetPositionOrigin(), kTravelDepth}, Timings::kUndoFlight, Card::Flight::BeingDrawn, 0,
               [&card] { card.Default(); });
  }
}

void DrawCard::SetHinted(bool isHinted) {
  // Signals only a real change, so repeated calls to hide a hint cost no update.
  if (std::exchange(_isHinted, isHinted) != isHinted) emit lookChanged();
}

#include "moc_DrawCard.cpp"
