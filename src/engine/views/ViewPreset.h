// How a view enters or leaves: where it is while hidden, and how long the way takes.
#pragma once

#include <QEasingCurve>
#include <QPointF>
#include <QString>

struct ViewPreset {
  /// In widths and heights of the view.
  QPointF offset;
  double scale = 1;
  double opacity = 1;
  double seconds = 0;
  QEasingCurve::Type ease = QEasingCurve::OutCubic;

  static void Register(const QString& category, const QString& name, const ViewPreset& preset);
  /// Throws for a preset that was not registered.
  static ViewPreset Named(const QString& category, const QString& name);
};
