// What the widgets around the points panel know of it without depending on it: when its popup has finished, and
// whether it is still presenting a result.
#pragma once

#include <functional>

#include "engine/core/Event.h"

namespace PointsPanelStatus {

/// Raised by the points panel at the end of its popup's animation.
inline Event<> PointAnimationDone;

/// Set by the points panel while it exists; without it nothing is being presented.
inline std::function<bool()> isBusyPlayingAnimation;

inline bool IsBusyPlayingAnimation() {
  return isBusyPlayingAnimation && isBusyPlayingAnimation();
}

}  // namespace PointsPanelStatus
