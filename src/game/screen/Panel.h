// Shows and hides the game scene's panels. A hidden panel stays active, so its components keep running.
#pragma once

#include <QQuickItem>

#include "game/table/Config.h"

namespace Panel {

inline void SetShown(QQuickItem* panel, bool isShown) {
  panel->setOpacity(isShown ? 1 : 0);
  panel->setEnabled(isShown);
}

/// For panels that cover the table, which takes no input meanwhile.
inline void Show(QQuickItem* panel) {
  SetShown(panel, true);
  Config::CanClickCards = false;
}

inline void Hide(QQuickItem* panel) {
  SetShown(panel, false);
  Config::CanClickCards = true;
}

}  // namespace Panel
