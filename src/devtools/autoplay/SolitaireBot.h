// Plays solitaire by blindly following the game's own hints, with simulated touches.
#pragma once

#include "engine/tasks/Routine.h"
#include "game/table/RecordedMove.h"

/// Start its routines on the scene's `Compute`, with which they then stop.
namespace SolitaireBot {

/// A draw taps the stock in the record's draw mode; a move touches its first card, drags it to the destination, holds
/// it there for `timeToHoldTap` seconds and lets go.
Routine PlayMove(RecordedMove move, double timeToHoldTap);

/// Ends when the game is lost or could finish automatically.
Routine BlindlyFollowHints(bool useTap, bool randomizeUsingDragTap, int tapRandomizedSeed);

}  // namespace SolitaireBot
