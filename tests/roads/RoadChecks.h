// What many road tests ask of the screen: a label's text, and whether a game is being played.
#pragma once

#include <QQuickItem>
#include <QString>

#include "engine/scene/Find.h"
#include "framework/scenes/SceneChecker.h"
#include "game/lifecycle/PlatformGameManager.h"
#include "support/Driver.h"

namespace RoadChecks {

/// The text of the item of that name; empty when none is shown.
inline QString TextOf(const QString& name) {
  const QQuickItem* item = Find::Named(name);
  return item ? item->property("text").toString() : QString();
}

/// The game scene has arrived and its game takes moves.
inline bool IsPlaying() {
  return Driver::HasArrived() && SceneChecker::IsInGameScene() &&
         PlatformGameManager::GameStatus() == PlatformGameState::Playing;
}

}  // namespace RoadChecks
