// The sorting layers by name, as the sorting components name them.
#pragma once

#include "engine/scene/SortingCanvas.h"

namespace SortingLayers {

/// `Default` for a name that is no layer.
SortingCanvas::Layer Id(const QString& name);
QString Name(SortingCanvas::Layer layer);
/// An empty name stands for `Default`. Any other that is no layer is an error in the log of `logger`.
bool IsValid(const QString& name, const QString& logger, const QObject* context = nullptr);

}  // namespace SortingLayers
