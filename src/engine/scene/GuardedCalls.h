// Keeps C++ errors out of the QML engine, which cannot unwind them.
#pragma once

class QObject;

/// From now on, an error thrown by a method of `object` that QML calls is logged instead.
void GuardCallsFromQml(QObject& object);
