// The arcade mode's level map, which classic play never shows.
#pragma once

#include "framework/lifetime/SingleInstance.h"
#include "game/screen/GameSceneManager.h"
#include "game/screen/Panel.h"

class MapController : public SingleInstance<MapController> {
  Q_OBJECT
  QML_ELEMENT

 public:
  void HideMap() const { Panel::Hide(Item()); }

  /// After a win: points the map at the record of the level being played.
  void NextLevel() { CurrentMapData = GameSceneManager::Instance()->Arcade.CurrentMapData(); }

  std::optional<MapData> CurrentMapData;
};
