// Which full-screen format is asked for before each play: a short repeating sequence of rewarded and interstitial
// slots whose mix follows the remote interstitial rate.
#pragma once

#include <vector>

#include "ads/controllers/AdType.h"

/// The two formats are spread evenly through the sequence, and each build starts at a random slot so that players do
/// not all see the same order. Main thread only.
class AdCycle {
 public:
  /// The rate of the last built cycle, in percent.
  static constexpr auto kInterstitialPercentageKey = "interstitialPercentage";
  /// Longer cycles are built all the same, but a rate that needs one is probably a mistake.
  static constexpr int kLongCycleLength = 20;

  /// Built from the remote rate once the remote settings are ready, else from the stored one.
  AdCycle();

  /// Rebuilds the slots from the current rate and starts at a random one.
  void CreateCycle();
  /// The format of the current slot; `Rewarded` for an empty cycle.
  AdType Peek() const;
  void Next();
  void Back();
  /// Rebuilds only when the remote settings are ready and their rate differs from the one the slots were built from.
  void RegenerateIfRateChanged();

  float InterstitialRate() const { return _interstitialRate; }
  int Position() const { return _position; }
  auto begin() const { return _cycle.begin(); }
  auto end() const { return _cycle.end(); }

 private:
  QString Labels() const;

  std::vector<AdType> _cycle;
  float _interstitialRate = 0;
  int _position = 0;
};
