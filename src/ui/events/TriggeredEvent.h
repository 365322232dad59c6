// Relays a trigger to QML, alone or with a value of one type.
#pragma once

#include <QVector3D>

#include "engine/scene/Component.h"

/// A trigger with a value tells `onTriggered` first, then the event of that value's type.
class TriggeredEvent : public Component {
  Q_OBJECT
  QML_ELEMENT

 public:
  Q_INVOKABLE void Trigger() { emit onTriggered(); }
  Q_INVOKABLE void TriggerBool(bool value);
  Q_INVOKABLE void TriggerInt(int value);
  Q_INVOKABLE void TriggerFloat(double value);
  Q_INVOKABLE void TriggerString(const QString& value);
  Q_INVOKABLE void TriggerVector3(QVector3D value);

 signals:
  void onTriggered();
  void onTriggeredBool(bool value);
  void onTriggeredInt(int value);
  void onTriggeredFloat(double value);
  void onTriggeredString(const QString& value);
  void onTriggeredVector3(QVector3D value);
};
