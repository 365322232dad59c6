/*
 * Each method emits two signals in turn, so a handler connected to both runs twice for one call,
 * and one connected only to the bare signal hears triggers of every type.
 */
#include "ui/events/TriggeredEvent.h"

void TriggeredEvent::TriggerBool(bool value) {
  emit onTriggered();
  emit onTriggeredBool(value);
}

void TriggeredEvent::TriggerInt(int value) {
  emit onTriggered();
  emit onTriggeredInt(value);
}

void TriggeredEvent::TriggerFloat(double value) {
  emit onTriggered();
  emit onTriggeredFloat(value);
}

void TriggeredEvent::TriggerString(const QString& value) {
  emit onTriggered();
  emit onTriggeredString(value);
}

void TriggeredEvent::TriggerVector3(QVector3D value) {
  emit onTriggered();
  emit onTriggeredVector3(value);
}

#include "moc_TriggeredEvent.cpp"
