// Saves the game in play as a replay file, and plays such a file back on its own deal, move by move.
#pragma once

#include <QString>

#include "devtools/replay/GameReplay.h"
#include "engine/tasks/Routine.h"

/// Start the routines on the scene's `Compute`, with which they then stop.
namespace SolitaireReplay {

inline constexpr auto kSavedFile = "replay.json";
/// The folder of the data folder that the players read, and the files they read there.
inline constexpr auto kReplayFolder = "GameReplays";
inline constexpr auto kLastReplayFile = "replay.json";
inline constexpr auto kAlmostWinFile = "replay_win.json";
inline constexpr auto kAutoWinFile = "replay_autowin.json";

/// Where `SaveReplay` writes: straight in the data folder, not where the players read.
QString SavedReplayPath();
/// The file in the data folder's replay folder, or else the one that the app ships under that name.
QString ReplayPath(const QString& fileName);

/// This game's deal and moves so far. Throws `Error` when the game scene is not loaded.
GameReplay CurrentGame();
/// Writes `CurrentGame` to `SavedReplayPath`, replacing any earlier file. Throws `Error`.
void SaveReplay();

/// Deals the replay's deal afresh and plays its moves, each held for a quarter of a second, a second apart. It checks
/// the whole file before it touches the table, and each move against the table before it plays it; any mismatch ends
/// it with an `Error` that says which move and why, with that move unplayed.
Routine PlayOutGame(QString replayPath);
/// Plays the auto-win file, then shows the offer to finish automatically.
Routine PlayUntilAutoWinAvailable();

}  // namespace SolitaireReplay
