// Lets failed expectations show Qt's values.
#pragma once

#include <QPointF>
#include <QString>

#include <ostream>

// GoogleTest finds these overloads through argument-dependent lookup, so they stand in the global
// namespace beside Qt's types.
inline void PrintTo(const QString& text, std::ostream* out) {
  *out << '"' << text.toStdString() << '"';
}
inline void PrintTo(const QPointF& point, std::ostream* out) {
  *out << '(' << point.x() << ", " << point.y() << ')';
}
