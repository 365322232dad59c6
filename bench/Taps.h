// Touches for the bench, sent to the window as the window system would send them, between frames.
#pragma once

#include <QPointF>
#include <QQuickItem>
#include <QStringList>
#include <QTest>

namespace Taps {

/// At a point of the stage.
void SendPointer(QTest::MouseAction action, QPointF point);
void Tap(QPointF point);
/// In the middle of the item.
void Tap(const QQuickItem& item);

/// The frontmost item shown on the stage whose name or text is the first of these that any has, or null.
QQuickItem* Shown(const QStringList& namesOrTexts);

}  // namespace Taps
