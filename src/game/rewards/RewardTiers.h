// The templates of the three celebration tiers, by resource name: each tier's coin flight and word, and the
// confetti of the third.
#pragma once

#include <algorithm>
#include <array>

namespace RewardTiers {

struct Tier {
  /// A `RewardAnimation` on its root.
  const char* explosion;
  /// A word that pops, fades and destroys itself.
  const char* text;
  /// Null for a tier without confetti.
  const char* confetti;
};

inline constexpr std::array<Tier, 3> kTiers{{
    {"RewardTier1Explosion", "RewardTier1Text", nullptr},
    {"RewardTier2Explosion", "RewardTier2Text", nullptr},
    {"RewardTier3Explosion", "RewardTier3Text", "RewardTier3Confetti"},
}};

/// Tier 1 at a celebration level of 1 or less, tier 3 at 3 or more.
constexpr const Tier& ForCelebrationLevel(int celebrationLevel) {
  return kTiers[std::clamp(celebrationLevel, 1, 3) - 1];
}

}  // namespace RewardTiers
