// How long everything at the table takes, in seconds of game time.
#pragma once

namespace Timings {

inline constexpr int kFrameRate = 30;
inline constexpr int kWinFrameRate = 60;

/// A press shorter than this is a tap.
inline constexpr double kTAP_TIME_THRESHOLD = 0.15;

inline constexpr double kGather = 0.1;
inline constexpr double kDealDelay = 0.6;
constexpr double DealFlight(int index) {
  return 0.1 + 0.05 * (index + 1);
}

constexpr double MoveFlight(int cardInRun) {
  return 0.08 + 0.002 * (cardInRun + 1);
}
inline constexpr double kRestack = 0.15;
inline constexpr double kHintFlight = 0.7;
inline constexpr double kUndoFlight = 0.1;

/// Each half of a turn.
inline constexpr double kFlip = 0.15;
inline constexpr double kUndoFlip = 0.1;
inline constexpr double kDrawFlip = 0.05;

inline constexpr double kDrawFlight = 0.2;
inline constexpr double kDrawLock = 0.4;

constexpr double FinishFlight(int position) {
  return 0.1 + 0.02 * (position + 1);
}
inline constexpr double kAfterFinish = 0.05;

/// The win animation: one card's flight to its pile, then its part in the piles' quarter turn.
inline constexpr double kTIME_MOVE = 0.05;
constexpr double QuarterTurn(int cardInPile) {
  return 1 + 0.01 * cardInPile * (cardInPile + 1) / 2;
}
inline constexpr double kWinWatchdog = 5;

}  // namespace Timings
