// Where a game stands, as the reward platform sees it.
#pragma once

#include <QObject>

namespace PlatformGame {
Q_NAMESPACE

enum class PlatformGameState { None, PrePlay, Playing, Pause, Win, Lose };
Q_ENUM_NS(PlatformGameState)

}  // namespace PlatformGame

using PlatformGame::PlatformGameState;
