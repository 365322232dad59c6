/*
 * Derives the card sizes, gaps and column places from the screen and the picture. `InitGameData`
 * has to run first, as the other functions read the measures it stores; x grows to the right and y
 * upwards from the screen's centre.
 */
#include "game/table/GameData.h"

#include "game/rules/Board.h"
#include "game/table/World.h"

namespace {

constexpr double kReferenceWidth = 800;
/// In card heights from the top of the screen.
constexpr double kFoundationRow = 1.35;
// The rows' centres are 1.25 card heights apart, which leaves a quarter of a height between them.
constexpr double kTableauRow = 2.6;
constexpr int kStockSlot = 6;
constexpr int kWasteSlot = 5;

QPointF Anchor(int slot, double row) {
  const double left = -GameData::SCREEN_WIDTH / 2 / World::kPixelsPerUnit;
  const double top = GameData::SCREEN_HEIGHT / 2 / World::kPixelsPerUnit;
  // Slot 1 has two gaps and one and a half cards to its left.
  return {left + GameData::CARD_PADDING_WIDTH * (slot + 1) + GameData::CARD_WIDTH * (slot + 0.5),
          top - row * GameData::CARD_PADDING_HEIGHT};
}

}  // namespace

void GameData::InitGameData(QSizeF screen, QSizeF cardSprite) {
  SCREEN_WIDTH = screen.width();
  SCREEN_HEIGHT = screen.height();
  CARD_SCALE = SCREEN_WIDTH / kReferenceWidth;
  CARD_WIDTH = cardSprite.width() * CARD_SCALE;
  CARD_HEIGHT = cardSprite.height() * CARD_SCALE;
  // What the columns leave free is split evenly, with one gap more than there are columns.
  CARD_PADDING_WIDTH =
      (SCREEN_WIDTH / World::kPixelsPerUnit - Column::kTableauCount * CARD_WIDTH) / (Column::kTableauCount + 1);
  CARD_PADDING_HEIGHT = CARD_HEIGHT;
  CARDDRAW_RATIO = CARD_WIDTH / 3;
  CARD_RATIO = CARD_HEIGHT / 3.5;
}

QPointF GameData::GetPositionColumn(int column) {
  if (Column::IsTableau(column)) return Anchor(column, kTableauRow);
  return Column::IsFoundation(column) ? Anchor(column - Column::kFirstFoundation, kFoundationRow) : GetPositionOrigin();
}

QPointF GameData::GetPositionOrigin() {
  return Anchor(kStockSlot, kFoundationRow);
}

QPointF GameData::GetPositionDraw() {
  return Anchor(kWasteSlot, kFoundationRow);
}

bool GameData::CheckPosition(QPointF position, int column) {
  const QPointF offset = position - GetPositionColumn(column);
  // Foundations reach up without limit and the tableau down, for long columns. Between the rows
  // both match over 0.75 of a card height.
  const bool isAtItsHeight = Column::IsFoundation(column) ? offset.y() > -CARD_HEIGHT : offset.y() < CARD_HEIGHT;
  return isAtItsHeight && std::abs(offset.x()) <= CARD_WIDTH / 2 + CARD_PADDING_WIDTH;
}
