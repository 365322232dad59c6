// Plays solitaire by blindly following the game's own hints, with simulated touches.
#pragma once

#include "engine/tasks/Routine.h"
#include "game/table/RecordedMove.h"

/// Start its routines on the scene's `Compute`, with which they then stop.
namespace SolitaireBot {

Routine PlayMove(RecordedMove move, double timeToHoldTap);

/// Ends when the game is lost or could finish automatically.
Routine BlindlyFollowHints(bool useTap, bool randomizeUsingDragTap, int tapRandomizedSeed);

void PlayUsingHintsTap();
void PlayUsingHintsDrag();
void PrintCardsInFlight();

}  // namespace SolitaireBot
