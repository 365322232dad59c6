/*
 * Allows hints only while the table is present and idle and nothing is held or flying.
 */
#include "game/table/Config.h"

#include "game/table/Compute.h"
#include "game/table/Table.h"

bool Config::CanUseHint() {
  const Table* table = Table::Instance();
  return CanClickCards && table && !table->IsBusy() && !Compute::Instance()->IsDragging() && !table->IsDrawingCards() &&
         table->GetNumCardsInFlightFromTouch() == 0;
}
