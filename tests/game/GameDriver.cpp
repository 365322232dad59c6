/*
 * Plays the real app as a player would and compares the table's model with what is drawn. Begin
 * fixes the shuffle and the settings, then Enter starts the app and reaches the game scene. The
 * tapping and dragging helpers turn cards or columns into stage points, touch them and end in
 * Settle, so the next step finds the table at rest. Arrange skips play and writes a position into
 * model and cards alike, and WinAtOnce and LoseAtOnce build on it. A failed ASSERT leaves only the
 * helper it stands in; the caller goes on.
 */
#include "game/GameDriver.h"

#include <QScopeGuard>

#include "data/user_data/UserDataManager.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Stage.h"
#include "engine/tasks/Cancellation.h"
#include "framework/helpers/RandomHandler.h"
#include "framework/scenes/SceneChecker.h"
#include "game/lifecycle/PlatformGameManager.h"
#include "game/rules/CardControl.h"
#include "game/screen/SolitaireGameHandler.h"
#include "game/settings/DrawMode.h"
#include "shell/play/PlayHandler.h"

namespace {

using testing::AssertionFailure;
using testing::AssertionResult;
using testing::AssertionSuccess;

QPointF OnStage(QPointF world) {
  // World units become pixels of the table's item first, and only then points on the stage, where
  // touches and drawn items are compared.
  return Table::Instance()->Item()->mapToItem(Stage::Get(), World::ToPixels(world));
}

/// Judges by the item that is drawn, not by what the card believes.
AssertionResult IsShownAt(int value, QPointF place, bool isFaceUp, std::optional<int> under) {
  const Card& card = Table::Instance()->GetCard(value);
  const auto failure = [&] { return AssertionFailure() << card.ToString().toStdString(); };
  if (QLineF(SceneObject::WorldPosition(card.Item()), OnStage(place)).length() > 0.01)
    return failure() << " is misplaced";
  if (card.IsFlip() != isFaceUp || card.property("widthFactor") != 1.0) return failure() << " faces the wrong way";
  if (card.property("isHinted").toBool() || card.property("isLifted").toBool()) return failure() << " is still marked";
  // Draw order is checked only against the card directly beneath. Going up a column in this way
  // covers the whole pile, and a card with nothing under it passes no value.
  if (under && card.Item()->z() <= Table::Instance()->GetCard(*under).Item()->z()) return failure() << " is buried";
  return AssertionSuccess();
}

std::optional<int> Below(const CardList& cards, qsizetype index) {
  return index > 0 ? std::optional(cards[index - 1]) : std::nullopt;
}

}  // namespace

int operator""_card(const char* name, size_t length) {
  const QString text = QString::fromLatin1(name, static_cast<qsizetype>(length));
  const auto rank = QString("A 2 3 4 5 6 7 8 9 10 J Q K").split(' ').indexOf(text.chopped(1));
  // Ranks count from 0 in steps of four, with the suits in the order C, S, D, H. "QH" gives 11 * 4
  // + 3 = 47 and "10S" gives 9 * 4 + 1 = 37. The last character must be the suit.
  return static_cast<int>(rank * CardValue::kSuitCount + QString("CSDH").indexOf(text.back()));
}

void GameDriver::Begin(const Deal& deal) {
  // The generator and the draw mode have to be in place before Enter, because the deal made there
  // uses them.
  RandomHandler::Replace(CardControl::kShuffleStream, RandomHandler::Generator(deal.seed));
  DrawMode::Save(deal.cardsPerDraw);
  PlatformGameManager::OnGameWin.Subscribe(Owner::App(), [this] { ++wins; });
  PlatformGameManager::OnGameLose.Subscribe(Owner::App(), [this] { ++losses; });
  Enter();
  // The local server offers undo through its remote settings.
  if (deal.offersUndo) ASSERT_TRUE(WaitUntil([] { return SolitaireGameHandler::GameCheatsEnabled() == true; }));
  Settle();
}

void GameDriver::Enter() {
  Start();
  if (SceneChecker::IsInGameScene()) return Settle();
  PlayFromDashboard();
}

void GameDriver::PlayFromDashboard() {
  Tap("Play");
  ASSERT_TRUE(WaitUntil([] { return HasArrived() && SceneChecker::IsInGameScene(); }));
  Settle();
}

void GameDriver::ReloadGameScene() {
  bool hasDealt = false;
  const CancellationSource listening;
  // The handler writes to a local variable by reference. The guard is declared last and so is
  // destroyed first, which ends the subscription while hasDealt still exists, even if an ASSERT
  // returns early.
  const auto stopListening = qScopeGuard([&] { listening.Cancel(); });
  PlatformGameManager::OnGameLoaded.Subscribe(Owner(listening.Token()), [&] {
    PlayHandler::Instance()->ShowAd();
    hasDealt = true;
  });
  Await(Scenes::Load("game"));
  ASSERT_TRUE(WaitUntil([&] { return hasDealt; }));
}

void GameDriver::Settle() {
  const auto isOver = [] { return PlatformGameManager::GameStatus() != PlatformGameState::Playing; };
  // A finished game counts as settled at once, without a look at the table or the pile. Otherwise
  // a move that ends the game might wait for a state that no longer comes.
  ASSERT_TRUE(WaitUntil([&] { return isOver() || (Table::Instance()->IsStill() && !Pile().IsLocked()); }));
}

void GameDriver::Arrange(const std::vector<CardList>& tableau, const std::vector<int>& faceDown,
                         const CardList& stock) {
  Board board;
  std::ranges::copy(tableau, board.columns.begin());
  std::ranges::copy(faceDown, board.cardFlip.begin());
  for (int value = 0; value < CardValue::kCount; ++value) {
    const bool isNamed =
        stock.contains(value) || std::ranges::any_of(tableau, [&](auto& c) { return c.contains(value); });
    // Values rise by rank, so each suit's unnamed cards land on its foundation from the ace up.
    // They must form an unbroken run: naming 5H but not 6H puts 6H (23) where 5H (19) belongs, and
    // the check at the end fails.
    if (!isNamed) board.columns[Column::kFirstFoundation + CardValue::Suit(value)] << value;
  }
  Compute::Instance()->InitData(board);
  DrawCard::Instance()->InitCardDraw(stock);

  for (Card* card : Table::Instance()->AllCards()) card->ResetCard();
  for (int index = 0; index < stock.size(); ++index) {
    Table::Instance()->GetCard(stock[index]).Assign(Column::kDRAW_STACK_COL_INDEX, index);
  }
  for (const int column : Column::kFoundationsFirst) {
    for (int index = 0; index < board.Size(column); ++index) {
      Card& card = Table::Instance()->GetCard(board.columns[column][index]);
      card.Assign(column, index);
      if (!board.IsFaceDown(column, index)) card.Open();
    }
  }
  // Waits until each card has its new column, index and face, so none is sent off while others
  // still belong to the old game.
  for (Card* card : Table::Instance()->AllCards()) card->ChangePosition();
  Table::Instance()->RecomputeOnceStill();
  Advance(0.3);
  ASSERT_TRUE(IsModelSound());
}

QPointF GameDriver::PointOf(int value) {
  return OnStage(Table::Instance()->GetCard(value).Position().xy + QPointF(0, GameData::CARD_HEIGHT * 0.4));
}

QPointF GameDriver::PointOfColumn(int column) {
  return OnStage(GameData::GetPositionColumn(column));
}

void GameDriver::TapCard(int value) {
  Tap(PointOf(value));
  Settle();
}

void GameDriver::DragCard(int value, QPointF to) {
  Drag(PointOf(value), to);
  Settle();
}

void GameDriver::TapStock() {
  Tap(PointOfColumn(Column::kDRAW_STACK_COL_INDEX));
  Settle();
}

void GameDriver::FollowHint(Style style) {
  const QList<Hint> hints = Hints();
  if (hints.isEmpty()) return TapStock();
  // The first card of a hint is the lowest of its run, and the rest move with it. A tap leaves the
  // destination to the game, whereas a drag uses the first one listed.
  const int card = hints.first().ListCard.first();
  style == Style::Tap ? TapCard(card) : DragCard(card, PointOfColumn(hints.first().ListDes.first()));
}

AssertionResult GameDriver::IsModelSound() {
  const Board& board = GetBoard();
  CardList all = Pile().Stock() + Pile().Waste();
  for (const int column : Column::kFoundationsFirst) {
    const CardList& cards = board.columns[column];
    all << cards;
    if (board.IsFaceDown(column, board.Size(column) - 1)) return AssertionFailure() << "face-down top in " << column;
    for (int i = 0; i < cards.size(); ++i) {
      // A foundation must hold 0, 4, 8 and so on plus its suit, starting with an ace. In a column,
      // the face-down cards and the first open one may be anything; each later card is one rank
      // lower and of the other colour. JS (41) fits on QH (47): 41 / 4 + 1 = 47 / 4, and 41 % 4 /
      // 2 is 0 against 1.
      const bool isLegal = Column::IsFoundation(column)
                               ? cards[i] == cards.first() % 4 + 4 * i
                               : i <= board.cardFlip[column] ||
                                     (cards[i] / 4 + 1 == cards[i - 1] / 4 && cards[i] % 4 / 2 != cards[i - 1] % 4 / 2);
      if (!isLegal) return AssertionFailure() << "column " << column << " is not legal at " << i;
    }
  }
  // Comparing the whole sorted list catches a card that is missing as well as one that appears
  // twice.
  std::ranges::sort(all);
  return all == CardControl::InitCardValue() ? AssertionSuccess()
                                             : AssertionFailure() << "cards are missing or doubled";
}

AssertionResult GameDriver::DoViewsMatchModel() {
  for (const int column : Column::kFoundationsFirst) {
    const CardList& cards = GetBoard().columns[column];
    for (int i = 0; i < cards.size(); ++i) {
      const QPointF place = Table::Instance()->PlaceOf(column, i).xy;
      if (auto shown = IsShownAt(cards[i], place, !GetBoard().IsFaceDown(column, i), Below(cards, i)); !shown)
        return shown;
    }
  }
  for (const int value : Pile().Stock()) {
    if (auto shown = IsShownAt(value, GameData::GetPositionOrigin(), false, {}); !shown) return shown;
  }
  const CardList& waste = Pile().Waste();
  for (qsizetype i = 0; i < waste.size(); ++i) {
    // Only the last three cards fan out. With five in the waste the shifts, from the top card
    // down, are 0, 1, 2, 2 and 2 thirds of a card's width.
    const double shift = GameData::CARD_WIDTH / 3 * static_cast<double>(std::min<qsizetype>(waste.size() - 1 - i, 2));
    if (auto shown = IsShownAt(waste[i], GameData::GetPositionDraw() - QPointF(shift, 0), true, Below(waste, i));
        !shown)
      return shown;
  }
  return AssertionSuccess();
}

void GameDriver::WinAtOnce() {
  EndAtOnce([this] {
    // The 51 other cards go to the foundations, so hearts ends at its queen and the king completes
    // it.
    Arrange({{"KH"_card}}, {0});
    TapCard("KH"_card);
  });
}

void GameDriver::LoseAtOnce() {
  // The 36 unnamed cards build every foundation up to its nine, so only tens would fit there. All
  // seven columns are occupied, which leaves no empty one for a king.
  EndAtOnce([this] {
    // Every top card is a jack or a king with nowhere to go, and every ten lies face down below one.
    Arrange({{"10C"_card, "KC"_card},
             {"10S"_card, "KS"_card},
             {"10D"_card, "KD"_card},
             {"10H"_card, "KH"_card},
             {"QC"_card, "JC"_card},
             {"QS"_card, "JS"_card},
             {"QD"_card, "QH"_card, "JH"_card, "JD"_card}},
            {1, 1, 1, 1, 1, 1, 3});
    // A pass through the empty stock, then a hint that finds nothing.
    TapStock();
    Tap("Hint");
  });
}

void GameDriver::EndAtOnce(const std::function<void()>& play) {
  bool isReported = false;
  const CancellationSource listening;
  const auto stopListening = qScopeGuard([&] { listening.Cancel(); });
  // Subscribes before the play starts, since the report could arrive while the last tap is still
  // settling.
  UserDataManager::OnLevelComplete.Subscribe(Owner(listening.Token()), [&](const auto&) { isReported = true; });
  Settle();
  play();
  ASSERT_TRUE(WaitUntil([&] { return isReported; }));
}
