// Lends the outputs that videos draw into to the views that show them, and keeps each one once its view has gone.
#pragma once

class QQuickItem;

namespace VideoSurfaces {

/// An output shown in `view` and filling it, blank: one that no view holds, or else a new one. An output's first
/// showing links the media stack to the window's graphics, which holds that frame for tens of milliseconds, so outputs
/// outlive their views and this happens once for each video shown at the same time, not at every screen. An output
/// is free again once it is given back with `Return`, which keeps its link, or once `view` is destroyed, which takes
/// the output out of the window and ends the link.
QQuickItem* Lend(QQuickItem& view);

/// Makes an output that `view` holds free again; it is no longer shown there. Call it before `view` is destroyed.
void Return(QQuickItem* output, const QQuickItem* view);

/// Whether `output` is the one lent to `view`, and not yet free again.
bool IsShownIn(const QQuickItem* output, const QQuickItem* view);

}  // namespace VideoSurfaces
