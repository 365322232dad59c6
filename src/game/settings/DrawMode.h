// The stored choice of how many cards a draw turns up, shared by the dashboard's settings and the game's.
#pragma once

#include "engine/storage/Preferences.h"

namespace DrawMode {

inline constexpr auto kPREF_KEY = "DrawMode";
inline constexpr int kDRAW_ONE = 1;
inline constexpr int kDRAW_THREE = 3;

/// Any stored value but three counts as the default, one.
inline int Load() {
  return Preferences::GetInt(kPREF_KEY) == kDRAW_THREE ? kDRAW_THREE : kDRAW_ONE;
}

inline void Save(int howMany) {
  Preferences::SetInt(kPREF_KEY, howMany);
  Preferences::Save();
}

}  // namespace DrawMode
