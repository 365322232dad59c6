/*
 * Totals the existing and enabled event systems across all instances, and enables the stage unless
 * some exist and none is enabled.
 */
#include "engine/input/EventSystem.h"

#include "engine/scene/Stage.h"

void EventSystem::OnCreate() {
  Count(+1, 0);
}

void EventSystem::Count(int existingChange, int enabledChange) {
  static int existing = 0;
  static int enabled = 0;
  existing += existingChange;
  enabled += enabledChange;
  Stage::Get()->setEnabled(existing == 0 || enabled > 0);
}

#include "moc_EventSystem.cpp"
