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

/// The frontmost item shown on the stage whose name or text is the first of these that any has, or null. An item that
/// something in front of it covers is not shown: a player cannot tap it, and taps what covers it first.
QQuickItem* Shown(const QStringList& namesOrTexts);

/// Every item shown on the stage that has a name or a text, back to front: its class, name, text and place, and
/// whether it is disabled or covered.
QStringList DescribeShown();

}  // namespace Taps
