/*
 * Asks for the destruction of each target still there, then of its own object if `targetSelf` is
 * set.
 */
#include "ui/events/DestroyTrigger.h"

#include "ui/extensions/EngineObjectExtensions.h"

void DestroyTrigger::TriggerDestruction() {
  for (const QPointer<QQuickItem>& target : targets) {
    if (target) EngineObjectExtensions::SmartDestroy(target);
  }
  if (targetSelf) EngineObjectExtensions::SmartDestroy(Item());
}

#include "moc_DestroyTrigger.cpp"
