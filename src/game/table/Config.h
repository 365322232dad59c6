// The switches that gate the player's input.
#pragma once

struct Config {
  /// False while a panel or popup covers the table.
  static inline bool CanClickCards = false;
  /// Makes every completed move win.
  static inline bool IsTestWinGame = false;

  static bool CanUseHint();
};
