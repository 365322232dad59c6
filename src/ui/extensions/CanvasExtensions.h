// Finds the canvases that enclose a canvas.
#pragma once

#include "engine/scene/Find.h"
#include "engine/scene/SortingCanvas.h"

namespace CanvasExtensions {

/// The outermost canvas around `canvas`, or `canvas` itself when there is none.
SortingCanvas* GetRootCanvas(SortingCanvas* canvas, Find::Inactive inactive = Find::Inactive::Skip);
/// The canvas that decides where `canvas` is drawn: the nearest that overrides sorting, else the outermost.
SortingCanvas* GetSortingCanvasAncestor(SortingCanvas* canvas, Find::Inactive inactive = Find::Inactive::Skip);

}  // namespace CanvasExtensions
