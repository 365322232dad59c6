// The table's measures in world units, the places that follow from them, and the draw mode.
#pragma once

#include <QPointF>
#include <QSizeF>

struct GameData {
  enum class eModeDraw { OneCard, ThreeCard };

  static inline eModeDraw MODEDRAW = eModeDraw::ThreeCard;

  /// In pixels.
  static inline double SCREEN_WIDTH = 0;
  static inline double SCREEN_HEIGHT = 0;

  static inline double CARD_SCALE = 1;
  static inline double CARD_WIDTH = 0;
  static inline double CARD_HEIGHT = 0;
  /// The gap between columns, and the unit of the rows' heights.
  static inline double CARD_PADDING_WIDTH = 0;
  static inline double CARD_PADDING_HEIGHT = 0;
  /// The step between the cards of a tableau column, and between those of the waste's fan.
  static inline double CARD_RATIO = 0;
  static inline double CARDDRAW_RATIO = 0;

  /// `cardSprite` is in world units, as on a screen 800 pixels wide.
  static void InitGameData(QSizeF screen, QSizeF cardSprite);

  /// The centre of a column's bottom card; the stock's for any higher column.
  static QPointF GetPositionColumn(int column);
  /// Of the stock, and of the waste's top card.
  static QPointF GetPositionOrigin();
  static QPointF GetPositionDraw();

  /// Is a drag at `position` over that column? Neighbouring areas overlap.
  static bool CheckPosition(QPointF position, int column);
};
