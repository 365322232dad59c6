// Tells whether the device is a tablet, as the ad mediation service sees it.
#pragma once

#include "framework/FrameworkHooks.h"

namespace TabletHelper {

inline bool IsTablet() {
  return FrameworkHooks::Get().isTablet();
}

}  // namespace TabletHelper
