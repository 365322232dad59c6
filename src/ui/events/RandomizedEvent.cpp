/*
 * Draws an entry of the list and calls it if it is a function.
 */
#include "ui/events/RandomizedEvent.h"

#include "engine/core/Console.h"
#include "engine/core/Random.h"

void RandomizedEvent::TriggerRandomEvent() {
  const int count = events.isArray() ? events.property(QStringLiteral("length")).toInt() : 0;
  if (count <= 0) return;
  QJSValue chosen = events.property(static_cast<quint32>(Random::Range(0, count)));
  if (!chosen.isCallable()) return;
  const QJSValue outcome = chosen.call();
  // A script's exception comes back as an error value, so it would go unnoticed without this test.
  if (outcome.isError()) Console::Error("RandomizedEvent: " + outcome.toString(), this);
}

#include "moc_RandomizedEvent.cpp"
