// Clears an object's children, and maps rectangles between an object and the stage.
#pragma once

#include <QQuickItem>

namespace TransformExtensions {

/// These four destroy direct children at the end of the frame. A null parent is ignored.
void DestroyAllChildren(const QQuickItem* t);
void DestroyAllChildrenWithTag(const QQuickItem* t, const QString& tag);
void DestroyPlaceholderChildren(const QQuickItem* t);
void DestroyDynamicChildren(const QQuickItem* t);

/// From the object's space to the stage's, and back. The corner is mapped as a point and the size as a vector, so a
/// turned object can give a negative width or height.
QRectF TransformRect(const QQuickItem* t, const QRectF& r);
QRectF InverseTransformRect(const QQuickItem* t, const QRectF& r);

}  // namespace TransformExtensions
