/*
 * Runs a deal as a chain: Restart picks an order and hands it to the board and the stock,
 * StackCards gathers the views, and SortCardsIntoTableaus flies out one column after another once
 * BeginMovingCardsToTableaus is called. The flag sortingIntoTableaus is set at the start of that
 * chain and cleared at its end; IsBusy reads it, and so touches stay off in between. The deal's
 * delayed steps belong to ThisDeal, so a new deal drops those of the old one. Column spacing lives
 * in CardColumnRatios and is recomputed only once the table has come to rest.
 */
#include "game/table/Table.h"

#include "engine/core/Console.h"
#include "engine/core/Numbers.h"
#include "engine/core/Text.h"
#include "engine/motion/Tweens.h"
#include "engine/scene/Find.h"
#include "engine/scene/Resources.h"
#include "engine/tasks/Wait.h"
#include "game/lifecycle/PlatformGameManager.h"
#include "game/rules/CardControl.h"
#include "game/screen/PlayGameController.h"
#include "game/settings/AudioController.h"
#include "game/table/CameraPositionAdjuster.h"
#include "game/table/CardMover.h"
#include "game/table/Compute.h"
#include "game/table/Config.h"
#include "game/table/DrawCard.h"
#include "game/table/Finale.h"
#include "game/table/HintDisplay.h"
#include "game/table/Timings.h"

namespace {

// A larger z lies further back, and cards laid out by PlaceOf have a z of 0 or less from index 0
// on, so the frames stay behind them.
constexpr double kFrameDepth = 2;
/// Dealt cards fly in front of the stock, each in front of the one before.
constexpr double kDealDepth = -CardValue::kCount;
constexpr double kDealDepthStep = 0.02;

QQuickItem* InstantiateCardSized(QQmlComponent* source, QQuickItem* parent) {
  return Resources::Instantiate(
      source, parent, [](QQuickItem& item) { World::Resize(item, GameData::CARD_WIDTH, GameData::CARD_HEIGHT); });
}

}  // namespace

void Table::OnCreate() {
  SingleInstance::OnCreate();
  Time::SetTargetFrameRate(Timings::kFrameRate);
  CameraPositionAdjuster::AdjustmentMade.Subscribe(this, &Table::OnSafeZoneChanged);
}

// The views must exist before StackCards walks them, and Restart must fill the stock before
// StackCards looks cards up in it. The card back comes last because an index chosen before the
// first deal had no cards to apply to.
void Table::InitTable() {
  CloneCard();
  CloneBG();
  CardValues = CardControl::InitCardValue();
  Restart();
  StackCards();
  ChangeCardBack(cardBackIndex);
}

void Table::ResetTable() {
  // Renewed first, so that callbacks still pending from the old deal cannot act on the new one;
  // the gathering timer below already belongs to the new deal.
  _thisDeal.Renew();
  HintDisplay::Instance()->HideHint();
  CardMover::Instance()->Reset();
  Restart();
  for (Card* card : std::as_const(Cards)) {
    card->FlyTo({GameData::GetPositionOrigin(), card->Position().z}, Timings::kGather, Card::Flight::Cosmetic);
  }
  Tweens::After(ThisDeal(), Timings::kGather, [this] { StackCards(); });
}

void Table::BeginMovingCardsToTableaus() {
  SortCardsIntoTableaus(0);
}

// Changes neither the board nor DealtOrder. It has no effect on the next layout if SetNextDeal has
// supplied an order.
void Table::SortOrderDescending() {
  std::ranges::sort(CardValues, std::greater());
}

void Table::ChangeCardBack(int index) {
  cardBackIndex = index;
  for (Card* card : std::as_const(Cards)) card->SetCardBack(index);
}

// Appending in order of value is what lets GetCard use a value as the index into Cards.
void Table::CloneCard() {
  for (int value = 0; value < CardValue::kCount; ++value) {
    Cards << Find::On<Card>(InstantiateCardSized(CardTemplate, Item()));
    Cards.last()->SetValue(value);
  }
}

void Table::CloneBG() {
  for (const int column : Column::kFoundationsFirst) {
    QQuickItem* frame = InstantiateCardSized(m_BG, Item());
    frame->setProperty("isFoundation", Column::IsFoundation(column));
    World::Place(*frame, {GameData::GetPositionColumn(column), kFrameDepth});
  }
}

void Table::Restart() {
  sortingIntoTableaus = true;
  _areAllCardsBlocked = false;
  CardColumnRatios.fill(GameData::CARD_RATIO);
  // A supplied order is used once and laid out as it is, without Shuffle or Shape. The deal after
  // it shuffles again, starting from that order.
  if (_nextDeal) {
    CardValues = std::move(*_nextDeal);
    _nextDeal.reset();
  } else {
    CardControl::ShuffleCards(CardValues);
    CardControl::Shape(CardValues);
  }
  _dealtOrder = CardValues;
  Compute::Instance()->InitData(CardControl::LayOut(CardValues));
  ::DrawCard::Instance()->InitCardDraw(CardControl::StockOf(CardValues));
}

void Table::StackCards() {
  const CardList& stock = ::DrawCard::Instance()->Stock();
  for (Card* card : std::as_const(Cards)) {
    card->ResetCard();
    // A card that is not in the stock gets index -1 here; SortCardsIntoTableaus gives it its real
    // column and index later.
    card->Assign(Column::kDRAW_STACK_COL_INDEX, static_cast<int>(stock.indexOf(card->Value())));
    card->ChangePosition();
  }
}

// A column's cards fly together. When its top card lands, that card turns over and the next column starts.
void Table::SortCardsIntoTableaus(int column) {
  const auto& columns = Compute::Instance()->GetBoard().columns;
  // Runs one step behind the flights: the call for column 3 turns the last card of column 2. The
  // call with column equal to kTableauCount therefore still has a card to turn before it ends the
  // deal.
  if (column > 0) CardMover::Instance()->AnimationCard(columns[column - 1].last());
  if (column == Column::kTableauCount) return HandleOnDone();

  for (int index = 0; index <= column; ++index) {
    Card& card = GetCard(columns[column][index]);
    // The third card of a column flies at -52 - 0.04 = -52.04, in front of the second at -52.02.
    // Its resting depth is passed to FlyTo separately.
    const double depth = kDealDepth - kDealDepthStep * index;
    card.Assign(column, index);
    card.Place({card.Position().xy, depth});
    card.FlyTo({card.Home().xy, depth}, Timings::DealFlight(index), Card::Flight::Moving, card.Home().z)
        .Ease(QEasingCurve::InCubic);
    AudioController::Instance()->PlaySoundSortCard();
  }
  // The column's last card has the longest flight, so its time covers the whole column: 0.15 s for
  // column 0, 0.25 s for column 2.
  Tweens::After(ThisDeal(), Timings::DealFlight(column), [this, column] { SortCardsIntoTableaus(column + 1); });
}

void Table::HandleOnDone() {
  sortingIntoTableaus = false;
  PlayGameController::Instance()->ActiveUI(true);
  PlayGameController::Instance()->ActiveHintButton(true);
}

World::Position Table::PlaceOf(int column, int index) const {
  // The drop is subtracted because y points upwards. With a step of 0.5, index 3 lies 1.5 below
  // the column's top and at z -3. Outside the tableaus the cards share one spot and differ in
  // depth only.
  const double drop = Column::IsTableau(column) ? GetCardRatioForColumn(column) * index : 0;
  return {GameData::GetPositionColumn(column) - QPointF(0, drop), -static_cast<double>(index)};
}

double Table::GetCardRatioForColumn(int column) const {
  return Column::IsTableau(column) ? CardColumnRatios.at(column) : GameData::CARD_RATIO;
}

void Table::RecomputeOnceStill() {
  RecomputeWhenStill().Start(ThisDeal());
}

void Table::OnSafeZoneChanged() {
  StartRoutine(RecomputeNextFrame());
}

Routine Table::RecomputeWhenStill() {
  // Moving cards while they are held or in flight would disturb them, so the new steps wait until
  // the mover and the table are both at rest.
  co_await Wait::Until(
      [this] { return !IsBusy() && CardMover::Instance()->Held().isEmpty() && GetNumCardsInFlightFromTouch() == 0; });
  RecomputeStackCardRatios();
}

Routine Table::RecomputeNextFrame() {
  co_await Wait::NextFrame();
  co_await RecomputeWhenStill();
}

void Table::RecomputeStackCardRatios() {
  const double limit = World::FromPixels(_stackLimiter->mapToItem(Item(), {0, 0})).y();
  const Board& board = Compute::Instance()->GetBoard();
  for (const int column : Column::kTableau) {
    // How far the last card's centre may lie below the first's. With the column at y 2, the limit
    // at -3 and a card height of 2, that is 2 + 3 - 1 = 4.
    const double room = GameData::GetPositionColumn(column).y() - limit - GameData::CARD_HEIGHT / 2;
    const int gaps = board.Size(column) - 1;
    // Eleven cards have ten gaps, so a room of 4 allows a step of at most 0.4. Starting from
    // CARD_RATIO rather than the present step lets a shortened column loosen again. An empty
    // column or a single card keeps the default and avoids a division by zero.
    const double step = gaps > 0 ? std::min(GameData::CARD_RATIO, room / gaps) : GameData::CARD_RATIO;
    // Cards in a column whose step has not changed are left alone.
    if (Approximately(static_cast<float>(step), static_cast<float>(CardColumnRatios[column]))) continue;

    Console::Log(Format("column {0} now has a step of {1:.3f}", column, step));
    CardColumnRatios[column] = step;
    for (const int value : board.columns[column]) GetCard(value).UpdatePosition();
  }
}

// Inside Table this method hides the class of the same name, which is why the body writes
// ::DrawCard.
void Table::DrawCard() {
  if (PlatformGameManager::GameStatus() != PlatformGameState::Playing || sortingIntoTableaus) return;
  ::DrawCard::Instance()->Draw(GameData::MODEDRAW);
  ::DrawCard::Instance()->TurnOffShowHint();
}

bool Table::HasLost() {
  const PlatformGameState state = PlatformGameManager::GameStatus();
  if (state == PlatformGameState::Lose) return true;
  // CheckLose stands last because it can clear resetDeck; a won game or a running finale must not
  // reach it.
  if (state == PlatformGameState::Win || Finale::Instance()->IsShowAnimation() || !CheckLose()) return false;
  BlockAllCard();
  PlayGameController::Instance()->ShowLose();
  return true;
}

/// Lost: a whole pass through the stock, since a recycle, has offered no hint.
bool Table::CheckLose() const {
  auto& pile = *::DrawCard::Instance();
  // Any hint voids the pass made so far: resetDeck has to be set again before an empty stock
  // counts as a loss.
  if (Compute::Instance()->GetNumHints() > 0) pile.resetDeck = false;
  Console::Log(Format("stock empty: {0}; resetDeck: {1}", pile.IsEmpty(), pile.resetDeck));
  return pile.IsEmpty() && pile.resetDeck;
}

void Table::BlockClick() {
  _areClicksBlocked = true;
  Console::Log("clicks blocked");
}

void Table::EnableClick() {
  Console::Log("clicks enabled");
  _areClicksBlocked = false;
}

void Table::BlockAllCard() {
  Console::Log("Blocking all cards");
  _areAllCardsBlocked = true;
}

void Table::EnableAllCard() {
  // Lifts both blocks, whereas EnableClick leaves the one set by BlockAllCard in place.
  _areAllCardsBlocked = false;
  _areClicksBlocked = false;
}

bool Table::IsBusy() const {
  // A block from BlockClick is not counted here. It stops touches through AcceptsTouches, but
  // IsStill can hold and column spacing can be recomputed during it.
  return sortingIntoTableaus || _areAllCardsBlocked || CardMover::Instance()->IsLanding() ||
         HintDisplay::Instance()->IsShowingHint() || Finale::Instance()->IsShowAnimation();
}

bool Table::AcceptsTouches() const {
  return Config::CanClickCards && !_areClicksBlocked && !IsBusy();
}

bool Table::IsStill() const {
  return !IsBusy() && !Compute::Instance()->IsDragging() && GetNumCardsInFlightFromTouch() == 0 && !AreCardsFlipping();
}

bool Table::IsDrawingCards() const {
  const auto isTurningUp = [this](int value) { return GetCard(value).IsFlipping(); };
  return GetNumCardsInFlightFromDrawing() > 0 || std::ranges::any_of(::DrawCard::Instance()->Waste(), isTurningUp);
}

bool Table::AreCardsFlipping() const {
  return std::ranges::any_of(Cards, &Card::IsFlipping);
}

int Table::GetNumCardsInFlightFromDrawing() const {
  return static_cast<int>(std::ranges::count_if(Cards, &Card::IsBeingDrawn));
}

int Table::GetNumCardsInFlightFromTouch() const {
  return static_cast<int>(std::ranges::count_if(Cards, &Card::IsMoving));
}

void Table::PrintCardsInFlight() const {
  for (const Card* card : Cards) {
    if (card->IsBeingDrawn()) {
      Console::Log(Format("{0} - being drawn", card->ToString()));
    } else if (card->IsMoving()) {
      Console::Log(Format("{0} - being moved", card->ToString()));
    }
  }
}

#include "moc_Table.cpp"
