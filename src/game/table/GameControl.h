// Fixes the table's measures from the screen and the card picture. Declare it before the rest of the table.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Stage.h"
#include "game/table/GameData.h"

class GameControl : public Component {
  Q_OBJECT
  QML_ELEMENT
  /// The size of a card's picture, in world units.
  Q_PROPERTY(QSizeF spriteCard MEMBER m_SpriteCard)

 protected:
  void OnCreate() override { GameData::InitGameData(Stage::kSize, m_SpriteCard); }

 private:
  QSizeF m_SpriteCard;
};
