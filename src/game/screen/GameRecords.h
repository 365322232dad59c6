// What the game stores about the player's wins.
#pragma once

#include <array>

namespace GameRecords {

inline constexpr int NumberTopScore = 3;
/// Stands in a place that no win has taken yet.
inline constexpr int kNoTime = 10000;

/// The best winning times in seconds, best first.
std::array<int, NumberTopScore> GetTopScore();
/// A time equal to a stored one goes after it.
void SaveTopScore(int time);

void CountWin();

}  // namespace GameRecords
